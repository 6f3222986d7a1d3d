#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialOperation.hpp"

namespace TevoKit {

// Creates an account with an identity provider's token. The service answers {"code", "message", "data":
// {"token", "infotoken"}}, read as the token of the new account; any failure is
// OrvaneAuthentication::Error::invalidData.

// POST "/v1/api/idp/social_login/apple/account" with the token under "id_token". The name is sent only when
// both parts are given (an empty one counts as given).
class TEVOKIT_API AppleCreateOperation final : public SocialOperation<SSOToken> {
public:
    explicit AppleCreateOperation(std::string token, std::optional<std::string> email = std::nullopt,
                                  const std::optional<std::string>& firstName = std::nullopt,
                                  const std::optional<std::string>& lastName = std::nullopt,
                                  std::optional<std::string> marketId = std::nullopt,
                                  std::optional<std::string> migrationToken = std::nullopt);
};

// POST "/v1/api/idp/social_login/facebook/account" with the token under "access_token".
class TEVOKIT_API FacebookCreateOperation final : public SocialOperation<SSOToken> {
public:
    explicit FacebookCreateOperation(std::string token, std::optional<std::string> email = std::nullopt,
                                     std::optional<std::string> marketId = std::nullopt,
                                     std::optional<std::string> migrationToken = std::nullopt);
};

// POST "/v1/api/idp/social_login/google-ios/account" with the token under "id_token".
class TEVOKIT_API GoogleCreateOperation final : public SocialOperation<SSOToken> {
public:
    explicit GoogleCreateOperation(std::string token, std::optional<std::string> email = std::nullopt,
                                   std::optional<std::string> marketId = std::nullopt,
                                   std::optional<std::string> migrationToken = std::nullopt);
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::AppleCreateOperation, "AppleCreateOperation");
BASE_TYPE_NAME(TevoKit::FacebookCreateOperation, "FacebookCreateOperation");
BASE_TYPE_NAME(TevoKit::GoogleCreateOperation, "GoogleCreateOperation");
