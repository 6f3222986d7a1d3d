#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "Platform/Base/Export.hpp"

namespace Dispatch {
class DispatchQueue;
}

namespace Base {

// Checks, in debug builds, that an object bound to one serial queue or thread is touched only from there;
// a touch from anywhere else stops the process with a message naming the object and where it belongs.
// Release builds check nothing.
//
//   Base::SequenceChecker onQueue_ = Base::SequenceChecker::queue(queue_);
//   onQueue_.check("the inner store");
class PLATFORM_API SequenceChecker {
public:
    // Bound to the first thread that checks it.
    SequenceChecker() = default;
    // Bound to the work of a serial queue (and the syncs it makes).
    static SequenceChecker queue(const std::shared_ptr<Dispatch::DispatchQueue>& queue);
    // Bound to the main thread, the one that drains the main queue; one for the process.
    static const SequenceChecker& mainThread();

    SequenceChecker(const SequenceChecker& other)
        : isCurrent_(other.isCurrent_), name_(other.name_), thread_(other.thread_.load()) {}
    SequenceChecker& operator=(const SequenceChecker& other) {
        isCurrent_ = other.isCurrent_;
        name_ = other.name_;
        thread_.store(other.thread_.load());
        return *this;
    }

    void check([[maybe_unused]] std::string_view what) const {
#ifndef NDEBUG
        if (!isCurrent()) fail(what);
#endif
    }
    // A thread-bound checker binds again at its next check: for an object handed to another thread.
    void detach() {
        thread_.store(std::thread::id());
    }

private:
    SequenceChecker(std::function<bool()> isCurrent, std::string name)
        : isCurrent_(std::move(isCurrent)), name_(std::move(name)) {}
    bool isCurrent() const;
    [[noreturn]] void fail(std::string_view what) const;

    std::function<bool()> isCurrent_;  // empty when bound to a thread
    std::string name_;
    mutable std::atomic<std::thread::id> thread_;
};

}  // namespace Base
