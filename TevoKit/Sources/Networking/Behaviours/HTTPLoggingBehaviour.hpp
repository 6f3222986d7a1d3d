#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

namespace TevoKit {

// Logs each completed exchange on the network channel: the request (info), the response (info) or its
// absence (warning), and the result (info for a success, error for a failure; its text never shown).
// What the shown text holds is the configuration's, widened per call by a LoggableOperation. A call whose
// request cannot be built, and an attempt answered with a retry, are not logged.
//
//   auto logging = HTTPLoggingBehaviour::create(
//       HTTPLoggingBehaviour::Config({HTTPHeaderKey::contentType()}, {"user.id"}, LogModifier::private_()), logger);
class TEVOKIT_API HTTPLoggingBehaviour final : public APIBehaviour {
public:
    using Config = HTTPLoggingConfig;

    static std::shared_ptr<HTTPLoggingBehaviour> create(Config config, std::shared_ptr<Logger> logger);

    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    HTTPLoggingBehaviour(Config config, std::shared_ptr<Logger> logger)
        : config_(std::move(config)), logger_(std::move(logger)) {}

    const Config config_;
    const std::shared_ptr<Logger> logger_;
};

}  // namespace TevoKit
