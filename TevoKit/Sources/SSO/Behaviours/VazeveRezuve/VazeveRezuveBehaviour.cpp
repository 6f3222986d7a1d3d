#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveBehaviour.hpp"

#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveProtectedOperation.hpp"

namespace TevoKit {

VazeveRezuve::~VazeveRezuve() = default;

std::shared_ptr<VazeveRezuveBehaviour> VazeveRezuveBehaviour::create(std::shared_ptr<Logger> logger,
                                                                     std::shared_ptr<VazeveRezuve> shield) {
    return std::shared_ptr<VazeveRezuveBehaviour>(new VazeveRezuveBehaviour(std::move(logger), std::move(shield)));
}

void VazeveRezuveBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                               RequestResult request, RequestNext next) {
    if (!operation.adopts<VazeveRezuveProtectedOperation>() || request.isFailure()) {
        next(std::move(request));
        return;
    }
    std::optional<Foundation::URLRequest> urlRequest;
    try {
        urlRequest = makeURLRequest(*request.value());
    } catch (...) {
        // A request the platform cannot carry is sent as it is; the transport reports what fails.
        next(std::move(request));
        return;
    }
    std::weak_ptr<const VazeveRezuveBehaviour> weak = weak_from_this();
    shield_->protect(std::move(*urlRequest), [weak, request, next](ProtectionResult protection) {
        auto self = weak.lock();
        if (!self) {
            next(request);
            return;
        }
        self->handle(protection, request, next);
    });
}

void VazeveRezuveBehaviour::handle(const ProtectionResult& protection, const RequestResult& incoming,
                                   const RequestNext& next) const {
    using Value = Logger::Message::Value;
    static constexpr StaticString function = "apiClient(_:operationWillBegin:request:next:)";
    switch (protection.kind()) {
        case ProtectionResult::Kind::protected_:
            if (auto protectedRequest = HTTPRequest::create(protection.request())) {
                TEVOKIT_LOG(logger_, tevokit, info, function,
                            "VazeveRezuveBehaviour successfully protected a request and will now be performed.");
                next(RequestResult(std::move(*protectedRequest)));
                return;
            }
            TEVOKIT_LOG(logger_, tevokit, error, function,
                        "VazeveRezuveBehaviour attempted to convert a protected URLRequest back to HTTPRequest and "
                        "was not successful. This request will most likely not succeed but will be attempted.");
            break;
        case ProtectionResult::Kind::notProtecting:
            TEVOKIT_LOG(logger_, tevokit, info, function,
                        "VazeveRezuveBehaviour attempted to protect a request but it was not protected. This route "
                        "likely does not need to be protected.");
            break;
        case ProtectionResult::Kind::failedToProtect:
            TEVOKIT_LOG(logger_, tevokit, error, function,
                        "VazeveRezuveBehaviour attempted to protect a request but it was not successful. This request "
                        "will most likely not succeed but will be attempted. Error: {}",
                        Value::public_(protection.error()->description()));
            break;
    }
    next(incoming);
}

void VazeveRezuveBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                               const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                                               const AnyAPIResult&) {
    if (!operation.adopts<VazeveRezuveProtectedOperation>() || !response) return;
    if (auto urlResponse = makeHTTPURLResponse(*response, request.url)) shield_->didReceive(*urlResponse);
}

}  // namespace TevoKit
