// Serial queues: one piece of work at a time, in submission order, on the shared pool. A sync runs its work
// on the calling thread once the queue has reached it, so waiting never takes a second thread. Syncs take
// turns on the queue's own lock, as callers of a mutex do, so one after another costs no hand-off; only a
// sync that finds the queue draining waits for the drain to reach it.
#include <atomic>
#include <deque>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"
#include "Platform/Dispatch/Signal.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"

namespace Dispatch {

namespace {

class SerialQueue final : public DispatchQueue {
public:
    SerialQueue(std::string label, DispatchQoS qos, std::shared_ptr<DispatchQueue> target)
        : DispatchQueue(std::move(label), qos, std::move(target)) {}

protected:
    void submit(std::function<void()> work) override {
        {
            Base::MutexLock lock(mutex_);
            items_.push_back({std::move(work), nullptr});
            queued_.fetch_add(1);
        }
        if (take()) scheduleDrain();
    }

    void syncWork(const std::function<void()>& work) override {
        if (QueueFrame::contains(*this)) stopForDeadlock();
        if (!syncs_.tryLock()) {
            ThreadPool::BlockingScope blocking;
            syncs_.lock();
        }
        Base::MutexLock hold(syncs_, std::adopt_lock);
        if (!take()) awaitDrain();
        struct Release {
            SerialQueue& queue;
            ~Release() { queue.release(); }
        } release{*this};
        QueueFrame frame(*this);
        work();
    }

private:
    struct Item {
        std::function<void()> work;
        // A waiting sync's place in the queue: when the drain reaches it, the queue passes to that caller.
        Signal* turn;
    };

    // Takes the queue if nothing holds it.
    bool take() {
        bool held = false;
        return busy_.compare_exchange_strong(held, true);
    }

    // The queue is draining: the sync holding syncs_ waits behind the work queued before it.
    void awaitDrain() {
        Signal turn;
        {
            Base::MutexLock lock(mutex_);
            // Only the drain lets go of the queue now, and it does so under mutex_.
            if (take()) return;
            items_.push_back({nullptr, &turn});
            queued_.fetch_add(1);
        }
        turn.await();
    }

    void scheduleDrain() {
        ThreadPool::shared().submit(
            [self = std::static_pointer_cast<SerialQueue>(shared_from_this())] { self->drain(); });
    }

    void drain() {
        for (;;) {
            Item item;
            {
                Base::MutexLock lock(mutex_);
                if (items_.empty()) {
                    busy_.store(false);
                    return;
                }
                item = std::move(items_.front());
                items_.pop_front();
                queued_.fetch_sub(1);
            }
            if (item.turn) {
                item.turn->give();  // the sync caller now holds the queue and releases it when done
                return;
            }
            QueueFrame frame(*this);
            perform(item.work);
        }
    }

    // Ends a sync's hold on the queue. Work queued meanwhile is drained on the pool, unless its submitter
    // took the queue first; no sync is queued behind it, since syncs wait on syncs_ before they queue.
    void release() {
        busy_.store(false);
        if (queued_.load() > 0 && take()) scheduleDrain();
    }

    Base::Mutex syncs_;  // held by the one sync that runs or waits for the drain to reach it
    Base::Mutex mutex_;
    std::deque<Item> items_ ORVANE_GUARDED_BY(mutex_);
    // Whether a drain or a sync holds the queue; set after an item is queued and cleared before queued_ is
    // read, so that a submit and a release never both miss the work.
    std::atomic<bool> busy_ = false;
    std::atomic<std::size_t> queued_ = 0;
};

}  // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::create(std::string label, DispatchQoS qos,
                                                     std::shared_ptr<DispatchQueue> target) {
    return std::make_shared<SerialQueue>(std::move(label), qos, std::move(target));
}

}  // namespace Dispatch
