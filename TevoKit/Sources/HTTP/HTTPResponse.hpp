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

    HTTPResponse(int code, std::vector<HTTPHeader> headers, std::optional<Foundation::Data> data = std::nullopt);
    // The status, the header lines in arrival order and the body; throws HTTPError::invalidResponse when the
    // answer is not an HTTP answer.
    static HTTPResponse create(const Foundation::URLResponse& urlResponse, std::optional<Foundation::Data> data);

    // The cookies of the valued "Set-Cookie" headers (key without regard to case), in header order.
    std::vector<Cookie> cookies() const;

    // The body read as JSON (any value at the top), or null when there is none or it is not JSON. Read once
    // for a response and all its copies, as long as the body stays as it was read: the error checks, the
    // answer's decoding and the log all look at the same answer.
    std::shared_ptr<const Foundation::Value> jsonBody() const;

    // Header lists compare in order, element by element.
    bool operator==(const HTTPResponse& other) const {
        return code == other.code && headers == other.headers && data == other.data;
    }

    // "code", "headers" and, when there is a body, "data" as Base64.
    void encode(Foundation::Encoder& encoder) const;
    static HTTPResponse decode(Foundation::Decoder& decoder);

private:
    struct JSONBody;
    // Shared by the copies, so that whichever looks first reads the body for all of them.
    std::shared_ptr<JSONBody> jsonBody_;
};

// The platform's HTTP answer for the response at the URL: its valued headers, in order and with their
// case, as header lines; no HTTP version; the body plays no part. Null when the platform refuses it.
TEVOKIT_API std::shared_ptr<Foundation::HTTPURLResponse> makeHTTPURLResponse(const HTTPResponse& httpResponse,
                                                                             const Foundation::URL& url);

}  // namespace TevoKit
