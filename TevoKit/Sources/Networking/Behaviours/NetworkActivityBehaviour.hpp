#pragma once

#include <memory>

#include "Core/Sources/Core/Containers/Atomic.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/Managers/NetworkActivityManager.hpp"

namespace TevoKit {

// Counts the requests under way and tells the manager, after every change, whether any is running. An
// attempt counts from its start until the call completes or the attempt is answered with a retry (the
// repeated attempt counts again). The manager is told outside the count's lock, so two hooks on different
// threads may reach it in the opposite order to their changes.
//
// It sees a retry only when the retry was answered before it in the chain: put it after the behaviours that
// may answer with one.
class TEVOKIT_API NetworkActivityBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<NetworkActivityBehaviour> create(std::shared_ptr<NetworkActivityManager> manager);

    const std::shared_ptr<NetworkActivityManager>& manager() const { return manager_; }

    void operationDidBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, const Core::Cancellable& cancellable) override;
    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;
    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    explicit NetworkActivityBehaviour(std::shared_ptr<NetworkActivityManager> manager) : manager_(std::move(manager)) {}

    void change(int by);

    const std::shared_ptr<Core::Atomic<int>> count_ = Core::Atomic<int>::create(0);
    const std::shared_ptr<NetworkActivityManager> manager_;
};

}  // namespace TevoKit
