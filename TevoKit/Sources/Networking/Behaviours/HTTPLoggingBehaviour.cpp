/*
 * Writes log entries once a call has completed: the exchange itself first, then a warning if no
 * response came, then the result. Only the exchange depends on the logger accepting the info
 * level.
 */
#include "TevoKit/Sources/Networking/Behaviours/HTTPLoggingBehaviour.hpp"

#include "TevoKit/Sources/Networking/Logging/HTTPLogValue.hpp"

namespace TevoKit {

namespace {

// Shared by the log calls below, as they all report from the same hook.
constexpr StaticString completedHook = "apiClient(_:operationCompleted:request:response:result:)";

}  // namespace

std::shared_ptr<HTTPLoggingBehaviour> HTTPLoggingBehaviour::create(Config config, std::shared_ptr<Logger> logger) {
    return std::shared_ptr<HTTPLoggingBehaviour>(new HTTPLoggingBehaviour(std::move(config), std::move(logger)));
}

void HTTPLoggingBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                              const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                                              const AnyAPIResult& result) {
    using Value = Logger::Message::Value;
    // The exchange is rendered only for a logger that writes its entries.
    if (logger_->accepts(Logger::Level::info())) {
        // Worked out per call, because the operation can change what may be shown.
        const auto config = config_.updateFrom(operation);
        TEVOKIT_LOG(logger_, network, info, completedHook, logValue(request, config.request));
        if (response) {
            TEVOKIT_LOG(logger_, network, info, completedHook, logValue(*response, request, config.response));
        }
    }
    // Stands outside the level check, so a logger that refuses info entries is still handed the
    // warning.
    if (!response) {
        TEVOKIT_LOG(logger_, network, warning, completedHook, "No Response received for {}", logValue(request.url));
    }
    const auto& level = result.isSuccess() ? Logger::Level::info() : Logger::Level::error();
    TEVOKIT_LOG_WITH(logger_, Logger::Message::network, level, completedHook, "Operation Result: {}",
                     Value::private_(result.description()));
}

}  // namespace TevoKit
