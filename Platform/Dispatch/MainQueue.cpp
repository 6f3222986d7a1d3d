/*
 * Keeps main-queue work in one locked deque that any thread may fill and the main thread empties.
 * run(), runUntil() and drain() each claim the calling thread as the main thread, then take pieces
 * one at a time through runNext(). A sync from another thread queues a closure and blocks until
 * the drainer has run it. The stop request shares the deque's mutex and condition variable, so a
 * sleeping run() wakes for either.
 */
#include "Platform/Dispatch/MainQueue.hpp"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <optional>
#include <thread>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"
#include "Platform/Dispatch/Signal.hpp"
#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

namespace {

using Clock = std::chrono::steady_clock;

// How often an idle runUntil looks at its predicate again, for conditions set off the main queue.
constexpr auto predicatePoll = std::chrono::milliseconds(2);

class MainDispatchQueue final : public DispatchQueue {
public:
    MainDispatchQueue() : DispatchQueue("main", DispatchQoS::userInteractive(), nullptr) {}

    static MainDispatchQueue& shared() {
        // Never destroyed: other threads may still queue main work during exit.
        static auto* queue = new std::shared_ptr<MainDispatchQueue>(std::make_shared<MainDispatchQueue>());
        return **queue;
    }

    bool isMainThread() const {
        auto drainer = drainer_.load();
        // Nobody has drained yet: on Linux gettid() equals getpid() only on the process's first
        // thread.
        if (drainer == std::thread::id()) return gettid() == getpid();
        return drainer == std::this_thread::get_id();
    }

    void claimMainThread() { drainer_.store(std::this_thread::get_id()); }

    bool runNext() {
        std::function<void()> work;
        {
            Base::MutexLock lock(mutex_);
            if (items_.empty()) return false;
            work = std::move(items_.front());
            items_.pop_front();
        }
        // The lock is released by now, since the work may queue more here and submit() takes the
        // same mutex.
        QueueFrame frame(*this);
        perform(work);
        return true;
    }

    std::size_t pending() {
        Base::MutexLock lock(mutex_);
        return items_.size();
    }

    // Waits until work is queued, stop is asked for (with stopping) or the deadline passes.
    void awaitWork(std::optional<Clock::time_point> until, bool stopping) {
        Base::MutexLock lock(mutex_);
        // runUntil() passes stopping as false, so a stop request does not end its wait and stays
        // set for the next run().
        auto ready = [&]() ORVANE_REQUIRES(mutex_) { return !items_.empty() || (stopping && stopRequested_); };
        if (until) {
            while (!ready() && lock.waitUntil(wake_, *until)) {
            }
        } else {
            while (!ready()) lock.wait(wake_);
        }
    }

    bool takeStopRequest() {
        Base::MutexLock lock(mutex_);
        return std::exchange(stopRequested_, false);
    }

    void requestStop() {
        Base::MutexLock lock(mutex_);
        stopRequested_ = true;
        wake_.notify_all();
    }

protected:
    void submit(std::function<void()> work) override {
        Base::MutexLock lock(mutex_);
        items_.push_back(std::move(work));
        wake_.notify_all();
    }

    void syncWork(const std::function<void()>& work) override {
        // The main thread is refused even outside main-queue work, because while it waited nobody
        // would drain the queue.
        if (isMainThread() || QueueFrame::contains(*this)) stopForDeadlock();
        Signal finished;
        std::exception_ptr error;
        // The captured references stay valid because this frame waits in await() until give(). An
        // exception is caught inside the closure, as perform() would stop the process for it, and
        // is rethrown to the caller below.
        submit([&] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            finished.give();
        });
        finished.await();
        if (error) std::rethrow_exception(error);
    }

private:
    Base::Mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> items_ ORVANE_GUARDED_BY(mutex_);
    bool stopRequested_ ORVANE_GUARDED_BY(mutex_) = false;
    // Default id until a drain claims a thread; atomic because isMainThread() reads it without the
    // mutex.
    std::atomic<std::thread::id> drainer_{};
};

}  // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    return MainDispatchQueue::shared().shared_from_this();
}

void MainQueue::run() {
    auto& queue = MainDispatchQueue::shared();
    queue.claimMainThread();
    for (;;) {
        if (queue.takeStopRequest()) return;
        if (!queue.runNext()) queue.awaitWork(std::nullopt, true);
    }
}

void MainQueue::stop() {
    MainDispatchQueue::shared().requestStop();
}

bool MainQueue::runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    auto& queue = MainDispatchQueue::shared();
    queue.claimMainThread();
    std::optional<Clock::time_point> deadline;
    // An infinite timeout leaves the deadline unset, so only the predicate ends the loop.
    if (std::isfinite(timeoutSeconds)) {
        deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    }
    for (;;) {
        if (predicate()) return true;
        TimeSource::current()->fireDue();
        if (queue.runNext()) continue;
        auto now = Clock::now();
        if (deadline && now >= *deadline) return predicate();
        auto until = now + predicatePoll;
        // A predicate changed on another thread does not signal wake_, so the sleep is capped: 2
        // ms with 5 ms left, 1 ms with 1 ms left.
        queue.awaitWork(deadline ? std::min(until, *deadline) : until, false);
    }
}

std::size_t MainQueue::drain() {
    auto& queue = MainDispatchQueue::shared();
    queue.claimMainThread();
    TimeSource::current()->fireDue();
    // Counted up front, so work that keeps queueing more cannot hold the caller here: with 3
    // pending, a piece queued by the first is left over.
    std::size_t count = queue.pending();
    for (std::size_t ran = 0; ran < count; ++ran) {
        // A piece that itself drains the queue can leave fewer than were counted.
        if (!queue.runNext()) return ran;
    }
    return count;
}

bool isMainThread() {
    return MainDispatchQueue::shared().isMainThread();
}

}  // namespace Dispatch
