#pragma once

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

namespace TevoKit {

// How the HTTP log and the status errors render an exchange. The full text holds everything; the shown
// text holds what the side allows: header values of allowed keys, values at allowed key paths of a JSON
// object body (the others through the side's body logging), and never a body that is not a JSON object.
// Secrets stay hidden whatever is allowed: the password of a URL, and the value of a header, JSON key or
// query item whose name holds "authorization", "cookie", "password", "secret", "token" or "jwt" (in any case).
//
//   REQUEST:
//   POST: https://sso.example/v1/api/token
//   Header: Authorization: <private>
//   Header: Content-Type: application/json
//   Body: (the JSON object, pretty-printed, "password" showing "<private>")
TEVOKIT_API LogMessageValue logValue(const HTTPRequest& request, const HTTPLoggingConfig::Allowed& config);

//   RESPONSE:
//   URL: https://sso.example/v1/api/token
//   Code: 200
//   No Headers
//   Body: <nil>
TEVOKIT_API LogMessageValue logValue(const HTTPResponse& response, const HTTPRequest& request,
                                     const HTTPLoggingConfig::Allowed& config);

// A URL's absolute text with its password and the values of secret query items hidden.
TEVOKIT_API LogMessageValue logValue(const Foundation::URL& url);

}  // namespace TevoKit
