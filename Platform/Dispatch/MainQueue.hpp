#pragma once

#include <cstddef>
#include <functional>

#include "Platform/Base/Export.hpp"

namespace Dispatch {

// The main queue has no thread of its own: whoever owns the main thread drains it. A host calls run(); a
// test calls runUntil() or drain(). The thread that drains it is the main thread from then on.
class PLATFORM_API MainQueue {
public:
    MainQueue() = delete;

    // Runs main-queue work as it comes, until stop().
    static void run();
    // Makes run() return once the work it is running has finished; a stop before run() ends the next run.
    static void stop();
    // Runs main-queue work until the predicate holds (checked before and after each piece of work, and
    // every few milliseconds while idle) or until timeoutSeconds of real time have passed, which only guards
    // against a hung test. Returns whether the predicate held.
    static bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds);
    // Runs what is queued now, timed work that has become due included; returns how many pieces ran.
    static std::size_t drain();
};

// Whether the calling thread is the one that drains the main queue; before anyone has, the process's first
// thread.
PLATFORM_API bool isMainThread();

}  // namespace Dispatch
