#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Networking/APIBehaviourResult.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/Networking/AnyAPIResult.hpp"

namespace TevoKit {

class APIClient;

// A hook object of the API client: every call runs through the behaviours its strategy picks, in order.
// Each hook has a neutral default, so a behaviour overrides only what it needs. Behaviours are shared by
// every call at once and guard their own state.
//
// Per attempt of a call: will-begin once with the built request (or the error building it raised); did-begin
// once the transport has started; received once with the transport's outcome; completed once with the final
// result, except for an attempt answered with a retry or a request that failed to build.
class TEVOKIT_API APIBehaviour {
public:
    using RequestResult = Base::Result<HTTPRequest>;
    using ResponseResult = APIBehaviourResult<HTTPResponse>;
    using RequestNext = std::function<void(RequestResult)>;
    using ResponseNext = std::function<void(ResponseResult)>;

    virtual ~APIBehaviour();
    APIBehaviour(const APIBehaviour&) = delete;
    APIBehaviour& operator=(const APIBehaviour&) = delete;

    // Hands the (possibly changed) request on through next exactly once, at once or later, from any thread;
    // the call waits until then. Default: next(request).
    virtual void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                                    RequestResult request, RequestNext next);
    // The request handed to the transport and the caller's cancellable for the whole call. Default: nothing.
    virtual void operationDidBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                                   const HTTPRequest& request, const Core::Cancellable& cancellable);
    // Answers through next exactly once with a success, a failure or a retry. Default: next(response).
    virtual void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                                   const HTTPRequest& request, ResponseResult response, ResponseNext next);
    // The transport's own response (none when it failed) and the operation's final result. Default: nothing.
    virtual void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                                    const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                                    const AnyAPIResult& result);

protected:
    APIBehaviour() = default;
};

}  // namespace TevoKit
