#pragma once

#include <mutex>

#include "Platform/Base/ThreadSafety.hpp"

namespace Base {

// A std::mutex the thread-safety analysis knows as a capability, so that state can be marked as
// guarded by it.
class ORVANE_CAPABILITY("mutex") Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() ORVANE_ACQUIRE() { mutex_.lock(); }
    void unlock() ORVANE_RELEASE() { mutex_.unlock(); }
    bool tryLock() ORVANE_TRY_ACQUIRE(true) { return mutex_.try_lock(); }

private:
    friend class MutexLock;
    std::mutex mutex_;
};

// Holds a Mutex for its scope; condition waits release it meanwhile and hold it again on return.
class ORVANE_SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ORVANE_ACQUIRE(mutex) : lock_(mutex.mutex_) {}
    // Takes over a mutex the caller has just locked itself (after a try that failed, say).
    MutexLock(Mutex& mutex, std::adopt_lock_t) ORVANE_REQUIRES(mutex) : lock_(mutex.mutex_, std::adopt_lock) {}
    ~MutexLock() ORVANE_RELEASE() {}
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    // For a stretch that must run without it (a callback that may lock it again).
    void unlock() ORVANE_RELEASE() { lock_.unlock(); }
    void lock() ORVANE_ACQUIRE() { lock_.lock(); }

    // Condition is a std::condition_variable; taken as a template so that this header need not include it.
    template <class Condition>
    void wait(Condition& condition) {
        condition.wait(lock_);
    }
    // False when the deadline passed first.
    template <class Condition, class TimePoint>
    bool waitUntil(Condition& condition, const TimePoint& deadline) {
        using Status = decltype(condition.wait_until(lock_, deadline));
        return condition.wait_until(lock_, deadline) == Status::no_timeout;
    }

private:
    std::unique_lock<std::mutex> lock_;
};

}  // namespace Base
