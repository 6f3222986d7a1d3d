#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveProtectedOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// Creates an account: POST "/v1/api/idp/user/create" with the e-mail address, the username and the password.
// The service answers with the new account's token in two cookies, "auth_idp" (the compact JWT) and "info_idp"
// (the info token).
class TEVOKIT_API ShopperCreateOperation final : public APIOperationBase {
public:
    using Response = SSOToken;

    ShopperCreateOperation(std::string email, std::string username, std::string password)
        : request_{std::move(email), std::move(username), std::move(password)} {}

    // A new request at each call, its JSON body made with a fresh default encoder.
    HTTPRequest createRequest() const;
    // The token from the first cookie of each name; the body is not read. OrvaneAuthentication::Error::invalidData
    // when either cookie is missing; a cookie value the token model refuses fails with its decoding error.
    SSOToken handleResponse(const HTTPResponse& response) const;

private:
    struct Request {
        std::string create_email;
        std::string create_username;
        std::string create_password;
        CODABLE(Request, create_email, create_username, create_password)
    };
    Request request_;
};

// Creates an account for a host that has its own application identifier: POST
// "/v1/api/idp/native/<appId>/user/create", the identifier and an optional market also in the body. Its
// requests are protected.
class TEVOKIT_API ProtectedShopperCreateOperation final : public APIOperationBase,
                                                          public VazeveRezuveProtectedOperation {
public:
    using Response = SSOToken;

    ProtectedShopperCreateOperation(std::string email, std::string username, std::string password, std::string appId,
                                    std::optional<std::string> marketId = std::nullopt)
        : request_{std::move(email), std::move(username), std::move(password), std::move(appId), std::move(marketId)} {}

    // A new request at each call; the identifier goes into the path as one percent-encoded segment (unchanged
    // when made of letters, digits, "-", "_" and "."); an absent market is left out of the body.
    HTTPRequest createRequest() const;
    // As ShopperCreateOperation's.
    SSOToken handleResponse(const HTTPResponse& response) const;

private:
    struct Request {
        std::string create_email;
        std::string create_username;
        std::string create_password;
        std::string appId;
        std::optional<std::string> market_id;
        CODABLE(Request, create_email, create_username, create_password, appId, market_id)
    };
    Request request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::ShopperCreateOperation, "ShopperCreateOperation");
BASE_TYPE_NAME(TevoKit::ProtectedShopperCreateOperation, "ProtectedShopperCreateOperation");
