#pragma once

#include <condition_variable>

#include "Platform/Base/Mutex.hpp"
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

    Base::Mutex mutex_;
    std::condition_variable wake_;
    TimerQueue timers_ ORVANE_GUARDED_BY(mutex_);
    bool timerStarted_ ORVANE_GUARDED_BY(mutex_) = false;
    // Held while handing on, so that the timer thread and a main-queue drain keep deadline order between them.
    Base::Mutex firing_;
};

}  // namespace Dispatch
