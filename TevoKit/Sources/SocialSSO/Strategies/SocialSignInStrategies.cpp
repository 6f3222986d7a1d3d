#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialTokenOperations.hpp"

namespace TevoKit {
namespace {

template <class Op>
SignInStrategy socialSignIn(Op operation) {
    return SignInStrategy([operation = std::move(operation)](const std::shared_ptr<APIClient>& client,
                                                             SignInStrategy::Completion complete) {
        return runStrategy(client, operation, std::move(complete));
    });
}

}  // namespace

SignInStrategy SignInStrategy::apple(std::string token, std::optional<std::string> migrationToken) {
    return socialSignIn(AppleTokenOperation(std::move(token), std::move(migrationToken)));
}

SignInStrategy SignInStrategy::facebook(std::string token, std::optional<std::string> migrationToken) {
    return socialSignIn(FacebookTokenOperation(std::move(token), std::move(migrationToken)));
}

SignInStrategy SignInStrategy::google(std::string token, std::optional<std::string> migrationToken) {
    return socialSignIn(GoogleTokenOperation(std::move(token), std::move(migrationToken)));
}

}  // namespace TevoKit
