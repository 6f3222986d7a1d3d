#pragma once

#include <string>
#include <unordered_set>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/Logging/LogModifier.hpp"

namespace TevoKit {

class AnyAPIOperation;

// What the HTTP log may show of an exchange (HTTPLoggingBehaviour::Config), per side. Everything else
// shows "<private>". Whatever it allows, an "Authorization" or cookie header value, and a password or
// token in a body or a query, are never shown (see logValue of requests and responses).
struct TEVOKIT_API HTTPLoggingConfig {
    // One side: the headers whose values show, the dotted key paths of a JSON body whose values show, and
    // how the other JSON body values show.
    struct TEVOKIT_API Allowed {
        std::unordered_set<HTTPHeaderKey> allowedHeaders;
        std::unordered_set<std::string> allowedKeyPaths;
        LogModifier bodyLogging;

        Allowed(std::unordered_set<HTTPHeaderKey> allowedHeaders, std::unordered_set<std::string> allowedKeyPaths,
                LogModifier bodyLogging)
            : allowedHeaders(std::move(allowedHeaders)),
              allowedKeyPaths(std::move(allowedKeyPaths)),
              bodyLogging(bodyLogging) {}

        bool operator==(const Allowed&) const = default;
    };

    Allowed request;
    Allowed response;

    HTTPLoggingConfig(Allowed request, Allowed response) : request(std::move(request)), response(std::move(response)) {}
    // Both sides alike.
    HTTPLoggingConfig(std::unordered_set<HTTPHeaderKey> allowedHeaders, std::unordered_set<std::string> allowedKeyPaths,
                      LogModifier bodyLogging)
        : request(std::move(allowedHeaders), std::move(allowedKeyPaths), bodyLogging), response(request) {}

    // For an operation that adopts LoggableOperation: each side widened by the operation's headers and key
    // paths and taking its body logging; any other operation gets this configuration unchanged.
    HTTPLoggingConfig updateFrom(const AnyAPIOperation& operation) const;

    bool operator==(const HTTPLoggingConfig&) const = default;
};

}  // namespace TevoKit
