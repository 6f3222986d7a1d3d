#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"

#include "TevoKit/Sources/SSO/Operations/ShopperCreateOperation.hpp"
#include "TevoKit/Sources/SSO/Strategies/StrategyRun.hpp"

namespace TevoKit {

SignUpStrategy SignUpStrategy::email(std::string email, std::string username, std::string password, std::string appId,
                                     std::optional<std::string> marketId) {
    return operationStrategy<SignUpStrategy>(ProtectedShopperCreateOperation(
        std::move(email), std::move(username), std::move(password), std::move(appId), std::move(marketId)));
}

}  // namespace TevoKit
