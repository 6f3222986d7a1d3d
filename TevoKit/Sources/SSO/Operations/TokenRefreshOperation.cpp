#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"

#include <map>

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

TokenRefreshOperation::TokenRefreshOperation(const std::string& token) : token_(token) {}

HTTPRequest TokenRefreshOperation::createRequest() const {
    return HTTPRequest(HTTPMethod::post(), ssoAddress(path), {HTTPHeader::jwt(token_)}, {},
                       HTTPBody::json(std::map<std::string, bool>{{"infotoken", true}}));
}

}  // namespace TevoKit
