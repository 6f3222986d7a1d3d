#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/Managers/BackgroundTaskManager.hpp"

namespace TevoKit {

// Keeps a background task, named after the request's address, open while each request is under way, so that
// a request started before the application leaves the foreground can finish. The task ends when the call
// completes, when its attempt is answered with a retry (the repeated attempt begins its own), or when the
// background time runs out, which also cancels the call. Requests are told apart by method, address,
// headers and parameters; of two equal requests under way at once, the later one's task is the one kept.
//
// It sees a retry only when the retry was answered before it in the chain: put it after the behaviours that
// may answer with one.
//
//   APIClient::create(http, {retry, BackgroundTaskBehaviour::create(BackgroundTaskManager::application())});
class TEVOKIT_API BackgroundTaskBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<BackgroundTaskBehaviour> create(std::shared_ptr<BackgroundTaskManager> manager);

    const std::shared_ptr<BackgroundTaskManager>& manager() const;

    void operationDidBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, const Core::Cancellable& cancellable) override;
    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;
    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    // The manager and the open tasks; expiry handlers hold it weakly, as they would the behaviour.
    struct State;

    explicit BackgroundTaskBehaviour(std::shared_ptr<State> state) : state_(std::move(state)) {}

    const std::shared_ptr<State> state_;
};

}  // namespace TevoKit
