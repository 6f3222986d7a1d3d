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
    std::lock_guard lock(mutex_);
    timers_.add(std::move(entry));
    if (!timerStarted_) {
        timerStarted_ = true;
        // The clock lives as long as the process, so the thread may outlive main() and is never joined.
        std::thread([this] { runTimer(); }).detach();
    }
    wake_.notify_one();
}

void MonotonicClock::fireDue() {
    std::lock_guard firing(firing_);
    for (;;) {
        std::optional<TimerEntry> entry;
        {
            std::lock_guard lock(mutex_);
            entry = timers_.popDue(uptimeNanoseconds());
        }
        if (!entry) return;
        fire(*entry);
    }
}

void MonotonicClock::runTimer() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return timers_.nextDeadline().has_value(); });
            auto deadline = *timers_.nextDeadline();
            if (deadline > uptimeNanoseconds()) {
                auto at = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline));
                wake_.wait_until(lock, at);
                continue;
            }
        }
        fireDue();
    }
}

}  // namespace Dispatch
