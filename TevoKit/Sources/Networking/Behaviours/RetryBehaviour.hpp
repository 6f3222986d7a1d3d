#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Platform/Base/AnyHashable.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/Operations/RetryableOperation.hpp"

namespace TevoKit {

// Answers a RetryableOperation's received success with a retry after the delay its retry(for:) asks for,
// until its key has counted timeout().count() such answers; that last one passes on. An answer without a
// retry, a failure (also one an earlier behaviour made), an earlier retry and an error thrown by retry(for:)
// pass on and clear the count. Put it before the status-code behaviour to retry on error statuses.
// The counts are the only shared state, each change made synchronously on the behaviour's own queue.
class TEVOKIT_API RetryBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<RetryBehaviour> create();

    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    RetryBehaviour();

    // Both run on the queue.
    std::int64_t countRetry(const RetryableOperation& operation);
    void clear(const RetryableOperation& operation);

    std::unordered_map<Base::AnyHashable, std::int64_t> state_;
    const std::shared_ptr<Dispatch::DispatchQueue> queue_;
};

}  // namespace TevoKit
