#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialCreateOperations.hpp"

namespace TevoKit {
namespace {

template <class Op>
SignUpStrategy socialSignUp(Op operation) {
    return SignUpStrategy([operation = std::move(operation)](const std::shared_ptr<APIClient>& client,
                                                             SignUpStrategy::Completion complete) {
        return runStrategy(client, operation, std::move(complete));
    });
}

}  // namespace

SignUpStrategy SignUpStrategy::apple(Apple arguments) {
    return socialSignUp(AppleCreateOperation(std::move(arguments.token), std::move(arguments.email),
                                             arguments.firstName, arguments.lastName, std::move(arguments.marketId),
                                             std::move(arguments.migrationToken)));
}

SignUpStrategy SignUpStrategy::facebook(Social arguments) {
    return socialSignUp(FacebookCreateOperation(std::move(arguments.token), std::move(arguments.email),
                                                std::move(arguments.marketId), std::move(arguments.migrationToken)));
}

SignUpStrategy SignUpStrategy::google(Social arguments) {
    return socialSignUp(GoogleCreateOperation(std::move(arguments.token), std::move(arguments.email),
                                              std::move(arguments.marketId), std::move(arguments.migrationToken)));
}

}  // namespace TevoKit
