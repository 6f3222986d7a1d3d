/*
 * Carries the queue behaviour that does not depend on where work runs. Work items and wall-clock
 * deadlines are reduced to plain closures and dispatch times, which go to the subclass's submit()
 * or to the current time source. perform() and stopForDeadlock() give subclasses a common way to
 * end the process with the queue's label.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"

#include <exception>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"
#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

DispatchQueue::DispatchQueue(std::string label, DispatchQoS qos, std::shared_ptr<DispatchQueue> target)
    : label_(std::move(label)), qos_(qos), target_(std::move(target)) {}

DispatchQueue::~DispatchQueue() = default;

std::string DispatchQueue::currentLabel() {
    auto* queue = QueueFrame::innermost();
    return queue ? queue->label() : std::string();
}

bool DispatchQueue::isCurrent() const {
    return QueueFrame::contains(*this);
}

void DispatchQueue::async(std::shared_ptr<DispatchWorkItem> item) {
    // The closure shares ownership of the item and perform() checks for cancellation, so a cancel
    // made after queueing still counts.
    submit([item = std::move(item)] { item->perform(); });
}

void DispatchQueue::asyncAfter(DispatchTime deadline, std::function<void()> work) {
    // shared_from_this() needs a shared_ptr owner, so a queue's constructor cannot call this.
    TimeSource::current()->schedule({deadline.uptimeNanoseconds(), shared_from_this(), std::move(work)});
}

void DispatchQueue::asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) {
    asyncAfter(deadline, [item = std::move(item)] { item->perform(); });
}

void DispatchQueue::asyncAfter(DispatchWallTime deadline, std::function<void()> work) {
    // Converted once, here: a later change of the wall clock does not move the deadline.
    asyncAfter(deadline.dispatchTime(), std::move(work));
}

void DispatchQueue::perform(const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        Base::fatalError("work on queue \"" + label_ + "\" threw: " + error.what());
    } catch (...) {
        Base::fatalError("work on queue \"" + label_ + "\" threw");
    }
}

void DispatchQueue::stopForDeadlock() const {
    Base::fatalError("sync on queue \"" + label_ + "\" from its own thread would wait for itself forever");
}

}  // namespace Dispatch
