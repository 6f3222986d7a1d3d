#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionLoop.hpp"

namespace Foundation {

URLSessionDataTask::URLSessionDataTask(URLRequest request, CompletionHandler completionHandler,
                                       std::shared_ptr<URLSessionLoop> loop,
                                       std::shared_ptr<Dispatch::DispatchQueue> delegateQueue)
    : request_(std::move(request)),
      loop_(std::move(loop)),
      delegateQueue_(std::move(delegateQueue)),
      completionHandler_(std::move(completionHandler)) {}

URLSessionDataTask::~URLSessionDataTask() = default;

URLSessionDataTask::State URLSessionDataTask::state() const {
    Base::MutexLock lock(mutex_);
    return state_;
}

void URLSessionDataTask::resume() {
    {
        Base::MutexLock lock(mutex_);
        if (state_ != State::suspended) return;
        state_ = State::running;
    }
    // The running transfer keeps its task alive until it completes, as a session keeps its running tasks.
    auto self = sharedAs<URLSessionDataTask>();
    auto transfer = loop_->send(request_, [self](std::optional<Data> data, std::shared_ptr<URLResponse> response,
                                                 std::optional<Base::AnyError> error) {
        self->complete(std::move(data), std::move(response), std::move(error));
    });
    bool cancelledMeanwhile;
    {
        Base::MutexLock lock(mutex_);
        transfer_ = transfer;
        cancelledMeanwhile = state_ == State::canceling;
    }
    if (cancelledMeanwhile) loop_->cancel(transfer);
}

void URLSessionDataTask::cancel() {
    State before;
    std::uint64_t transfer;
    {
        Base::MutexLock lock(mutex_);
        before = state_;
        if (before == State::completed || before == State::canceling) return;
        state_ = State::canceling;
        transfer = transfer_;
    }
    if (before == State::suspended) {
        complete(std::nullopt, nullptr, URLError(URLError::Code::cancelled, request_.url()));
    } else {
        loop_->cancel(transfer);  // 0 while resume() is still handing the request over; resume() cancels then
    }
}

void URLSessionDataTask::complete(std::optional<Data> data, std::shared_ptr<URLResponse> response,
                                  std::optional<Base::AnyError> error) {
    CompletionHandler handler;
    {
        Base::MutexLock lock(mutex_);
        if (state_ == State::completed) return;
        state_ = State::completed;
        handler.swap(completionHandler_);
    }
    delegateQueue_->async([handler = std::move(handler), data = std::move(data), response = std::move(response),
                           error = std::move(error)]() mutable {
        if (handler) handler(std::move(data), std::move(response), std::move(error));
    });
}

}  // namespace Foundation
