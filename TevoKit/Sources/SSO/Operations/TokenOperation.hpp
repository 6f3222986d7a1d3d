#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

namespace TevoKit {

// Signs in with a username and a password: POST "/v1/api/token" with both, unchanged, and the two flags.
class TEVOKIT_API TokenOperation final : public APIOperationBase {
public:
    using Response = SSOTokenStatus;

    TokenOperation(std::string username, std::string password) : request_{std::move(username), std::move(password)} {}

    // A new request at each call, its JSON body made with a fresh default encoder.
    HTTPRequest createRequest() const;

private:
    struct Request {
        std::string username;
        std::string password;
        bool infotoken = true;
        bool per = true;
        CODABLE(Request, username, password, infotoken, per)
    };
    Request request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TokenOperation, "TokenOperation");
