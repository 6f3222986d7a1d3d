/*
 * Holds the one process-wide time source behind a mutex and decides whether timed work runs now or
 * is left with the source. An overdue entry goes straight to fire; a later one is passed to the
 * source's own add.
 */
#include "Platform/Dispatch/TimeSource.hpp"

#include <limits>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MonotonicClock.hpp"

namespace Dispatch {

namespace {

struct CurrentSource {
    Base::Mutex mutex;
    std::shared_ptr<TimeSource> source ORVANE_GUARDED_BY(mutex) = std::make_shared<MonotonicClock>();
};

// Lives for the whole process: the timer thread and late work may read it during exit.
CurrentSource& currentSource() {
    static auto* holder = new CurrentSource;
    return *holder;
}

}  // namespace

TimeSource::~TimeSource() = default;

void TimeSource::schedule(TimerEntry entry) {
    if (entry.deadline == std::numeric_limits<std::uint64_t>::max()) return;
    if (entry.deadline <= uptimeNanoseconds()) {
        // Without a queue the work runs inside this call, on the scheduling thread.
        fire(entry);
    } else {
        add(std::move(entry));
    }
}

std::shared_ptr<TimeSource> TimeSource::current() {
    auto& holder = currentSource();
    Base::MutexLock lock(holder.mutex);
    return holder.source;
}

std::shared_ptr<TimeSource> TimeSource::install(std::shared_ptr<TimeSource> source) {
    auto& holder = currentSource();
    Base::MutexLock lock(holder.mutex);
    // After the swap the parameter holds the replaced source, so its reference passes to the
    // caller instead of being dropped under the lock.
    std::swap(holder.source, source);
    return source;
}

void TimeSource::fire(TimerEntry& entry) {
    if (entry.queue) {
        entry.queue->async(std::move(entry.work));
    } else {
        entry.work();
    }
}

}  // namespace Dispatch
