#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialCreateOperations.hpp"

namespace TevoKit {

SignUpStrategy SignUpStrategy::apple(Apple arguments) {
    return operationStrategy<SignUpStrategy>(
        AppleCreateOperation(std::move(arguments.token), std::move(arguments.email), arguments.firstName,
                             arguments.lastName, std::move(arguments.marketId), std::move(arguments.migrationToken)));
}

SignUpStrategy SignUpStrategy::facebook(Social arguments) {
    return operationStrategy<SignUpStrategy>(
        FacebookCreateOperation(std::move(arguments.token), std::move(arguments.email), std::move(arguments.marketId),
                                std::move(arguments.migrationToken)));
}

SignUpStrategy SignUpStrategy::google(Social arguments) {
    return operationStrategy<SignUpStrategy>(
        GoogleCreateOperation(std::move(arguments.token), std::move(arguments.email), std::move(arguments.marketId),
                              std::move(arguments.migrationToken)));
}

}  // namespace TevoKit
