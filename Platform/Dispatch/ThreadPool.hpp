#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "Platform/Base/Mutex.hpp"

namespace Dispatch {

class DispatchQueue;

// The one pool under every global queue and every serial queue. It keeps about one running worker per core
// and grows past that when workers block: a worker that waits in a dispatch primitive says so, and a watcher
// adds threads when queued work makes no progress because workers block elsewhere. Idle workers are woken
// one at a time, each by its own wake-up: a submit wakes one when none is on its way, and a woken worker
// that leaves work behind wakes the next, so a burst of jobs is spread without a wake-up per job.
class ThreadPool {
public:
    static ThreadPool& shared();

    // With a queue, the job runs as that queue's work (inside its frame, stopping the process if it throws).
    void submit(std::function<void()> job, const DispatchQueue* queue = nullptr);

    // Marks the calling thread, if it is a worker, as waiting for other work for the scope's lifetime.
    class BlockingScope {
    public:
        BlockingScope();
        ~BlockingScope();
        BlockingScope(const BlockingScope&) = delete;
        BlockingScope& operator=(const BlockingScope&) = delete;

    private:
        bool counted_;
    };

private:
    struct Job {
        std::function<void()> work;
        const DispatchQueue* queue;
    };
    // A worker waiting for a job, with its own wake-up.
    struct Idle {
        std::condition_variable wake;
        bool woken = false;
    };

    ThreadPool();
    void work();
    void watch();
    bool starvedLocked() const ORVANE_REQUIRES(mutex_);
    // Finds queued work a worker: wakes an idle one, or adds one while fewer than the limit run, or watches.
    void serveLocked() ORVANE_REQUIRES(mutex_);
    void wakeOneLocked() ORVANE_REQUIRES(mutex_);
    void growLocked(std::size_t count) ORVANE_REQUIRES(mutex_);

    Base::Mutex mutex_;
    std::deque<Job> jobs_ ORVANE_GUARDED_BY(mutex_);
    std::vector<Idle*> idle_ ORVANE_GUARDED_BY(mutex_);  // the most recently idle last
    std::size_t waking_ ORVANE_GUARDED_BY(mutex_) = 0;   // workers woken that have not yet looked for a job
    const std::size_t running_limit_;
    std::size_t threads_ ORVANE_GUARDED_BY(mutex_) = 0;
    std::size_t blocked_ ORVANE_GUARDED_BY(mutex_) = 0;
    std::uint64_t taken_ ORVANE_GUARDED_BY(mutex_) = 0;
    bool watching_ ORVANE_GUARDED_BY(mutex_) = false;
};

}  // namespace Dispatch
