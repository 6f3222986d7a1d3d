#pragma once

#include <memory>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"

namespace TevoKit {

// What every ready-made strategy does with its operation: all of the client's behaviours, the answer on the
// main queue, the completion unchanged.
template <APIOperation Op, class Completion>
Core::Cancellable runStrategy(const std::shared_ptr<APIClient>& client, Op operation, Completion complete) {
    return client->perform(std::move(operation), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                           std::move(complete));
}

}  // namespace TevoKit
