#include "TevoKit/Sources/Networking/CompositeAPIBehaviour.hpp"

#include <cstddef>
#include <functional>
#include <memory>

// GCC 12's optimiser takes the error handle moved along the chain for one that may be uninitialised (it
// follows the variant's other alternative); clang and later GCC see none.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace TevoKit {

namespace {

using Behaviours = CompositeAPIBehaviour::Behaviours;

// What the steps of one run share, so that handing a step its continuation copies a pointer, not the
// continuations after it. hook(behaviour, value, continuation) calls one behaviour's hook.
template <class Value, class Hook>
struct Chain {
    std::shared_ptr<const Behaviours> behaviours;
    std::function<void(Value)> next;
    Hook hook;
};

// Runs the hook of the behaviour at index with the value; its continuation runs the next behaviour's, and
// the last behaviour is handed next itself, so a hook still pending at the end holds only what next holds.
template <class Value, class Hook>
void runStep(const std::shared_ptr<const Chain<Value, Hook>>& chain, std::size_t index, Value value) {
    const auto& behaviours = *chain->behaviours;
    if (index == behaviours.size()) {
        chain->next(std::move(value));
        return;
    }
    auto& behaviour = *behaviours[index];
    if (index + 1 == behaviours.size()) {
        chain->hook(behaviour, std::move(value), chain->next);
        return;
    }
    chain->hook(behaviour, std::move(value),
                [chain, index](Value handedOn) { runStep(chain, index + 1, std::move(handedOn)); });
}

template <class Value, class Hook>
void runChain(std::shared_ptr<const Behaviours> behaviours, Value value, std::function<void(Value)> next, Hook hook) {
    runStep(std::make_shared<const Chain<Value, Hook>>(
                Chain<Value, Hook>{std::move(behaviours), std::move(next), std::move(hook)}),
            0, std::move(value));
}

}  // namespace

std::shared_ptr<CompositeAPIBehaviour> CompositeAPIBehaviour::create(Behaviours behaviours) {
    return std::shared_ptr<CompositeAPIBehaviour>(new CompositeAPIBehaviour(std::move(behaviours)));
}

void CompositeAPIBehaviour::operationWillBegin(const std::shared_ptr<APIClient>& client,
                                               const AnyAPIOperation& operation, RequestResult request,
                                               RequestNext next) {
    runChain<RequestResult>(behaviours_, std::move(request), std::move(next),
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
    runChain<ResponseResult>(behaviours_, std::move(response), std::move(next),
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
