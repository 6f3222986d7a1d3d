#include "TevoKit/Sources/Networking/APIClient.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "TevoKit/Sources/Networking/CompositeAPIBehaviour.hpp"

namespace TevoKit {

// One attempt of a call: the behaviours chosen for it and the caller's handle with its update action.
struct APIClient::Attempt {
    std::shared_ptr<const Call> call;
    std::shared_ptr<CompositeAPIBehaviour> behaviours;
    Core::Cancellable cancellable;
    std::function<void(Core::Cancellable)> update;
};

std::shared_ptr<APIClient> APIClient::create(std::shared_ptr<HTTP> http, Behaviours globalBehaviours) {
    return std::shared_ptr<APIClient>(new APIClient(std::move(http), std::move(globalBehaviours)));
}

APIClient::~APIClient() = default;

std::shared_ptr<const Foundation::JSONDecoder> APIClient::defaultJSONDecoder() {
    return sharedJSONDecoder();
}

void APIClient::setDefaultJSONDecoder(std::shared_ptr<const Foundation::JSONDecoder> decoder) {
    setSharedJSONDecoder(std::move(decoder));
}

std::shared_ptr<const Foundation::JSONEncoder> APIClient::defaultJSONEncoder() {
    return sharedJSONEncoder();
}

void APIClient::setDefaultJSONEncoder(std::shared_ptr<const Foundation::JSONEncoder> encoder) {
    setSharedJSONEncoder(std::move(encoder));
}

Core::Cancellable APIClient::performAttempt(std::shared_ptr<const Call> call, Core::Cancellable::Async handle) {
    auto behaviours = CompositeAPIBehaviour::create(call->behaviours.include(globalBehaviours_));
    auto attempt = std::make_shared<const Attempt>(Attempt{call, behaviours, handle.cancellable, handle.update});
    auto request = Base::Result<HTTPRequest>::catching(call->createRequest);
    behaviours->operationWillBegin(shared_from_this(), call->operation, std::move(request),
                                   [client = weak_from_this(), attempt](Base::Result<HTTPRequest> built) {
                                       if (auto alive = client.lock()) alive->send(attempt, std::move(built));
                                   });
    return handle.cancellable;
}

void APIClient::send(const std::shared_ptr<const Attempt>& attempt, Base::Result<HTTPRequest> built) {
    const auto& call = attempt->call;
    if (const auto* error = built.error()) {
        attempt->update(Core::Cancellable::noop());
        call->deliverOn.execute([call, result = AnyAPIResult(*error)] { call->complete(result); });
        return;
    }
    auto request = std::make_shared<const HTTPRequest>(std::move(built).get());
    // Handed to the caller's handle at once: a call already cancelled cancels its transfer here.
    auto transfer = http_->perform(*request, call->deliverOn,
                                   [client = shared_from_this(), attempt, request](Base::Result<HTTPResponse> outcome) {
                                       client->receive(attempt, request, std::move(outcome));
                                   });
    attempt->update(transfer);
    attempt->behaviours->operationDidBegin(shared_from_this(), call->operation, *request, attempt->cancellable);
}

void APIClient::receive(const std::shared_ptr<const Attempt>& attempt,
                        const std::shared_ptr<const HTTPRequest>& request, Base::Result<HTTPResponse> outcome) {
    std::shared_ptr<const std::optional<HTTPResponse>> transported;
    if (const auto* response = outcome.value()) {
        transported = std::make_shared<const std::optional<HTTPResponse>>(*response);
    } else {
        transported = std::make_shared<const std::optional<HTTPResponse>>();
    }
    attempt->behaviours->operationReceived(
        shared_from_this(), attempt->call->operation, request, std::move(outcome),
        [client = shared_from_this(), attempt, request, transported](APIBehaviourResult<HTTPResponse> answer) {
            client->finish(attempt, *request, *transported, std::move(answer));
        });
}

void APIClient::finish(const std::shared_ptr<const Attempt>& attempt, const HTTPRequest& request,
                       const std::optional<HTTPResponse>& transported, APIBehaviourResult<HTTPResponse> answer) {
    const auto& call = attempt->call;
    if (const auto* delay = answer.delay()) {
        // This attempt ends here: the repeated call runs every step again and completes in its place.
        Dispatch::DispatchQueue::global()->asyncAfter(
            Dispatch::DispatchTime::now() + *delay, [client = shared_from_this(), attempt] {
                client->performAttempt(attempt->call, {attempt->cancellable, attempt->update});
            });
        return;
    }
    auto result = answer.isSuccess() ? call->handleResponse(*answer.value()) : AnyAPIResult(*answer.error());
    attempt->behaviours->operationCompleted(shared_from_this(), call->operation, request, transported, result);
    call->deliverOn.execute([call, result = std::move(result)] { call->complete(result); });
}

}  // namespace TevoKit
