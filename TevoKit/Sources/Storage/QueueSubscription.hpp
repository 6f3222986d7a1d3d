#pragma once

#include <functional>
#include <memory>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace TevoKit {

// Subscribes to a store that only a queue may touch: the subscription is made on the queue, and the returned
// cancellable ends it on the queue too. The cancel is queued rather than waited for, since it may come from
// a subscriber running on that queue.
Core::Cancellable subscribeOnQueue(const std::shared_ptr<Dispatch::DispatchQueue>& queue,
                                   const std::function<Core::Cancellable()>& subscribe);

}  // namespace TevoKit
