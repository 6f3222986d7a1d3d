#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeInterval.hpp"

namespace Dispatch {

class ManualTimeSource;
class TimeSource;

// A test clock: while one lives, all timed work reads it, and it moves only when advanced, so a minute's
// wait takes no time. It starts at the time it replaces.
//
// advance() runs what falls due, in deadline order (the same deadline in submission order), each piece at
// its own deadline: now() inside it reads that deadline, and what it schedules within the advanced span
// runs in the same advance. It waits for each piece to finish before the next; on the main thread it runs
// the main queue meanwhile (main work queued earlier included). Off the main thread, due main-queue work is
// queued for the main thread's next drain.
class PLATFORM_API ManualClock {
public:
    ManualClock();
    // Puts the replaced clock back; timed work still pending here is dropped without running.
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Time never goes back: a negative span leaves it where it is. Advancing by never stops the process.
    void advance(DispatchTimeInterval interval);
    void advance(double seconds);
    DispatchTime now() const;

private:
    void advanceTo(DispatchTime target);

    std::shared_ptr<ManualTimeSource> source_;
    std::shared_ptr<TimeSource> replaced_;
};

}  // namespace Dispatch
