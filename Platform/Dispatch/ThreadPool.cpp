#include "Platform/Dispatch/ThreadPool.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "Platform/Base/FatalError.hpp"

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

void ThreadPool::submit(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (idle_ > 0) wake_.notify_one();
    if (!starvedLocked()) return;
    if (threads_ - idle_ - blocked_ < running_limit_) {
        growLocked(1);
    } else if (!watching_) {
        watching_ = true;
        std::thread([this] { watch(); }).detach();
    }
}

bool ThreadPool::starvedLocked() const {
    return jobs_.size() > idle_;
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
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        bool hasJob = wake_.wait_for(lock, idleLifetime, [this] { return !jobs_.empty(); });
        --idle_;
        if (!hasJob) {
            --threads_;
            return;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++taken_;
        lock.unlock();
        job();
        job = nullptr;  // what the job captured goes outside the lock
        lock.lock();
    }
}

void ThreadPool::watch() {
    std::unique_lock lock(mutex_);
    auto seen = taken_;
    for (;;) {
        lock.unlock();
        std::this_thread::sleep_for(watchInterval);
        lock.lock();
        if (jobs_.empty()) {
            watching_ = false;
            return;
        }
        if (taken_ == seen && starvedLocked()) growLocked(std::min(jobs_.size() - idle_, watchGrowth));
        seen = taken_;
    }
}

ThreadPool::BlockingScope::BlockingScope() : counted_(isWorker) {
    if (!counted_) return;
    auto& pool = shared();
    std::lock_guard lock(pool.mutex_);
    ++pool.blocked_;
    if (pool.starvedLocked() && pool.threads_ - pool.idle_ - pool.blocked_ < pool.running_limit_) pool.growLocked(1);
}

ThreadPool::BlockingScope::~BlockingScope() {
    if (!counted_) return;
    auto& pool = shared();
    std::lock_guard lock(pool.mutex_);
    --pool.blocked_;
}

}  // namespace Dispatch
