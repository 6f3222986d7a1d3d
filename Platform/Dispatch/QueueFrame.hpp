#pragma once

namespace Dispatch {

class DispatchQueue;

// Marks, for its lifetime, that the calling thread runs work of a queue. Frames nest (a sync inside work of
// another queue), so a thread knows every queue it is inside.
class QueueFrame {
public:
    explicit QueueFrame(const DispatchQueue& queue);
    ~QueueFrame();
    QueueFrame(const QueueFrame&) = delete;
    QueueFrame& operator=(const QueueFrame&) = delete;

    static bool contains(const DispatchQueue& queue);
    // The queue of the innermost frame, or null outside any queue.
    static const DispatchQueue* innermost();

private:
    const DispatchQueue* queue_;
    QueueFrame* outer_;
};

}  // namespace Dispatch
