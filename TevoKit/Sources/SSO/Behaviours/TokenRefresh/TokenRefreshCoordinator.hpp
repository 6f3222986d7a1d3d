#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshOutcome.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshStrategy.hpp"

namespace TevoKit {

class OrvaneAuthentication;

// The gate around the requests of the host's clients that use TokenRefreshBehaviour: it starts the session's
// heartbeat when the token is due (by the strategy, with the device time corrected by the identity service's
// clock) or an answer is 401 or 403, and holds what arrives meanwhile until the heartbeat has reported.
// A call (all attempts of one operation) causes and waits for at most one renewal; after a failed renewal
// no new one starts for a back-off of 5 s, doubling up to 5 min, that a successful renewal resets. Decisions
// are made under its mutex; what they release runs after the mutex is let go, in order. Exported for tests.
class TEVOKIT_API TokenRefreshCoordinator : public std::enable_shared_from_this<TokenRefreshCoordinator> {
public:
    using DateFactory = std::function<Foundation::Date()>;
    using Outcome = TokenRefreshOutcome;

    static constexpr double firstBackOff = 5;
    static constexpr double longestBackOff = 300;
    // A token the session received this recently (device time, in seconds) is never due by the strategy.
    static constexpr double freshTokenAge = 60;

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
    // Calls complete once with what becomes of the answer.
    void refreshTokenIfRequired(const AnyAPIOperation& operation, const APIBehaviour::ResponseResult& response,
                                std::function<void(Outcome)> complete);

    // An answer of the identity service itself (the session's own client): its Date header sets the clock
    // difference. Answers of other services never do.
    void serviceAnswered(const HTTPResponse& response);
    // The session has just received this token from the service.
    void tokenReceived(const SSOToken& token);

    // Device time minus service time, in seconds, as last measured.
    double timeDelta() const;

private:
    using Action = std::function<void()>;
    using CallID = std::weak_ptr<const void>;  // AnyAPIOperation::identity()
    // What is known of one call across its attempts; dropped when its answer goes on.
    struct Call {
        std::uint64_t releasedAfter = 0;  // successful renewals ended when its request went out
        bool renewed = false;             // it caused or waited for a renewal
    };
    struct Renewal {
        std::vector<Action> actions;
        std::vector<CallID> heldRequests;
    };

    TokenRefreshCoordinator(std::shared_ptr<Logger> logger, DateFactory dateFactory, TokenRefreshStrategy strategy)
        : strategy_(std::move(strategy)), logger_(std::move(logger)), dateFactory_(std::move(dateFactory)) {}

    std::optional<SSOToken> signedInToken() const ORVANE_REQUIRES(mutex_);
    bool isHeartbeatRequired(const HTTPResponse* response) ORVANE_REQUIRES(mutex_);
    // A renewal starts with that action waiting for it.
    void startRefreshing(Action waiting) ORVANE_REQUIRES(mutex_);
    void sendHeartbeat();
    // Calls gone without an answer (their request failed to build) are forgotten.
    void purgeCalls() ORVANE_REQUIRES(mutex_);
    void flush(bool succeeded);

    const TokenRefreshStrategy strategy_;
    const std::shared_ptr<Logger> logger_;
    const DateFactory dateFactory_;
    std::shared_ptr<Foundation::NSObject> timeObserver_;

    mutable Base::Mutex mutex_;
    std::weak_ptr<OrvaneAuthentication> authentication_ ORVANE_GUARDED_BY(mutex_);
    std::optional<Renewal> waiting_ ORVANE_GUARDED_BY(mutex_);  // present while refreshing
    double timeDelta_ ORVANE_GUARDED_BY(mutex_) = 0;
    std::map<CallID, Call, std::owner_less<>> calls_ ORVANE_GUARDED_BY(mutex_);
    std::size_t purgeAt_ ORVANE_GUARDED_BY(mutex_) = 64;    // calls kept before those gone are dropped
    std::uint64_t renewals_ ORVANE_GUARDED_BY(mutex_) = 0;  // successful ones
    double backOff_ ORVANE_GUARDED_BY(mutex_) = 0;          // 0 after a success
    std::optional<Dispatch::DispatchTime> quietUntil_ ORVANE_GUARDED_BY(mutex_);
    std::optional<std::pair<std::string, Foundation::Date>> freshToken_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace TevoKit
