/*
 * Chains the calling thread's frames from innermost to outermost through the frame objects
 * themselves, so a lookup takes no lock and needs no container.
 */
#include "Platform/Dispatch/QueueFrame.hpp"

namespace Dispatch {

namespace {
thread_local QueueFrame* innermostFrame = nullptr;
}

QueueFrame::QueueFrame(const DispatchQueue& queue) : queue_(&queue), outer_(innermostFrame) {
    innermostFrame = this;
}

QueueFrame::~QueueFrame() {
    // Correct only while frames end in the reverse order of their construction, on the thread that
    // made them.
    innermostFrame = outer_;
}

bool QueueFrame::contains(const DispatchQueue& queue) {
    for (auto* frame = innermostFrame; frame; frame = frame->outer_) {
        if (frame->queue_ == &queue) return true;
    }
    return false;
}

const DispatchQueue* QueueFrame::innermost() {
    return innermostFrame ? innermostFrame->queue_ : nullptr;
}

}  // namespace Dispatch
