/*
 * Decides whether the caller runs where a checker is bound: by a stored predicate for a queue or
 * the main thread, otherwise by comparing thread ids.
 */
#include "Platform/Base/SequenceChecker.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Printed.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

namespace Base {

SequenceChecker SequenceChecker::queue(const std::shared_ptr<Dispatch::DispatchQueue>& queue) {
    // Held: work queued with a copy of the checker may run after its owner has gone.
    return SequenceChecker([queue] { return queue->isCurrent(); }, "queue \"" + queue->label() + "\"");
}

const SequenceChecker& SequenceChecker::mainThread() {
    // Never deleted, so checks made while statics are destroyed still find it.
    static const auto* checker = new SequenceChecker([] { return Dispatch::isMainThread(); }, "the main thread");
    return *checker;
}

bool SequenceChecker::isCurrent() const {
    if (isCurrent_) return isCurrent_();
    auto self = std::this_thread::get_id();
    auto bound = std::thread::id();
    // An empty id means unbound, and the first caller swaps in its own. When the exchange fails,
    // bound receives the stored id, so the same thread still passes.
    return thread_.compare_exchange_strong(bound, self) || bound == self;
}

void SequenceChecker::fail(std::string_view what) const {
    auto where = isCurrent_ ? name_ : "thread " + printed(thread_.load());
    fatalError(std::string(what) + " is bound to " + where + " but was used on thread " +
               printed(std::this_thread::get_id()) + ", outside it");
}

}  // namespace Base
