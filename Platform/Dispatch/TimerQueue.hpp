#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Dispatch {

class DispatchQueue;

// One piece of timed work: handed to its queue when due, or, without a queue, called by the clock itself.
struct TimerEntry {
    std::uint64_t deadline = 0;
    std::shared_ptr<DispatchQueue> queue;
    std::function<void()> work;
};

// Pending timed work in deadline order, entries with the same deadline in the order they were added.
// Not locked: each clock guards its own.
class TimerQueue {
public:
    void add(TimerEntry entry);
    // Takes out the earliest entry due at `now`, if any.
    std::optional<TimerEntry> popDue(std::uint64_t now);
    std::optional<std::uint64_t> nextDeadline() const;

private:
    std::map<std::pair<std::uint64_t, std::uint64_t>, TimerEntry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace Dispatch
