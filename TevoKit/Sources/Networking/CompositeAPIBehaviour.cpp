#include "TevoKit/Sources/Networking/CompositeAPIBehaviour.hpp"

#include <cstddef>
#include <functional>

namespace TevoKit {

namespace {

using Behaviours = CompositeAPIBehaviour::Behaviours;

// Runs the hook of the behaviour at index with the value; its continuation runs the next behaviour's, and
// the last behaviour is handed next itself, so a hook still pending at the end holds only what next holds.
// hook(behaviour, value, continuation) calls one behaviour's hook.
template <class Value, class Hook>
void runChain(std::shared_ptr<const Behaviours> behaviours, std::size_t index, Value value,
              std::function<void(Value)> next, Hook hook) {
    if (index == behaviours->size()) {
        next(std::move(value));
        return;
    }
    auto& behaviour = *(*behaviours)[index];
    if (index + 1 == behaviours->size()) {
        hook(behaviour, std::move(value), std::move(next));
        return;
    }
    hook(behaviour, std::move(value), [behaviours, index, next = std::move(next), hook](Value handedOn) {
        runChain(behaviours, index + 1, std::move(handedOn), next, hook);
    });
}

}  // namespace

std::shared_ptr<CompositeAPIBehaviour> CompositeAPIBehaviour::create(Behaviours behaviours) {
    return std::shared_ptr<CompositeAPIBehaviour>(new CompositeAPIBehaviour(std::move(behaviours)));
}

void CompositeAPIBehaviour::operationWillBegin(const std::shared_ptr<APIClient>& client,
                                               const AnyAPIOperation& operation, RequestResult request,
                                               RequestNext next) {
    runChain<RequestResult>(behaviours_, 0, std::move(request), std::move(next),
                            [client, operation](APIBehaviour& behaviour, RequestResult value, RequestNext stageNext) {
                                behaviour.operationWillBegin(client, operation, std::move(value), std::move(stageNext));
                            });
}

void CompositeAPIBehaviour::operationDidBegin(const std::shared_ptr<APIClient>& client,
                                              const AnyAPIOperation& operation, const HTTPRequest& request,
                                              const Core::Cancellable& cancellable) {
    for (const auto& behaviour : *behaviours_) behaviour->operationDidBegin(client, operation, request, cancellable);
}

void CompositeAPIBehaviour::operationReceived(const std::shared_ptr<APIClient>& client,
                                              const AnyAPIOperation& operation, const HTTPRequest& request,
                                              ResponseResult response, ResponseNext next) {
    operationReceived(client, operation, std::make_shared<const HTTPRequest>(request), std::move(response),
                      std::move(next));
}

void CompositeAPIBehaviour::operationReceived(const std::shared_ptr<APIClient>& client,
                                              const AnyAPIOperation& operation,
                                              std::shared_ptr<const HTTPRequest> request, ResponseResult response,
                                              ResponseNext next) {
    runChain<ResponseResult>(behaviours_, 0, std::move(response), std::move(next),
                             [client, operation, request = std::move(request)](
                                 APIBehaviour& behaviour, ResponseResult value, ResponseNext stageNext) {
                                 behaviour.operationReceived(client, operation, *request, std::move(value),
                                                             std::move(stageNext));
                             });
}

void CompositeAPIBehaviour::operationCompleted(const std::shared_ptr<APIClient>& client,
                                               const AnyAPIOperation& operation, const HTTPRequest& request,
                                               const std::optional<HTTPResponse>& response,
                                               const AnyAPIResult& result) {
    for (const auto& behaviour : *behaviours_) {
        behaviour->operationCompleted(client, operation, request, response, result);
    }
}

}  // namespace TevoKit
