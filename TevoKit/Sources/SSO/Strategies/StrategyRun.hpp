#pragma once

#include <memory>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"

namespace TevoKit {

// A ready-made strategy: its operation with all of the client's behaviours, the answer on the main queue, the
// completion unchanged.
template <class Strategy, APIOperation Op>
Strategy operationStrategy(Op operation) {
    return Strategy([operation = std::move(operation)](const std::shared_ptr<APIClient>& client,
                                                       typename Strategy::Completion complete) {
        return client->perform(operation, APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                               std::move(complete));
    });
}

}  // namespace TevoKit
