#include "TevoKit/Sources/Networking/Behaviours/RetryBehaviour.hpp"

namespace TevoKit {

RetryBehaviour::RetryBehaviour()
    : queue_(Dispatch::DispatchQueue::create(
          "retryBehavior.queue", Dispatch::DispatchQoS::unspecified(),
          Dispatch::DispatchQueue::global(Dispatch::DispatchQoS::QoSClass::default_))) {}

std::shared_ptr<RetryBehaviour> RetryBehaviour::create() {
    return std::shared_ptr<RetryBehaviour>(new RetryBehaviour());
}

std::int64_t RetryBehaviour::countRetry(const RetryableOperation& operation) {
    return queue_->sync([&] { return ++state_[operation.retryKey()]; });
}

void RetryBehaviour::clear(const RetryableOperation& operation) {
    queue_->sync([&] { state_.erase(operation.retryKey()); });
}

void RetryBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                       const HTTPRequest&, ResponseResult response, ResponseNext next) {
    const auto* retryable = operation.as<RetryableOperation>();
    if (!retryable) return next(std::move(response));
    if (!response.isSuccess()) {
        clear(*retryable);
        return next(std::move(response));
    }
    std::optional<Retry> retry;
    try {
        retry = retryable->retry(*response.value());
    } catch (...) {
        clear(*retryable);
        return next(ResponseResult::failure(Base::AnyError::current()));
    }
    if (retry && countRetry(*retryable) < retryable->timeout().count()) {
        return next(ResponseResult::retry(retry->delay));
    }
    clear(*retryable);
    next(std::move(response));
}

}  // namespace TevoKit
