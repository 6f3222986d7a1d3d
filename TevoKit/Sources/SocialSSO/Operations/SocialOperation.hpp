#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"
#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

namespace TevoKit {

// The body of a social sign-in or account creation: the provider's token under the provider's key, then
// whichever optional members are present; none is ever sent as null.
struct SocialRequest {
    struct NameComponents {
        std::string firstName;
        std::string lastName;
        CODABLE(NameComponents, firstName, lastName)
    };

    std::string tokenKey;  // "id_token" or "access_token"; not itself a member
    std::string token;
    std::optional<NameComponents> name;
    std::optional<std::string> email;
    std::optional<std::string> marketid;
    std::optional<std::string> migration_token;

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(token, tokenKey);
        container.encodeIfPresent(name, "name");
        container.encodeIfPresent(email, "email");
        container.encodeIfPresent(marketid, "marketid");
        container.encodeIfPresent(migration_token, "migration_token");
    }
};

// A POST of the body to the path, with no headers, its JSON made with a fresh default encoder.
TEVOKIT_API HTTPRequest makeSocialRequest(const std::string& path, const SocialRequest& body);
// The token of an account-creation answer, rebuilt as a record of the new account; any failure is
// OrvaneAuthentication::Error::invalidData, the underlying error dropped.
TEVOKIT_API SSOToken socialAccountToken(const HTTPResponse& response);
// The token status of a social sign-in answer; any failure is OrvaneAuthentication::Error::invalidData.
TEVOKIT_API SSOTokenStatus socialTokenStatus(const HTTPResponse& response);

// What the six social operations share; each names its path and body. Response is SSOToken for an account
// creation, SSOTokenStatus for a sign-in.
template <class Result>
requires std::same_as<Result, SSOToken> || std::same_as<Result, SSOTokenStatus>
class TEVOKIT_API SocialOperation : public APIOperationBase {
public:
    using Response = Result;

    // A new request at each call.
    HTTPRequest createRequest() const { return makeSocialRequest(path_, request_); }
    Response handleResponse(const HTTPResponse& response) const {
        if constexpr (std::same_as<Response, SSOToken>) {
            return socialAccountToken(response);
        } else {
            return socialTokenStatus(response);
        }
    }

protected:
    SocialOperation(std::string path, SocialRequest request) : path_(std::move(path)), request_(std::move(request)) {}

private:
    std::string path_;
    SocialRequest request_;
};

}  // namespace TevoKit
