#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

namespace Dispatch {

class DispatchQueue;

enum class DispatchTimeoutResult { success, timedOut };

// Counts outstanding work: enter() before, leave() after; waiters and notifications go when it reaches zero.
class PLATFORM_API DispatchGroup : public std::enable_shared_from_this<DispatchGroup> {
public:
    static std::shared_ptr<DispatchGroup> create();

    void enter();
    // A leave without its enter stops the process.
    void leave();
    // Queues the work on the queue when the group is (or next becomes) empty.
    void notify(std::shared_ptr<DispatchQueue> queue, std::function<void()> work);
    // Blocks until the group is empty.
    void wait();
    // Blocks until the group is empty or the time source reaches the timeout.
    DispatchTimeoutResult wait(DispatchTime timeout);

private:
    DispatchGroup() = default;
    DispatchTimeoutResult waitUnless(const std::function<bool()>& expired);

    Base::Mutex mutex_;
    std::condition_variable changed_;
    std::size_t count_ ORVANE_GUARDED_BY(mutex_) = 0;
    // How often the count has fallen to zero, so a waiter sees a brief empty.
    std::uint64_t emptied_ ORVANE_GUARDED_BY(mutex_) = 0;
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> notifications_
        ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Dispatch
