#pragma once

#include <memory>

#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

class TokenRefreshCoordinator;

// Shows every answer of the sign-in session's own client, that is of the identity service, to the session's
// coordinator, whose clock difference comes from them alone. Answers pass unchanged.
class ServiceClockBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<ServiceClockBehaviour> create(std::shared_ptr<TokenRefreshCoordinator> coordinator);

    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    explicit ServiceClockBehaviour(std::shared_ptr<TokenRefreshCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}

    const std::shared_ptr<TokenRefreshCoordinator> coordinator_;
};

}  // namespace TevoKit
