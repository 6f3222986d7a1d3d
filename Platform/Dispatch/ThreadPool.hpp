#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace Dispatch {

// The one pool under every global queue and every serial queue. It keeps about one running worker per core
// and grows past that when workers block: a worker that waits in a dispatch primitive says so, and a watcher
// adds threads when queued work makes no progress because workers block elsewhere.
class ThreadPool {
public:
    static ThreadPool& shared();

    void submit(std::function<void()> job);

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
    ThreadPool();
    void work();
    void watch();
    bool starvedLocked() const;
    void growLocked(std::size_t count);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    const std::size_t running_limit_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    std::size_t blocked_ = 0;
    std::uint64_t taken_ = 0;
    bool watching_ = false;
};

}  // namespace Dispatch
