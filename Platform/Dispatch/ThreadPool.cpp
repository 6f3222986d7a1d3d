#include "Platform/Dispatch/ThreadPool.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"

namespace Dispatch {

namespace {

using namespace std::chrono_literals;

// An idle worker ends after this long; a pool that has grown shrinks back.
constexpr auto idleLifetime = 10s;
// How often the watcher looks for queued work that no worker takes, and how many threads it adds then.
constexpr auto watchInterval = 10ms;
constexpr std::size_t watchGrowth = 2;
// A bound on runaway growth when work blocks for ever.
constexpr std::size_t maximumThreads = 512;

thread_local bool isWorker = false;

}  // namespace

ThreadPool& ThreadPool::shared() {
    // Lives for the whole process: detached workers use it until exit.
    static auto* pool = new ThreadPool;
    return *pool;
}

ThreadPool::ThreadPool() : running_limit_(std::max(4u, std::thread::hardware_concurrency())) {}

void ThreadPool::submit(std::function<void()> job, const DispatchQueue* queue) {
    Base::MutexLock lock(mutex_);
    jobs_.push_back({std::move(job), queue});
    serveLocked();
}

void ThreadPool::serveLocked() {
    if (!starvedLocked()) return;
    if (!idle_.empty()) {
        // A worker on its way takes a job and wakes the next if work is left, so one wake-up is enough.
        if (waking_ == 0) wakeOneLocked();
    } else if (threads_ - blocked_ < running_limit_) {
        growLocked(1);
    } else if (!watching_) {
        watching_ = true;
        std::thread([this] { watch(); }).detach();
    }
}

void ThreadPool::wakeOneLocked() {
    // Notified under the lock: the wake-up lives on the worker's stack, and the worker may end once unlocked.
    auto* worker = idle_.back();
    idle_.pop_back();
    worker->woken = true;
    ++waking_;
    worker->wake.notify_one();
}

bool ThreadPool::starvedLocked() const {
    return jobs_.size() > waking_;
}

void ThreadPool::growLocked(std::size_t count) {
    for (; count > 0 && threads_ < maximumThreads; --count) {
        try {
            std::thread([this] { work(); }).detach();
        } catch (const std::system_error&) {
            if (threads_ == 0) Base::fatalError("the dispatch thread pool cannot start a worker thread");
            return;
        }
        ++threads_;
    }
}

void ThreadPool::work() {
    isWorker = true;
    Idle self;
    Base::MutexLock lock(mutex_);
    for (;;) {
        if (jobs_.empty()) {
            idle_.push_back(&self);
            auto until = std::chrono::steady_clock::now() + idleLifetime;
            while (!self.woken && lock.waitUntil(self.wake, until)) {
            }
            if (!self.woken) {
                std::erase(idle_, &self);
                --threads_;
                return;
            }
            self.woken = false;
            --waking_;
            if (jobs_.empty()) continue;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++taken_;
        serveLocked();  // more work than this worker: one more is woken, and it does the same in turn
        lock.unlock();
        if (job.queue) {
            QueueFrame frame(*job.queue);
            job.queue->perform(job.work);
        } else {
            job.work();
        }
        job.work = nullptr;  // what the job captured goes outside the lock
        lock.lock();
    }
}

void ThreadPool::watch() {
    Base::MutexLock lock(mutex_);
    auto seen = taken_;
    for (;;) {
        lock.unlock();
        std::this_thread::sleep_for(watchInterval);
        lock.lock();
        if (jobs_.empty()) {
            watching_ = false;
            return;
        }
        if (taken_ == seen && starvedLocked()) growLocked(std::min(jobs_.size() - waking_, watchGrowth));
        seen = taken_;
    }
}

ThreadPool::BlockingScope::BlockingScope() : counted_(isWorker) {
    if (!counted_) return;
    auto& pool = shared();
    Base::MutexLock lock(pool.mutex_);
    ++pool.blocked_;
    pool.serveLocked();
}

ThreadPool::BlockingScope::~BlockingScope() {
    if (!counted_) return;
    auto& pool = shared();
    Base::MutexLock lock(pool.mutex_);
    --pool.blocked_;
}

}  // namespace Dispatch
