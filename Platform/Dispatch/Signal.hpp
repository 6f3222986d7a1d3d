#pragma once

#include <atomic>
#include <condition_variable>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"

namespace Dispatch {

// A signal given once by one thread and awaited by another, which counts as a blocked worker meanwhile.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void give() {
        Base::MutexLock lock(mutex_);
        given_.store(true);
        reached_.notify_all();
    }
    bool isGiven() const { return given_.load(); }
    void await() {
        Base::MutexLock lock(mutex_);
        if (given_.load()) return;
        ThreadPool::BlockingScope blocking;
        while (!given_.load()) lock.wait(reached_);
    }

private:
    Base::Mutex mutex_;  // orders the store of given_ with the waiter's look at it
    std::condition_variable reached_;
    std::atomic<bool> given_{false};
};

}  // namespace Dispatch
