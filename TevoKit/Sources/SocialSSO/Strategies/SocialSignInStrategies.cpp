#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialTokenOperations.hpp"

namespace TevoKit {

SignInStrategy SignInStrategy::apple(std::string token, std::optional<std::string> migrationToken) {
    return operationStrategy<SignInStrategy>(AppleTokenOperation(std::move(token), std::move(migrationToken)));
}

SignInStrategy SignInStrategy::facebook(std::string token, std::optional<std::string> migrationToken) {
    return operationStrategy<SignInStrategy>(FacebookTokenOperation(std::move(token), std::move(migrationToken)));
}

SignInStrategy SignInStrategy::google(std::string token, std::optional<std::string> migrationToken) {
    return operationStrategy<SignInStrategy>(GoogleTokenOperation(std::move(token), std::move(migrationToken)));
}

}  // namespace TevoKit
