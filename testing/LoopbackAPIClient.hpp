#pragma once

#include <memory>
#include <string>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "testing/DeliveredResults.hpp"

namespace Testing {

// An API client over a real URL session, for calls to the loopback HTTPTestServer.
//
//   auto client = Testing::makeLoopbackClient({BaseURLBehaviour::create(server.baseURL())});
//   auto result = Testing::performOnMain(*client, operation);
std::shared_ptr<TevoKit::APIClient> makeLoopbackClient(TevoKit::APIClient::Behaviours behaviours);

// What performOnMain gives when no result came.
class NoResultDelivered final : public Base::Error {
public:
    std::string description() const override { return "no result was delivered"; }
};

// Performs the call with its result delivered on the main queue, and runs the main queue until it is there.
template <TevoKit::APIOperation Op>
Base::Result<typename Op::Response> performOnMain(
    TevoKit::APIClient& client, Op operation,
    TevoKit::APIBehavioursStrategy behaviours = TevoKit::APIBehavioursStrategy::all()) {
    DeliveredResults<typename Op::Response> delivered;
    client.perform(std::move(operation), std::move(behaviours), Core::ExecutionContext::main(), delivered.completion());
    if (!delivered.waitFor(1)) return Base::Result<typename Op::Response>(NoResultDelivered());
    return delivered.first();
}

}  // namespace Testing
