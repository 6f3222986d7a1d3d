/*
 * Counts work that is under way and releases waiters and queued notifications when the count
 * returns to zero. enter() and leave() move the count under one mutex, which also guards the
 * notification list and the tally of times emptied; both forms of wait() go through waitUnless().
 */
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <atomic>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"
#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

// Timed waits call shared_from_this(), so a group has to be owned by a shared_ptr.
std::shared_ptr<DispatchGroup> DispatchGroup::create() {
    return std::shared_ptr<DispatchGroup>(new DispatchGroup);
}

void DispatchGroup::enter() {
    Base::MutexLock lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    decltype(notifications_) due;
    {
        Base::MutexLock lock(mutex_);
        if (count_ == 0) Base::fatalError("DispatchGroup.leave() called more often than enter()");
        if (--count_ > 0) return;
        ++emptied_;
        due.swap(notifications_);
        changed_.notify_all();
    }
    // The work is submitted after the mutex is released, so no queue is called with it held.
    for (auto& [queue, work] : due) queue->async(std::move(work));
}

void DispatchGroup::notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> work) {
    {
        Base::MutexLock lock(mutex_);
        if (count_ > 0) {
            notifications_.emplace_back(std::move(queue), std::move(work));
            return;
        }
    }
    queue->async(std::move(work));
}

void DispatchGroup::wait() {
    waitUnless([] { return false; });
}

DispatchTimeoutResult DispatchGroup::wait(DispatchTime timeout) {
    if (timeout.isDistantFuture()) return waitUnless([] { return false; });
    auto expired = std::make_shared<std::atomic<bool>>(false);
    // The timeout is timed work on the time source, so a manual clock's advance ends the wait.
    TimeSource::current()->schedule({timeout.uptimeNanoseconds(), nullptr, [self = shared_from_this(), expired] {
                                         Base::MutexLock lock(self->mutex_);
                                         expired->store(true);
                                         self->changed_.notify_all();
                                     }});
    return waitUnless([&] { return expired->load(); });
}

DispatchTimeoutResult DispatchGroup::waitUnless(const std::function<bool()>& expired) {
    Base::MutexLock lock(mutex_);
    // Remembers the tally so a brief zero still counts: if leave() raises it from 4 to 5 and
    // enter() follows before the waiter wakes, 5 differs from 4 and the wait succeeds.
    auto seen = emptied_;
    auto done = [&]() ORVANE_REQUIRES(mutex_) { return count_ == 0 || emptied_ != seen; };
    if (!done()) {
        ThreadPool::BlockingScope blocking;
        while (!done() && !expired()) lock.wait(changed_);
    }
    return done() ? DispatchTimeoutResult::success : DispatchTimeoutResult::timedOut;
}

}  // namespace Dispatch
