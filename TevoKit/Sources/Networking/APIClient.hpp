#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/OnceFunction.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/HTTP/HTTP.hpp"
#include "TevoKit/Sources/HTTP/SynchronousResult.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/APIBehavioursStrategy.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/Networking/AnyAPIResult.hpp"
#include "TevoKit/Sources/Networking/JSONCoders.hpp"

namespace TevoKit {

// Performs operations: builds the request, runs it through the chosen behaviours, sends it with its
// transport and hands the decoded answer to the caller on the caller's context.
//
//   auto client = APIClient::create(URLSessionHTTP::create(session), {BaseURLBehaviour::create(base)});
//   client->perform(TokenOperation{...}, APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
//                   [](Base::Result<SSOTokenStatus> result) { ... });
//
// A call holds its client weakly until the will-begin hooks hand on (a client released before then never
// completes the call), and strongly from the start of the transfer until the result is handed to deliverOn.
// A received hook answering with a retry makes the whole call run again after the delay on the global
// queue; the caller's cancellable reaches the repeated call. No locks: calls may run at once.
class TEVOKIT_API APIClient : public std::enable_shared_from_this<APIClient> {
public:
    using Behaviours = std::vector<std::shared_ptr<APIBehaviour>>;
    template <class Response>
    using Completion = Base::OnceFunction<void(Base::Result<Response>)>;

    static std::shared_ptr<APIClient> create(std::shared_ptr<HTTP> http, Behaviours globalBehaviours);
    virtual ~APIClient();
    APIClient(const APIClient&) = delete;
    APIClient& operator=(const APIClient&) = delete;

    const std::shared_ptr<HTTP>& http() const { return http_; }
    const Behaviours& globalBehaviours() const { return globalBehaviours_; }

    // Returns at once; complete runs later on deliverOn, at most once. Dropping the handle cancels nothing.
    template <APIOperation Op>
    Core::Cancellable perform(Op operation, APIBehavioursStrategy behaviours, Core::ExecutionContext deliverOn,
                              Completion<typename Op::Response> complete);

    // Blocks until the result is there, delivered on a global queue; must not be called where that delivery
    // would wait for the caller.
    template <APIOperation Op>
    Base::Result<typename Op::Response> performSynchronously(Op operation, APIBehavioursStrategy behaviours);

    // The process-wide coders of JSONCoders.hpp; safe to set while calls read them. Setting null restores a
    // coder with default settings.
    // Default answer handling and the error-body behaviour read the decoder afresh at each decoding; nothing
    // in the library reads the encoder.
    static std::shared_ptr<const Foundation::JSONDecoder> defaultJSONDecoder();
    static void setDefaultJSONDecoder(std::shared_ptr<const Foundation::JSONDecoder> decoder);
    static std::shared_ptr<const Foundation::JSONEncoder> defaultJSONEncoder();
    static void setDefaultJSONEncoder(std::shared_ptr<const Foundation::JSONEncoder> encoder);

private:
    // One call with its operation, whatever its type; every attempt reuses it.
    struct Call {
        AnyAPIOperation operation;
        std::function<HTTPRequest()> createRequest;
        std::function<AnyAPIResult(const HTTPResponse&)> handleResponse;
        APIBehavioursStrategy behaviours;
        Core::ExecutionContext deliverOn;
        mutable Base::OnceFunction<void(const AnyAPIResult&)> complete;  // by the attempt that ends the call
    };
    struct Attempt;

    APIClient(std::shared_ptr<HTTP> http, Behaviours globalBehaviours)
        : http_(std::move(http)), globalBehaviours_(std::move(globalBehaviours)) {}

    // Steps of one attempt: build and run will-begin; send and run did-begin; run received; retry or
    // complete.
    // handle is the caller's: a repeated attempt reports its stages to the same one.
    Core::Cancellable performAttempt(std::shared_ptr<const Call> call, Core::Cancellable::Async handle);
    // The sent request and the transport's response are shared by the steps rather than copied into each.
    void send(const std::shared_ptr<const Attempt>& attempt, Base::Result<HTTPRequest> request);
    void receive(const std::shared_ptr<const Attempt>& attempt, const std::shared_ptr<const HTTPRequest>& request,
                 Base::Result<HTTPResponse> outcome);
    void finish(const std::shared_ptr<const Attempt>& attempt, const HTTPRequest& request,
                const std::optional<HTTPResponse>& transported, APIBehaviourResult<HTTPResponse> answer);

    const std::shared_ptr<HTTP> http_;
    const Behaviours globalBehaviours_;
};

// The operation's answer for a response: its own handleResponse, else nothing for a void Response, else
// defaultHandler.
template <APIOperation Op>
typename Op::Response handleResponse(const Op& operation, const HTTPResponse& response) {
    using Response = typename Op::Response;
    if constexpr (HandlesResponse<Op>) {
        return operation.handleResponse(response);
    } else if constexpr (!std::is_void_v<Response>) {
        return defaultHandler<Response>(response);
    }
}

template <APIOperation Op>
Core::Cancellable APIClient::perform(Op operation, APIBehavioursStrategy behaviours, Core::ExecutionContext deliverOn,
                                     Completion<typename Op::Response> complete) {
    using Response = typename Op::Response;
    auto shared = std::make_shared<const Op>(std::move(operation));
    auto call = std::make_shared<const Call>(Call{
        AnyAPIOperation(shared),
        [shared] { return shared->createRequest(); },
        [shared](const HTTPResponse& response) {
            return AnyAPIResult(Base::Result<Response>::catching([&] { return handleResponse(*shared, response); }));
        },
        std::move(behaviours),
        std::move(deliverOn),
        [complete = std::move(complete)](const AnyAPIResult& result) mutable { complete(result.result<Response>()); },
    });
    return performAttempt(std::move(call), Core::Cancellable::async());
}

template <APIOperation Op>
Base::Result<typename Op::Response> APIClient::performSynchronously(Op operation, APIBehavioursStrategy behaviours) {
    using Response = typename Op::Response;
    return waitForResult<Response>([&](Core::ExecutionContext deliverOn, Completion<Response> complete) {
        perform(std::move(operation), std::move(behaviours), std::move(deliverOn), std::move(complete));
    });
}

}  // namespace TevoKit
