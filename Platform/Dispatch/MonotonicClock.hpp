#pragma once

#include <condition_variable>
#include <mutex>

#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

// The real time source: CLOCK_MONOTONIC, with one timer thread that hands on work as it falls due.
class MonotonicClock final : public TimeSource {
public:
    std::uint64_t uptimeNanoseconds() const override;
    std::int64_t wallNanoseconds() const override;
    void fireDue() override;

protected:
    void add(TimerEntry entry) override;

private:
    [[noreturn]] void runTimer();

    std::mutex mutex_;
    std::condition_variable wake_;
    TimerQueue timers_;
    bool timerStarted_ = false;
    // Held while handing on, so that the timer thread and a main-queue drain keep deadline order between them.
    std::mutex firing_;
};

}  // namespace Dispatch
