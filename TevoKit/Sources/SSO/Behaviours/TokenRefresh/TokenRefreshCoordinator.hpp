#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshStrategy.hpp"

namespace TevoKit {

class OrvaneAuthentication;

// The gate around the requests of the host's clients that use TokenRefreshBehaviour: it starts the session's
// heartbeat when the token is due (by the strategy, with the device time corrected by the service's clock)
// or an answer is 401 or 403, and holds what arrives meanwhile until the heartbeat has reported. Decisions
// are made under its mutex; what they release runs after the mutex is let go, in order. Exported for tests.
class TEVOKIT_API TokenRefreshCoordinator : public std::enable_shared_from_this<TokenRefreshCoordinator> {
public:
    using DateFactory = std::function<Foundation::Date()>;

    static std::shared_ptr<TokenRefreshCoordinator> create(std::shared_ptr<Logger> logger, DateFactory dateFactory,
                                                           TokenRefreshStrategy strategy);
    ~TokenRefreshCoordinator();
    TokenRefreshCoordinator(const TokenRefreshCoordinator&) = delete;
    TokenRefreshCoordinator& operator=(const TokenRefreshCoordinator&) = delete;

    // The session served; not kept alive by the coordinator. Once it is gone, nobody counts as signed in.
    void attach(std::weak_ptr<OrvaneAuthentication> authentication);

    // Calls complete once with the request: on the main queue, or when the renewal it waits for has ended.
    void refreshTokenIfRequired(const AnyAPIOperation& operation, APIBehaviour::RequestResult request,
                                APIBehaviour::RequestNext complete);
    // Calls complete once: true when a renewal was made for this answer and the call is to be made again.
    void refreshTokenIfRequired(const AnyAPIOperation& operation, const APIBehaviour::ResponseResult& response,
                                std::function<void(bool refreshed)> complete);

    // Device time minus service time, in seconds, as last measured.
    double timeDelta() const;

private:
    using Action = std::function<void()>;

    TokenRefreshCoordinator(std::shared_ptr<Logger> logger, DateFactory dateFactory, TokenRefreshStrategy strategy)
        : strategy_(std::move(strategy)), logger_(std::move(logger)), dateFactory_(std::move(dateFactory)) {}

    std::optional<SSOToken> signedInToken() const ORVANE_REQUIRES(mutex_);
    bool isHeartbeatRequired(const HTTPResponse* response) ORVANE_REQUIRES(mutex_);
    // A renewal starts with that action waiting for it.
    void startRefreshing(Action waiting) ORVANE_REQUIRES(mutex_);
    void sendHeartbeat();
    void flush();

    const TokenRefreshStrategy strategy_;
    const std::shared_ptr<Logger> logger_;
    const DateFactory dateFactory_;
    std::shared_ptr<Foundation::NSObject> timeObserver_;

    mutable Base::Mutex mutex_;
    std::weak_ptr<OrvaneAuthentication> authentication_ ORVANE_GUARDED_BY(mutex_);
    std::optional<std::vector<Action>> waiting_ ORVANE_GUARDED_BY(mutex_);  // present while refreshing
    double timeDelta_ ORVANE_GUARDED_BY(mutex_) = 0;
};

}  // namespace TevoKit
