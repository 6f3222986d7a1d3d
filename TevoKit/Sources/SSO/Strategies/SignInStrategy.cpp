#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"

#include "TevoKit/Sources/SSO/Operations/TACTokenOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"

namespace TevoKit {

SignInStrategy SignInStrategy::username(std::string username, std::string password) {
    return SignInStrategy([operation = TokenOperation(std::move(username), std::move(password))](
                              const std::shared_ptr<APIClient>& client, Completion complete) {
        return runStrategy(client, operation, std::move(complete));
    });
}

SignInStrategy SignInStrategy::username(std::string username, std::string password, std::string appId) {
    return SignInStrategy([operation = TACTokenOperation(std::move(username), std::move(password), std::move(appId))](
                              const std::shared_ptr<APIClient>& client, Completion complete) {
        return runStrategy(client, operation, std::move(complete));
    });
}

}  // namespace TevoKit
