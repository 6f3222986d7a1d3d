#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"

#include "TevoKit/Sources/SSO/Operations/TACTokenOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"

namespace TevoKit {

SignInStrategy SignInStrategy::username(std::string username, std::string password) {
    return operationStrategy<SignInStrategy>(TokenOperation(std::move(username), std::move(password)));
}

SignInStrategy SignInStrategy::username(std::string username, std::string password, std::string appId) {
    return operationStrategy<SignInStrategy>(
        TACTokenOperation(std::move(username), std::move(password), std::move(appId)));
}

}  // namespace TevoKit
