#include "TevoKit/Sources/SocialSSO/Operations/SocialCreateOperations.hpp"

namespace TevoKit {
namespace {

std::optional<SocialRequest::NameComponents> nameComponents(const std::optional<std::string>& firstName,
                                                            const std::optional<std::string>& lastName) {
    if (!firstName || !lastName) return std::nullopt;
    return SocialRequest::NameComponents{*firstName, *lastName};
}

}  // namespace

AppleCreateOperation::AppleCreateOperation(std::string token, std::optional<std::string> email,
                                           const std::optional<std::string>& firstName,
                                           const std::optional<std::string>& lastName,
                                           std::optional<std::string> marketId,
                                           std::optional<std::string> migrationToken)
    : SocialOperation("/v1/api/idp/social_login/apple/account",
                      {"id_token", std::move(token), nameComponents(firstName, lastName), std::move(email),
                       std::move(marketId), std::move(migrationToken)}) {}

FacebookCreateOperation::FacebookCreateOperation(std::string token, std::optional<std::string> email,
                                                 std::optional<std::string> marketId,
                                                 std::optional<std::string> migrationToken)
    : SocialOperation("/v1/api/idp/social_login/facebook/account",
                      {"access_token", std::move(token), std::nullopt, std::move(email), std::move(marketId),
                       std::move(migrationToken)}) {}

GoogleCreateOperation::GoogleCreateOperation(std::string token, std::optional<std::string> email,
                                             std::optional<std::string> marketId,
                                             std::optional<std::string> migrationToken)
    : SocialOperation("/v1/api/idp/social_login/google-ios/account",
                      {"id_token", std::move(token), std::nullopt, std::move(email), std::move(marketId),
                       std::move(migrationToken)}) {}

}  // namespace TevoKit
