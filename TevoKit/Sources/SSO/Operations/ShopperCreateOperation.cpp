#include "TevoKit/Sources/SSO/Operations/ShopperCreateOperation.hpp"

#include <algorithm>

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRecord.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {
namespace {

const std::string& cookieValue(const std::vector<Cookie>& cookies, const std::string& name) {
    auto cookie = std::find_if(cookies.begin(), cookies.end(), [&](const Cookie& c) { return c.key == name; });
    if (cookie == cookies.end()) throw OrvaneAuthentication::Error::invalidData();
    return cookie->value;
}

SSOToken newAccountToken(const HTTPResponse& response) {
    auto cookies = response.cookies();
    const auto& data = cookieValue(cookies, "auth_idp");
    const auto& infotoken = cookieValue(cookies, "info_idp");
    return decodeTokenRecord<SSOToken>(newAccountRecord(1, "Success", data, infotoken));
}

}  // namespace

HTTPRequest ShopperCreateOperation::createRequest() const {
    return HTTPRequest(HTTPMethod::post(), ssoAddress("/v1/api/idp/user/create"), {}, {}, HTTPBody::json(request_));
}

SSOToken ShopperCreateOperation::handleResponse(const HTTPResponse& response) const {
    return newAccountToken(response);
}

HTTPRequest ProtectedShopperCreateOperation::createRequest() const {
    auto path = "/v1/api/idp/native/" + pathSegment(request_.appId) + "/user/create";
    return HTTPRequest(HTTPMethod::post(), ssoAddress(path), {}, {}, HTTPBody::json(request_));
}

SSOToken ProtectedShopperCreateOperation::handleResponse(const HTTPResponse& response) const {
    return newAccountToken(response);
}

}  // namespace TevoKit
