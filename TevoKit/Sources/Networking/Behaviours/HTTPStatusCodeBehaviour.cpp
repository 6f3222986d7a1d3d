#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"

#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"

namespace TevoKit {

std::shared_ptr<HTTPStatusCodeBehaviour> HTTPStatusCodeBehaviour::create(HTTPLoggingConfig config) {
    return std::shared_ptr<HTTPStatusCodeBehaviour>(new HTTPStatusCodeBehaviour(std::move(config)));
}

void HTTPStatusCodeBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                const HTTPRequest& request, ResponseResult response,
                                                ResponseNext next) {
    // Most answers pass as they came, not copied.
    const auto* received = response.value();
    if (!received || received->code < 400 || received->code > 599) return next(std::move(response));
    next(response.throwingMap([&](const HTTPResponse& failed) -> HTTPResponse {
        if (failed.code <= 499) throw HTTPClientError(config_, request, failed);
        throw HTTPServerError(config_, request, failed);
    }));
}

}  // namespace TevoKit
