#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/ShopperContact.hpp"

namespace TevoKit {

// Lists the contact methods a verification code can be sent to: GET "/v1/api/idp/my/contact", authorised by
// the partial token of a challenge.
class TEVOKIT_API ShopperContactMethodsOperation final : public APIOperationBase {
public:
    using Response = std::vector<ShopperContact>;

    explicit ShopperContactMethodsOperation(const std::string& partialToken);

    HTTPRequest createRequest() const { return request_; }
    // The contacts of {"code", "message", "data"?}: OrvaneAuthentication::Error::invalidData when the code is not
    // 1, none for a missing or null "data"; decoding errors of the envelope are passed on unchanged.
    std::vector<ShopperContact> handleResponse(const HTTPResponse& response) const;

private:
    HTTPRequest request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::ShopperContactMethodsOperation, "ShopperContactMethodsOperation");
