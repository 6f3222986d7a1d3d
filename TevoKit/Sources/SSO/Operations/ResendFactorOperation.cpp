#include "TevoKit/Sources/SSO/Operations/ResendFactorOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

ResendFactorOperation::ResendFactorOperation(const std::string& token, const std::string& factor)
    : request_(HTTPMethod::post(), ssoAddress("/v1/api/my/factors/" + pathSegment(factor) + "/challenge"),
               {HTTPHeader::jwt(token)}, {}, HTTPBody::none()) {}

}  // namespace TevoKit
