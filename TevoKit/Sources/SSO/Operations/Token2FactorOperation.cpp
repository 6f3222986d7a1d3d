#include "TevoKit/Sources/SSO/Operations/Token2FactorOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

HTTPRequest Token2FactorOperation::createRequest() const {
    return HTTPRequest(HTTPMethod::post(), ssoAddress("/v1/api/token"), {}, {}, HTTPBody::json(request_));
}

}  // namespace TevoKit
