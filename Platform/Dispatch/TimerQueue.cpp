/*
 * Orders entries by deadline and then by a rising sequence number, so equal deadlines stay
 * distinct and the map's first entry is the next one due.
 */
#include "Platform/Dispatch/TimerQueue.hpp"

namespace Dispatch {

void TimerQueue::add(TimerEntry entry) {
    auto deadline = entry.deadline;
    entries_.emplace(std::make_pair(deadline, nextSequence_++), std::move(entry));
}

std::optional<TimerEntry> TimerQueue::popDue(std::uint64_t now) {
    if (entries_.empty() || entries_.begin()->first.first > now) return std::nullopt;
    // Extracting the node lets the entry be moved out.
    auto node = entries_.extract(entries_.begin());
    return std::move(node.mapped());
}

std::optional<std::uint64_t> TimerQueue::nextDeadline() const {
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first.first;
}

}  // namespace Dispatch
