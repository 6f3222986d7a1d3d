#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchTimeInterval.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace Testing {

// The hooks that behaviours saw, across behaviours and threads, as "<behaviour> <hook> <operation type>".
class HookJournal {
public:
    void record(std::string entry);
    std::vector<std::string> entries() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

// A behaviour that writes every hook into a journal and keeps what it was given. It passes values on
// unchanged unless the test scripts a change, and may hold its will-begin continuation for the test to call.
//
//   auto journal = std::make_shared<Testing::HookJournal>();
//   auto first = Testing::RecordingBehaviour::create("A", journal);
//   first->received = Testing::RecordingBehaviour::retryingFirst(Dispatch::DispatchTimeInterval::seconds(1));
class RecordingBehaviour final : public TevoKit::APIBehaviour {
public:
    using WillBegin = std::function<RequestResult(RequestResult)>;
    using Received = std::function<ResponseResult(ResponseResult)>;

    // What the completed hook was given.
    struct Completion {
        TevoKit::HTTPRequest request;
        std::optional<TevoKit::HTTPResponse> response;
        TevoKit::AnyAPIResult result;
    };

    static std::shared_ptr<RecordingBehaviour> create(std::string name, std::shared_ptr<HookJournal> journal);
    // A received script that answers the first response with a retry after the delay and passes the later ones.
    static Received retryingFirst(Dispatch::DispatchTimeInterval delay);

    // Scripted changes, set before the calls start; unset, values pass unchanged.
    WillBegin willBegin;
    Received received;
    // Will-begin keeps its continuation instead of calling it, to be called through releaseWillBegin().
    bool holdsWillBegin = false;
    void releaseWillBegin();

    std::vector<RequestResult> willBeginInputs() const;
    std::vector<ResponseResult> receivedInputs() const;
    std::vector<Core::Cancellable> didBeginCancellables() const;
    std::vector<Completion> completions() const;

    void operationWillBegin(const std::shared_ptr<TevoKit::APIClient>& client,
                            const TevoKit::AnyAPIOperation& operation, RequestResult request,
                            RequestNext next) override;
    void operationDidBegin(const std::shared_ptr<TevoKit::APIClient>& client, const TevoKit::AnyAPIOperation& operation,
                           const TevoKit::HTTPRequest& request, const Core::Cancellable& cancellable) override;
    void operationReceived(const std::shared_ptr<TevoKit::APIClient>& client, const TevoKit::AnyAPIOperation& operation,
                           const TevoKit::HTTPRequest& request, ResponseResult response, ResponseNext next) override;
    void operationCompleted(const std::shared_ptr<TevoKit::APIClient>& client,
                            const TevoKit::AnyAPIOperation& operation, const TevoKit::HTTPRequest& request,
                            const std::optional<TevoKit::HTTPResponse>& response,
                            const TevoKit::AnyAPIResult& result) override;

private:
    RecordingBehaviour(std::string name, std::shared_ptr<HookJournal> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}
    void note(const char* hook, const TevoKit::AnyAPIOperation& operation);

    const std::string name_;
    const std::shared_ptr<HookJournal> journal_;
    mutable std::mutex mutex_;
    std::vector<RequestResult> willBeginInputs_;
    std::vector<ResponseResult> receivedInputs_;
    std::vector<Core::Cancellable> didBeginCancellables_;
    std::vector<Completion> completions_;
    std::function<void()> held_;
};

}  // namespace Testing
