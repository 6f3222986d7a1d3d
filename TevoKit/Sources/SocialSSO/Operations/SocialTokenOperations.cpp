#include "TevoKit/Sources/SocialSSO/Operations/SocialTokenOperations.hpp"

namespace TevoKit {

AppleTokenOperation::AppleTokenOperation(std::string token, std::optional<std::string> migrationToken)
    : SocialOperation("/v1/api/idp/social_login/apple/token", {"id_token", std::move(token), std::nullopt, std::nullopt,
                                                               std::nullopt, std::move(migrationToken)}) {}

FacebookTokenOperation::FacebookTokenOperation(std::string token, std::optional<std::string> migrationToken)
    : SocialOperation(
          "/v1/api/idp/social_login/facebook/token",
          {"access_token", std::move(token), std::nullopt, std::nullopt, std::nullopt, std::move(migrationToken)}) {}

GoogleTokenOperation::GoogleTokenOperation(std::string token, std::optional<std::string> migrationToken)
    : SocialOperation(
          "/v1/api/idp/social_login/google-ios/token",
          {"id_token", std::move(token), std::nullopt, std::nullopt, std::nullopt, std::move(migrationToken)}) {}

}  // namespace TevoKit
