/*
 * Hands a call's request, and later its answer, to the authentication object. For an answer that
 * object reports an outcome, which decides between sending the call again and passing the answer
 * on. Retries are counted per call identity in a map guarded by mutex_, and a call's entry goes
 * once it stops retrying.
 */
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshBehaviour.hpp"

#include "Platform/Dispatch/DispatchTimeInterval.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {
std::shared_ptr<TokenRefreshBehaviour> TokenRefreshBehaviour::create(
    std::shared_ptr<OrvaneAuthentication> authentication, std::int64_t maxRetryCount,
    std::function<void()> refreshFailure) {
    return std::shared_ptr<TokenRefreshBehaviour>(
        new TokenRefreshBehaviour(std::move(authentication), maxRetryCount, std::move(refreshFailure)));
}

void TokenRefreshBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                               RequestResult request, RequestNext next) {
    authentication_->refreshTokenIfRequired(operation, std::move(request), std::move(next));
}

void TokenRefreshBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                              const HTTPRequest&, ResponseResult response, ResponseNext next) {
    // The callback may run after this method has returned, so it holds its own copies of response
    // and next, and only a weak reference to the behaviour.
    authentication_->refreshTokenIfRequired(
        operation, response,
        [weak = weak_from_this(), call = operation.identity(), response, next](TokenRefreshOutcome outcome) {
            auto self = weak.lock();
            if (!self) return;
            if (self->retries(call, outcome)) {
                next(ResponseResult::retry(Dispatch::DispatchTimeInterval::milliseconds(1)));
            } else {
                next(response);
            }
        });
}

bool TokenRefreshBehaviour::retries(const CallID& call, TokenRefreshOutcome outcome) {
    bool failed = false;
    {
        Base::MutexLock lock(mutex_);
        auto found = retryCounts_.find(call);
        std::int64_t count = found == retryCounts_.end() ? 0 : found->second;
        // With maxRetryCount_ at 2, counts 0 and 1 allow a retry and become 1 and 2; a third retry
        // outcome finds 2, is refused and counts as a failure.
        if (outcome == TokenRefreshOutcome::retry && count < maxRetryCount_) {
            // Calls whose retried request failed to build never answer; they are forgotten here.
            std::erase_if(retryCounts_, [](const auto& entry) { return entry.first.expired(); });
            retryCounts_[call] = count + 1;
            return true;
        }
        failed = outcome != TokenRefreshOutcome::passOn;
        // Another answer under the same identity would start again from zero.
        retryCounts_.erase(call);
    }
    // Runs after the lock is released, so the handler does not hold up other calls or block on
    // mutex_ if it leads back here. It also runs before the caller passes the answer on.
    if (failed && refreshFailure_) refreshFailure_();
    return false;
}

}  // namespace TevoKit
