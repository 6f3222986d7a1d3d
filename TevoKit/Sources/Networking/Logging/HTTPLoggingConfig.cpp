/*
 * Merges what an operation allows for its own calls into a logging configuration, request and
 * response apart. The result is a new object, so the configuration shared by other operations
 * stays as it was.
 */
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/Networking/Operations/LoggableOperation.hpp"

namespace TevoKit {

namespace {

HTTPLoggingConfig::Allowed widened(HTTPLoggingConfig::Allowed side, const HTTPLoggingConfig::Allowed& extra) {
    side.allowedHeaders.insert(extra.allowedHeaders.begin(), extra.allowedHeaders.end());
    side.allowedKeyPaths.insert(extra.allowedKeyPaths.begin(), extra.allowedKeyPaths.end());
    // Replaces where the two sets above merge: a public side with a private operation ends up
    // private, so an operation can narrow this as well as widen it.
    side.bodyLogging = extra.bodyLogging;
    return side;
}

}  // namespace

HTTPLoggingConfig HTTPLoggingConfig::updateFrom(const AnyAPIOperation& operation) const {
    const auto* loggable = operation.as<LoggableOperation>();
    if (!loggable) return *this;
    return HTTPLoggingConfig(widened(request, loggable->requestLogging()),
                             widened(response, loggable->responseLogging()));
}

}  // namespace TevoKit
