#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialOperation.hpp"

namespace TevoKit {

// Signs in with an identity provider's token. The service answers {"id", "type", "code", "message", "data":
// {"token", "infotoken"?}}, read as a token status: code 1 needs a valid JWT and the info token, 2 and 3 ask
// for a second factor and 4 for a contact verification, with "token" as the partial token; any failure is
// OrvaneAuthentication::Error::invalidData.

// POST "/v1/api/idp/social_login/apple/token" with the token under "id_token".
class TEVOKIT_API AppleTokenOperation final : public SocialOperation<SSOTokenStatus> {
public:
    explicit AppleTokenOperation(std::string token, std::optional<std::string> migrationToken = std::nullopt);
};

// POST "/v1/api/idp/social_login/facebook/token" with the token under "access_token".
class TEVOKIT_API FacebookTokenOperation final : public SocialOperation<SSOTokenStatus> {
public:
    explicit FacebookTokenOperation(std::string token, std::optional<std::string> migrationToken = std::nullopt);
};

// POST "/v1/api/idp/social_login/google-ios/token" with the token under "id_token".
class TEVOKIT_API GoogleTokenOperation final : public SocialOperation<SSOTokenStatus> {
public:
    explicit GoogleTokenOperation(std::string token, std::optional<std::string> migrationToken = std::nullopt);
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::AppleTokenOperation, "AppleTokenOperation");
BASE_TYPE_NAME(TevoKit::FacebookTokenOperation, "FacebookTokenOperation");
BASE_TYPE_NAME(TevoKit::GoogleTokenOperation, "GoogleTokenOperation");
