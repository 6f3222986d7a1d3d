#include "TevoKit/Sources/SSO/Operations/ShopperContactMethodsOperation.hpp"

#include <optional>

#include "TevoKit/Sources/Networking/JSONCoders.hpp"
#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {
namespace {

struct ShopperContactsResponse {
    std::int64_t code;
    std::string message;
    std::optional<std::vector<ShopperContact>> data;
    CODABLE(ShopperContactsResponse, code, message, data)
};

}  // namespace

ShopperContactMethodsOperation::ShopperContactMethodsOperation(const std::string& partialToken)
    : request_(HTTPMethod::get(), ssoAddress("/v1/api/idp/my/contact"), {HTTPHeader::jwt(partialToken)}, {},
               HTTPBody::none()) {}

std::vector<ShopperContact> ShopperContactMethodsOperation::handleResponse(const HTTPResponse& response) const {
    auto envelope = defaultHandler<ShopperContactsResponse>(response);
    if (envelope.code != 1) throw OrvaneAuthentication::Error::invalidData();
    return envelope.data.value_or(std::vector<ShopperContact>());
}

}  // namespace TevoKit
