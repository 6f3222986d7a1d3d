#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// Submits a second factor's code, or with the kind "k_tac" a contact verification's code: POST "/v1/api/token"
// with the partial token in the body, not in a header. The answer is the token record itself.
class TEVOKIT_API Token2FactorOperation final : public APIOperationBase {
public:
    using Response = SSOToken;

    // `type` is the factor kind's text.
    Token2FactorOperation(std::string token, std::string type, std::string value)
        : request_{std::move(token), std::move(type), std::move(value)} {}

    // A new request at each call, its JSON body made with a fresh default encoder.
    HTTPRequest createRequest() const;

private:
    struct Request {
        std::string token;
        std::string factor;
        std::string value;
        bool infotoken = true;
        CODABLE(Request, token, factor, value, infotoken)
    };
    Request request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::Token2FactorOperation, "Token2FactorOperation");
