#include "TevoKit/Sources/SSO/Operations/TACTokenOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

HTTPRequest TACTokenOperation::createRequest() const {
    auto path = "/v1/api/native/" + pathSegment(request_.appId) + "/token";
    return HTTPRequest(HTTPMethod::post(), ssoAddress(path), {}, {}, HTTPBody::json(request_));
}

}  // namespace TevoKit
