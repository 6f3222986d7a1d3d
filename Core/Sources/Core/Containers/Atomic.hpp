#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Mutex.hpp"

namespace Core {

// A value whose every read and update is serialised per instance.
template <class T>
class Atomic {
public:
    // Every instance is its own serial section; they all share this label.
    static constexpr std::string_view label = "com.orvane.TevoKit.Containers.Atomic";

    static std::shared_ptr<Atomic> create(T value) { return std::shared_ptr<Atomic>(new Atomic(std::move(value))); }
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    T value() const {
        Inside inside(*this);
        return v_;
    }

    // Runs body with in-out access to the value and returns the value as the body left it.
    template <class Body>
    T updating(Body&& body) {
        Inside inside(*this);
        body(v_);
        return v_;
    }

protected:
    explicit Atomic(T value) : v_(std::move(value)) {}

private:
    // Holds the value's mutex for a scope, marking the thread that holds it.
    class ORVANE_SCOPED_CAPABILITY Inside {
    public:
        explicit Inside(const Atomic& atomic) ORVANE_ACQUIRE(atomic.mutex_) : atomic_(atomic) {
            // Waiting for ourselves would hang for ever; stop with a message instead.
            if (atomic.owner_.load() == std::this_thread::get_id()) {
                Base::fatalError("Atomic value used from inside its own update (" + std::string(label) + ")");
            }
            atomic.mutex_.lock();
            atomic.owner_.store(std::this_thread::get_id());
        }
        ~Inside() ORVANE_RELEASE() {
            atomic_.owner_.store(std::thread::id());
            atomic_.mutex_.unlock();
        }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        const Atomic& atomic_;
    };

    mutable Base::Mutex mutex_;
    mutable std::atomic<std::thread::id> owner_;
    T v_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Core
