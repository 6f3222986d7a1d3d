// Serial queues: one piece of work at a time, in submission order, on the shared pool. A sync runs its work
// on the calling thread once the queue has reached it, so waiting never takes a second thread.
#include <condition_variable>
#include <deque>
#include <mutex>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"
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
            std::lock_guard lock(mutex_);
            items_.push_back({std::move(work), nullptr});
            if (busy_) return;
            busy_ = true;
        }
        scheduleDrain();
    }

    void syncWork(const std::function<void()>& work) override {
        if (QueueFrame::contains(*this)) stopForDeadlock();
        Turn turn;
        {
            std::lock_guard lock(mutex_);
            if (busy_) {
                items_.push_back({nullptr, &turn});
            } else {
                busy_ = true;
                turn.given = true;
            }
        }
        turn.await();
        struct Release {
            SerialQueue& queue;
            ~Release() { queue.release(); }
        } release{*this};
        QueueFrame frame(*this);
        work();
    }

private:
    // A waiting sync's place in the queue: when the drain reaches it, the queue passes to that caller.
    struct Turn {
        std::mutex mutex;
        std::condition_variable reached;
        bool given = false;

        void give() {
            std::lock_guard lock(mutex);
            given = true;
            reached.notify_one();
        }
        void await() {
            std::unique_lock lock(mutex);
            if (given) return;
            ThreadPool::BlockingScope blocking;
            reached.wait(lock, [this] { return given; });
        }
    };
    struct Item {
        std::function<void()> work;
        Turn* turn;
    };

    void scheduleDrain() {
        ThreadPool::shared().submit(
            [self = std::static_pointer_cast<SerialQueue>(shared_from_this())] { self->drain(); });
    }

    void drain() {
        for (;;) {
            Item item;
            {
                std::lock_guard lock(mutex_);
                if (items_.empty()) {
                    busy_ = false;
                    return;
                }
                item = std::move(items_.front());
                items_.pop_front();
            }
            if (item.turn) {
                item.turn->give();  // the sync caller now holds the queue and releases it when done
                return;
            }
            QueueFrame frame(*this);
            perform(item.work);
        }
    }

    // Ends a sync's hold on the queue: a sync waiting next gets it directly, other work is drained on the pool.
    void release() {
        Turn* next = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (items_.empty()) {
                busy_ = false;
                return;
            }
            if (items_.front().turn) {
                next = items_.front().turn;
                items_.pop_front();
            }
        }
        if (next) {
            next->give();
        } else {
            scheduleDrain();
        }
    }

    std::mutex mutex_;
    std::deque<Item> items_;
    bool busy_ = false;  // a drain or a sync holds the queue
};

}  // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::create(std::string label, DispatchQoS qos,
                                                     std::shared_ptr<DispatchQueue> target) {
    return std::make_shared<SerialQueue>(std::move(label), qos, std::move(target));
}

}  // namespace Dispatch
