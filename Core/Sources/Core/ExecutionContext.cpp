#include "Core/Sources/Core/ExecutionContext.hpp"

namespace Core {

ExecutionContext ExecutionContext::synchronous() {
    return ExecutionContext([](Work work) { work(); });
}

ExecutionContext ExecutionContext::main() {
    return queue(Dispatch::DispatchQueue::main());
}

ExecutionContext ExecutionContext::queue(std::shared_ptr<Dispatch::DispatchQueue> queue) {
    return ExecutionContext([queue = std::move(queue)](Work work) { queue->async(std::move(work)); });
}

ExecutionContext ExecutionContext::global(Dispatch::DispatchQoS::QoSClass qos) {
    return queue(Dispatch::DispatchQueue::global(qos));
}

}  // namespace Core
