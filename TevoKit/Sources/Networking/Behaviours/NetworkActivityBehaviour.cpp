#include "TevoKit/Sources/Networking/Behaviours/NetworkActivityBehaviour.hpp"

namespace TevoKit {

std::shared_ptr<NetworkActivityBehaviour> NetworkActivityBehaviour::create(
    std::shared_ptr<NetworkActivityManager> manager) {
    return std::shared_ptr<NetworkActivityBehaviour>(new NetworkActivityBehaviour(std::move(manager)));
}

void NetworkActivityBehaviour::change(int by) {
    auto running = count_->updating([by](int& count) { count += by; });
    manager_->setNetworkActivityIndicatorVisible(running >= 1);
}

void NetworkActivityBehaviour::operationDidBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                 const HTTPRequest&, const Core::Cancellable&) {
    change(+1);
}

void NetworkActivityBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                 const HTTPRequest&, ResponseResult response, ResponseNext next) {
    // A retried attempt gets no completed hook.
    if (response.isRetry()) change(-1);
    next(std::move(response));
}

void NetworkActivityBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                  const HTTPRequest&, const std::optional<HTTPResponse>&,
                                                  const AnyAPIResult&) {
    change(-1);
}

}  // namespace TevoKit
