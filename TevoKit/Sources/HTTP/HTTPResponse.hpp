#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/URL/HTTPURLResponse.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/URL/URLResponse.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "TevoKit/Sources/HTTP/Cookie.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"

namespace TevoKit {

// What came back for a request: status code, headers in their order (a key may repeat) and the body.
struct TEVOKIT_API HTTPResponse {
    int code;
    std::vector<HTTPHeader> headers;
    std::optional<Foundation::Data> data;

    HTTPResponse(int code, std::vector<HTTPHeader> headers, std::optional<Foundation::Data> data = std::nullopt)
        : code(code), headers(std::move(headers)), data(std::move(data)) {}
    // The status, the header lines in arrival order and the body; throws HTTPError::invalidResponse when the
    // answer is not an HTTP answer.
    static HTTPResponse create(const Foundation::URLResponse& urlResponse, std::optional<Foundation::Data> data);

    // The cookies of the valued "Set-Cookie" headers (key without regard to case), in header order.
    std::vector<Cookie> cookies() const;

    // Header lists compare in order, element by element.
    bool operator==(const HTTPResponse&) const = default;

    // "code", "headers" and, when there is a body, "data" as Base64.
    void encode(Foundation::Encoder& encoder) const;
    static HTTPResponse decode(Foundation::Decoder& decoder);
};

// The platform's HTTP answer for the response at the URL: its valued headers, in order and with their
// case, as header lines; no HTTP version; the body plays no part. Null when the platform refuses it.
TEVOKIT_API std::shared_ptr<Foundation::HTTPURLResponse> makeHTTPURLResponse(const HTTPResponse& httpResponse,
                                                                             const Foundation::URL& url);

}  // namespace TevoKit
