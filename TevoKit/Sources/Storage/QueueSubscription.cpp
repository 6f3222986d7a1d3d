#include "TevoKit/Sources/Storage/QueueSubscription.hpp"

namespace TevoKit {

Core::Cancellable subscribeOnQueue(const std::shared_ptr<Dispatch::DispatchQueue>& queue,
                                   const std::function<Core::Cancellable()>& subscribe) {
    // A subscriber delivered on the queue may subscribe again: it is on the queue already.
    auto inner = queue->isCurrent() ? subscribe() : queue->sync(subscribe);
    return Core::Cancellable([queue, inner] { queue->async([inner] { inner.cancel(); }); });
}

}  // namespace TevoKit
