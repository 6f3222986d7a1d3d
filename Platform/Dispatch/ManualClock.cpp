/*
 * Replaces the current time source with one whose time is a stored number. advance() moves that
 * number from one due deadline to the next and runs each entry before looking for another, so work
 * scheduled meanwhile is picked up in the same pass. Where run() queues the work itself, the
 * advancing thread waits for it through a shared signal.
 */
#include "Platform/Dispatch/ManualClock.hpp"

#include <algorithm>
#include <atomic>
#include <limits>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Signal.hpp"
#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

class ManualTimeSource final : public TimeSource {
public:
    // A source reading 200 uptime and 1000 wall gives an offset of 800, so at uptime 250 the wall
    // time reads 1050.
    explicit ManualTimeSource(const TimeSource& start)
        : now_(start.uptimeNanoseconds()),
          wallOffset_(start.wallNanoseconds() - static_cast<std::int64_t>(start.uptimeNanoseconds())) {}

    std::uint64_t uptimeNanoseconds() const override { return now_.load(); }
    std::int64_t wallNanoseconds() const override { return static_cast<std::int64_t>(now_.load()) + wallOffset_; }

    void advance(std::uint64_t target) {
        for (;;) {
            std::optional<TimerEntry> entry;
            {
                Base::MutexLock lock(mutex_);
                // Going from 100 to 140 with entries at 130 and 150, time stops at 130 to run the
                // first, then moves to 140 and leaves the second.
                entry = timers_.popDue(target);
                // Time moves under the same lock as add() looks at it, so no entry lands behind it unseen.
                now_.store(std::max(now_.load(), entry ? entry->deadline : target));
                if (!entry) return;
            }
            run(*entry);
        }
    }

protected:
    void add(TimerEntry entry) override {
        {
            Base::MutexLock lock(mutex_);
            // A deadline equal to now counts as due; if stored, it could sit until the next
            // advance.
            if (entry.deadline > now_.load()) {
                timers_.add(std::move(entry));
                return;
            }
        }
        fire(entry);  // another thread advanced past the deadline meanwhile
    }

private:
    static void run(TimerEntry& entry) {
        bool onMain = isMainThread();
        // Main-queue work finishes only when the main thread drains, so another thread hands it on
        // without waiting.
        if (!entry.queue || (!onMain && entry.queue == DispatchQueue::main())) {
            fire(entry);
            return;
        }
        // Tells the advancing thread that the due work has finished on its queue.
        auto finished = std::make_shared<Signal>();
        entry.queue->async([work = std::move(entry.work), finished] {
            work();
            finished->give();
        });
        // The main thread has to keep draining while it waits, as the work may be on the main
        // queue or sync onto it.
        if (onMain) {
            MainQueue::runUntil([&] { return finished->isGiven(); }, std::numeric_limits<double>::infinity());
        } else {
            finished->await();
        }
    }

    Base::Mutex mutex_;  // also taken for writes of now_
    TimerQueue timers_ ORVANE_GUARDED_BY(mutex_);
    std::atomic<std::uint64_t> now_;
    const std::int64_t wallOffset_;
};

// source_ is declared before replaced_, so it reads the old clock's time before install() swaps it
// in.
ManualClock::ManualClock()
    : source_(std::make_shared<ManualTimeSource>(*TimeSource::current())), replaced_(TimeSource::install(source_)) {}

ManualClock::~ManualClock() {
    TimeSource::install(replaced_);
}

void ManualClock::advance(DispatchTimeInterval interval) {
    advanceTo(now() + interval);
}

void ManualClock::advance(double seconds) {
    advanceTo(now() + seconds);
}

void ManualClock::advanceTo(DispatchTime target) {
    if (target.isDistantFuture()) Base::fatalError("a manual clock cannot advance to the distant future");
    source_->advance(target.uptimeNanoseconds());
}

DispatchTime ManualClock::now() const {
    return DispatchTime(source_->uptimeNanoseconds());
}

}  // namespace Dispatch
