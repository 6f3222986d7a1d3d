#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// The heartbeat that renews a signed-in token: POST "/v1/api/token/heartbeat" with the current token's compact
// text and {"infotoken": true}. The answer is the renewed token record; its code is not looked at. Run by the
// sign-in session, not by hosts.
class TEVOKIT_API TokenRefreshOperation final : public APIOperationBase {
public:
    using Response = SSOToken;
    static constexpr const char* path = "/v1/api/token/heartbeat";

    explicit TokenRefreshOperation(const std::string& token);

    // A new request at each call: a request's body can be read only once.
    HTTPRequest createRequest() const;

private:
    std::string token_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TokenRefreshOperation, "TokenRefreshOperation");
