#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"

#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"

namespace TevoKit {

std::shared_ptr<HTTPStatusCodeBehaviour> HTTPStatusCodeBehaviour::create(HTTPLoggingConfig config) {
    return std::shared_ptr<HTTPStatusCodeBehaviour>(new HTTPStatusCodeBehaviour(std::move(config)));
}

void HTTPStatusCodeBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                const HTTPRequest& request, ResponseResult response,
                                                ResponseNext next) {
    next(response.throwingMap([&](const HTTPResponse& received) {
        if (received.code >= 400 && received.code <= 499) throw HTTPClientError(config_, request, received);
        if (received.code >= 500 && received.code <= 599) throw HTTPServerError(config_, request, received);
        return received;
    }));
}

}  // namespace TevoKit
