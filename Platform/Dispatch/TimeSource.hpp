#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/TimerQueue.hpp"

namespace Dispatch {

// What all timed work reads: the monotonic clock by default, a test's manual clock while one is installed.
class PLATFORM_API TimeSource {
public:
    virtual ~TimeSource();

    virtual std::uint64_t uptimeNanoseconds() const = 0;
    virtual std::int64_t wallNanoseconds() const = 0;

    // Runs the entry once the source reaches its deadline: at once when it already has, never for distantFuture.
    void schedule(TimerEntry entry);
    // Hands on what has become due by now.
    virtual void fireDue() {}

    static std::shared_ptr<TimeSource> current();
    // Makes `source` current; returns the one it replaces.
    static std::shared_ptr<TimeSource> install(std::shared_ptr<TimeSource> source);

protected:
    virtual void add(TimerEntry entry) = 0;
    // Hands a due entry to its queue, or calls it where there is none.
    static void fire(TimerEntry& entry);
};

}  // namespace Dispatch
