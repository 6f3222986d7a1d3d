#include "testing/RecordingBehaviour.hpp"

namespace Testing {

void HookJournal::record(std::string entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<std::string> HookJournal::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::shared_ptr<RecordingBehaviour> RecordingBehaviour::create(std::string name, std::shared_ptr<HookJournal> journal) {
    return std::shared_ptr<RecordingBehaviour>(new RecordingBehaviour(std::move(name), std::move(journal)));
}

RecordingBehaviour::Received RecordingBehaviour::retryingFirst(Dispatch::DispatchTimeInterval delay) {
    return [delay, answered = std::make_shared<std::atomic<int>>(0)](ResponseResult response) {
        return ++*answered == 1 ? ResponseResult::retry(delay) : response;
    };
}

void RecordingBehaviour::note(const char* hook, const TevoKit::AnyAPIOperation& operation) {
    journal_->record(name_ + " " + hook + " " + std::string(operation.typeName()));
}

void RecordingBehaviour::releaseWillBegin() {
    std::function<void()> held;
    {
        std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    if (held) held();
}

std::vector<RecordingBehaviour::RequestResult> RecordingBehaviour::willBeginInputs() const {
    std::lock_guard lock(mutex_);
    return willBeginInputs_;
}

std::vector<RecordingBehaviour::ResponseResult> RecordingBehaviour::receivedInputs() const {
    std::lock_guard lock(mutex_);
    return receivedInputs_;
}

std::vector<Core::Cancellable> RecordingBehaviour::didBeginCancellables() const {
    std::lock_guard lock(mutex_);
    return didBeginCancellables_;
}

std::vector<RecordingBehaviour::Completion> RecordingBehaviour::completions() const {
    std::lock_guard lock(mutex_);
    return completions_;
}

void RecordingBehaviour::operationWillBegin(const std::shared_ptr<TevoKit::APIClient>&,
                                            const TevoKit::AnyAPIOperation& operation, RequestResult request,
                                            RequestNext next) {
    note("willBegin", operation);
    auto handedOn = willBegin ? willBegin(request) : request;
    {
        std::lock_guard lock(mutex_);
        willBeginInputs_.push_back(request);
        if (holdsWillBegin) {
            held_ = [next = std::move(next), handedOn] { next(handedOn); };
            return;
        }
    }
    next(std::move(handedOn));
}

void RecordingBehaviour::operationDidBegin(const std::shared_ptr<TevoKit::APIClient>&,
                                           const TevoKit::AnyAPIOperation& operation, const TevoKit::HTTPRequest&,
                                           const Core::Cancellable& cancellable) {
    note("didBegin", operation);
    std::lock_guard lock(mutex_);
    didBeginCancellables_.push_back(cancellable);
}

void RecordingBehaviour::operationReceived(const std::shared_ptr<TevoKit::APIClient>&,
                                           const TevoKit::AnyAPIOperation& operation, const TevoKit::HTTPRequest&,
                                           ResponseResult response, ResponseNext next) {
    note("received", operation);
    {
        std::lock_guard lock(mutex_);
        receivedInputs_.push_back(response);
    }
    next(received ? received(std::move(response)) : std::move(response));
}

void RecordingBehaviour::operationCompleted(const std::shared_ptr<TevoKit::APIClient>&,
                                            const TevoKit::AnyAPIOperation& operation,
                                            const TevoKit::HTTPRequest& request,
                                            const std::optional<TevoKit::HTTPResponse>& response,
                                            const TevoKit::AnyAPIResult& result) {
    note("completed", operation);
    std::lock_guard lock(mutex_);
    completions_.push_back({request, response, result});
}

}  // namespace Testing
