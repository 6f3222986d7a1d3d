/*
 * Hands on timed work as the steady clock reaches each deadline. add() starts one detached thread
 * on first use and signals it for each new entry; that thread sleeps until the next deadline and
 * then calls fireDue(), which a main-queue drain may call as well.
 */
#include "Platform/Dispatch/MonotonicClock.hpp"

#include <chrono>
#include <thread>

namespace Dispatch {

std::uint64_t MonotonicClock::uptimeNanoseconds() const {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

std::int64_t MonotonicClock::wallNanoseconds() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

void MonotonicClock::add(TimerEntry entry) {
    Base::MutexLock lock(mutex_);
    timers_.add(std::move(entry));
    if (!timerStarted_) {
        timerStarted_ = true;
        // The clock lives as long as the process, so the thread may outlive main() and is never joined.
        std::thread([this] { runTimer(); }).detach();
    }
    wake_.notify_one();
}

void MonotonicClock::fireDue() {
    // Locks are taken in the order firing_, then mutex_; mutex_ is released before fire(), so
    // add() is not held up meanwhile.
    Base::MutexLock firing(firing_);
    for (;;) {
        std::optional<TimerEntry> entry;
        {
            Base::MutexLock lock(mutex_);
            entry = timers_.popDue(uptimeNanoseconds());
        }
        if (!entry) return;
        fire(*entry);
    }
}

void MonotonicClock::runTimer() {
    for (;;) {
        {
            Base::MutexLock lock(mutex_);
            while (!timers_.nextDeadline()) lock.wait(wake_);
            auto deadline = *timers_.nextDeadline();
            if (deadline > uptimeNanoseconds()) {
                auto at = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline));
                lock.waitUntil(wake_, at);
                // Looks again after the wait, since an earlier entry may have been added or
                // another caller may have taken this one.
                continue;
            }
        }
        // mutex_ must be free here, as fireDue() locks it again.
        fireDue();
    }
}

}  // namespace Dispatch
