#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

HTTPRequest TokenOperation::createRequest() const {
    return HTTPRequest(HTTPMethod::post(), ssoAddress("/v1/api/token"), {}, {}, HTTPBody::json(request_));
}

}  // namespace TevoKit
