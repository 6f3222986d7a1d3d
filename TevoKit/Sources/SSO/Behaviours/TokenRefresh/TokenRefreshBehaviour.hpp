#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshOutcome.hpp"

namespace TevoKit {

class OrvaneAuthentication;

// Keeps the session's token fresh around the requests of the host's other clients: a request waits while a
// renewal is due or runs, and a call whose answer waited for a renewal (or was refused with a token renewed
// since) is made again after 1 ms, at most maxRetryCount times per call. At the bound, or when a call is
// refused again after its renewal, refreshFailure is called and the answer passed on. Place it before the behaviours
// that sign requests with the session's token, and never in the session's own chain (its heartbeat would wait for
// itself).
//
//   APIClient::create(http, {TokenRefreshBehaviour::create(session, 2, onFailure), JWTSigningBehaviour::create(...)});
class TEVOKIT_API TokenRefreshBehaviour final : public APIBehaviour,
                                                public std::enable_shared_from_this<TokenRefreshBehaviour> {
public:
    // Keeps the session alive.
    static std::shared_ptr<TokenRefreshBehaviour> create(std::shared_ptr<OrvaneAuthentication> authentication,
                                                         std::int64_t maxRetryCount,
                                                         std::function<void()> refreshFailure);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;
    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    TokenRefreshBehaviour(std::shared_ptr<OrvaneAuthentication> authentication, std::int64_t maxRetryCount,
                          std::function<void()> refreshFailure)
        : authentication_(std::move(authentication)),
          refreshFailure_(std::move(refreshFailure)),
          maxRetryCount_(maxRetryCount) {}

    using CallID = std::weak_ptr<const void>;  // AnyAPIOperation::identity()

    // Whether the call is made again; counts the retry.
    bool retries(const CallID& call, TokenRefreshOutcome outcome);

    const std::shared_ptr<OrvaneAuthentication> authentication_;
    const std::function<void()> refreshFailure_;
    const std::int64_t maxRetryCount_;
    // Answers of concurrent calls may come on several threads.
    Base::Mutex mutex_;
    std::map<CallID, std::int64_t, std::owner_less<>> retryCounts_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace TevoKit
