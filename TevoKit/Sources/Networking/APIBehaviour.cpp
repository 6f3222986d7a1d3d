/*
 * Supplies the neutral defaults of the client's hooks. The two hooks that take a next callback
 * pass their result straight on, and the two that only observe do nothing.
 */
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

APIBehaviour::~APIBehaviour() = default;

void APIBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&, RequestResult request,
                                      RequestNext next) {
    // The result is forwarded unopened, so an error travels on like a request. An override that
    // never calls next would leave the call waiting.
    next(std::move(request));
}

void APIBehaviour::operationDidBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&, const HTTPRequest&,
                                     const Core::Cancellable&) {}

void APIBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&, const HTTPRequest&,
                                     ResponseResult response, ResponseNext next) {
    next(std::move(response));
}

void APIBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation&, const HTTPRequest&,
                                      const std::optional<HTTPResponse>&, const AnyAPIResult&) {}

}  // namespace TevoKit
