#include "TevoKit/Sources/SSO/Operations/FactorsOperation.hpp"

#include "TevoKit/Sources/Networking/JSONCoders.hpp"
#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {
namespace {

struct Container {
    std::vector<Factor> data;
    CODABLE(Container, data)
};

}  // namespace

FactorsOperation::FactorsOperation(const std::string& token)
    : request_(HTTPMethod::get(), ssoAddress("/v1/api/my/factors"), {HTTPHeader::jwt(token)}, {}, HTTPBody::none()) {}

std::vector<Factor> FactorsOperation::handleResponse(const HTTPResponse& response) const {
    return defaultHandler<Container>(response).data;
}

}  // namespace TevoKit
