#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

#include "TevoKit/Sources/HTTP/HTTPError.hpp"

namespace TevoKit {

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
