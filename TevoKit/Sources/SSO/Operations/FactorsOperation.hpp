#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/Factor.hpp"

namespace TevoKit {

// Lists the account's second factors: GET "/v1/api/my/factors", authorised by the partial token.
class TEVOKIT_API FactorsOperation final : public APIOperationBase {
public:
    using Response = std::vector<Factor>;

    explicit FactorsOperation(const std::string& token);

    HTTPRequest createRequest() const { return request_; }
    // The factors of {"data": [Factor]} in the order received; "data" is required, a list may be empty.
    std::vector<Factor> handleResponse(const HTTPResponse& response) const;

private:
    HTTPRequest request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::FactorsOperation, "FactorsOperation");
