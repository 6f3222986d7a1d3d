/*
 * Turns a platform URL response into status, headers and body, and back into a platform response
 * without the body. The JSON tree of the body is parsed on first use into a block that copies of a
 * response share, and each lookup compares the current body with the parsed one before it hands
 * out the tree. Cookies are parsed from the headers anew on each call. Decoding goes through the
 * same constructor as create, so a decoded response starts with an empty block of its own.
 */
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

#include <mutex>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/HTTP/HTTPError.hpp"

namespace TevoKit {

// The body as it was read and its tree.
struct HTTPResponse::JSONBody {
    // Guards the two fields below: they are written inside one call_once and only read after it,
    // so threads that share the block need no other lock.
    std::once_flag once;
    Foundation::Data read;
    std::shared_ptr<const Foundation::Value> tree;
};

namespace {

std::shared_ptr<const Foundation::Value> readTree(const Foundation::Data& body) {
    auto tree = Foundation::JSONSerialization::jsonObjectIfValid(
        body, Foundation::JSONSerialization::ReadingOptions::fragmentsAllowed);
    // Null stands for a body that is not JSON. It is kept like a tree, so such a body is not
    // parsed again while it stays unchanged.
    return tree ? std::make_shared<const Foundation::Value>(std::move(*tree)) : nullptr;
}

}  // namespace

HTTPResponse::HTTPResponse(int code, std::vector<HTTPHeader> headers, std::optional<Foundation::Data> data)
    : code(code), headers(std::move(headers)), data(std::move(data)), jsonBody_(std::make_shared<JSONBody>()) {}

std::shared_ptr<const Foundation::Value> HTTPResponse::jsonBody() const {
    if (!data) return nullptr;
    // A moved-from response has no cache left.
    if (!jsonBody_) return readTree(*data);
    // If the reading throws, the flag stays unset and the next caller tries again.
    std::call_once(jsonBody_->once, [&] {
        // The body is a public field that may change later, so the bytes behind the tree are kept
        // for comparison. If a copy goes from {"a":1} to {"a":2}, it parses its own body on each
        // call and leaves the shared tree alone.
        jsonBody_->read = *data;
        jsonBody_->tree = readTree(*data);
    });
    // A copy whose body was changed since reads its own.
    return jsonBody_->read == *data ? jsonBody_->tree : readTree(*data);
}

HTTPResponse HTTPResponse::create(const Foundation::URLResponse& urlResponse, std::optional<Foundation::Data> data) {
    auto http = dynamic_cast<const Foundation::HTTPURLResponse*>(&urlResponse);
    if (!http) throw HTTPError::invalidResponse();
    std::vector<HTTPHeader> headers;
    headers.reserve(http->headerFields().size());
    for (const auto& field : http->headerFields()) headers.emplace_back(HTTPHeaderKey(field.name), field.value);
    return HTTPResponse(http->statusCode(), std::move(headers), std::move(data));
}

std::vector<Cookie> HTTPResponse::cookies() const {
    std::vector<std::string_view> values;
    for (const auto& header : headers) {
        // The views point into this response's headers, which stay in place until the parsing is
        // done.
        if (header.key == HTTPHeaderKey::setCookie() && header.value) values.push_back(*header.value);
    }
    return Cookie::parse(values);
}

void HTTPResponse::encode(Foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode(code, "code");
    container.encode(headers, "headers");
    container.encodeIfPresent(data, "data");
}

HTTPResponse HTTPResponse::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return HTTPResponse(container.decode<int>("code"), container.decode<std::vector<HTTPHeader>>("headers"),
                        container.decodeIfPresent<Foundation::Data>("data"));
}

std::shared_ptr<Foundation::HTTPURLResponse> makeHTTPURLResponse(const HTTPResponse& httpResponse,
                                                                 const Foundation::URL& url) {
    Foundation::HTTPHeaderFields fields;
    for (const auto& header : httpResponse.headers) {
        if (header.value) fields.push_back({header.key.rawValue, *header.value});
    }
    return Foundation::HTTPURLResponse::create(url, httpResponse.code, std::nullopt, std::move(fields));
}

}  // namespace TevoKit
