/*
 * Shows each successful answer to the coordinator, then hands the result on. A failure holds no
 * response to show and is just handed on.
 */
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/ServiceClockBehaviour.hpp"

#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshCoordinator.hpp"

namespace TevoKit {

std::shared_ptr<ServiceClockBehaviour> ServiceClockBehaviour::create(
    std::shared_ptr<TokenRefreshCoordinator> coordinator) {
    return std::shared_ptr<ServiceClockBehaviour>(new ServiceClockBehaviour(std::move(coordinator)));
}

void ServiceClockBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                              const HTTPRequest&, ResponseResult response, ResponseNext next) {
    // Has to precede the move below, because received points into response.
    if (const auto* received = response.value()) coordinator_->serviceAnswered(*received);
    next(std::move(response));
}

}  // namespace TevoKit
