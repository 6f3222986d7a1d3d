#pragma once

#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"
#include "TevoKit/Sources/Logging/LogValueConvertible.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

namespace TevoKit {

// An answer with an error status, made by HTTPStatusCodeBehaviour: the request that was sent and the
// response. It renders as the request's log text, an empty line and the response's log text, under the
// logging configuration of the behaviour that made it; its description is that rendering's shown text, so
// what the configuration hides (and every authorization, cookie, password and token) stays hidden wherever
// the error is printed.
class TEVOKIT_API HTTPStatusError : public Base::Error, public LogValueConvertible {
public:
    const HTTPRequest& request() const { return request_; }
    const HTTPResponse& response() const { return response_; }

    LogMessageValue logValue() const override;
    std::string description() const override;

protected:
    HTTPStatusError(HTTPLoggingConfig config, HTTPRequest request, HTTPResponse response)
        : config_(std::move(config)), request_(std::move(request)), response_(std::move(response)) {}

private:
    HTTPLoggingConfig config_;
    HTTPRequest request_;
    HTTPResponse response_;
};

// A status code of 400 to 499.
class TEVOKIT_API HTTPClientError final : public HTTPStatusError {
public:
    HTTPClientError(HTTPLoggingConfig config, HTTPRequest request, HTTPResponse response)
        : HTTPStatusError(std::move(config), std::move(request), std::move(response)) {}
};

// A status code of 500 to 599.
class TEVOKIT_API HTTPServerError final : public HTTPStatusError {
public:
    HTTPServerError(HTTPLoggingConfig config, HTTPRequest request, HTTPResponse response)
        : HTTPStatusError(std::move(config), std::move(request), std::move(response)) {}
};

}  // namespace TevoKit
