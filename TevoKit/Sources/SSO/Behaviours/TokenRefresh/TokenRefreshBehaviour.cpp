#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshBehaviour.hpp"

#include "Platform/Dispatch/DispatchTimeInterval.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {
namespace {

std::string urlText(const HTTPRequest& request) {
    try {
        return makeURL(request).absoluteString();
    } catch (const Base::Error&) {
        return request.url.absoluteString();
    }
}

}  // namespace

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
                                              const HTTPRequest& request, ResponseResult response, ResponseNext next) {
    auto url = urlText(request);
    authentication_->refreshTokenIfRequired(
        operation, response, [weak = weak_from_this(), url, response, next](bool refreshed) {
            auto self = weak.lock();
            if (!self) return;
            if (self->retries(url, refreshed)) {
                next(ResponseResult::retry(Dispatch::DispatchTimeInterval::milliseconds(1)));
            } else {
                next(response);
            }
        });
}

bool TokenRefreshBehaviour::retries(const std::string& url, bool refreshed) {
    bool atBound = false;
    {
        Base::MutexLock lock(mutex_);
        auto found = retryCountMap_.find(url);
        std::int64_t count = found == retryCountMap_.end() ? 0 : found->second;
        if (refreshed && count < maxRetryCount_) {
            retryCountMap_[url] = count + 1;
            return true;
        }
        atBound = refreshed;
        retryCountMap_.erase(url);
    }
    if (atBound && refreshFailure_) refreshFailure_();
    return false;
}

}  // namespace TevoKit
