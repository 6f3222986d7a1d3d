#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

namespace TevoKit {

// Fails an answer that is still a success when it gets here with HTTPClientError for a status of 400 to
// 499 and HTTPServerError for 500 to 599; every other status, failures and retries pass. Put the
// service-error behaviours before it, so that a recognised error body wins.
//
//   HTTPStatusCodeBehaviour::create(HTTPLoggingConfig({}, {}, LogModifier::private_()))
class TEVOKIT_API HTTPStatusCodeBehaviour final : public APIBehaviour {
public:
    // The configuration the errors' log text is shown under.
    static std::shared_ptr<HTTPStatusCodeBehaviour> create(HTTPLoggingConfig config);

    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    explicit HTTPStatusCodeBehaviour(HTTPLoggingConfig config) : config_(std::move(config)) {}

    const HTTPLoggingConfig config_;
};

}  // namespace TevoKit
