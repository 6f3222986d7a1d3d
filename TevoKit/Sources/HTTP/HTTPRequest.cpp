#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"

#include <functional>

#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "Core/Sources/Core/Extensions/Standard/SequenceExtensions.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"
#include "Platform/Foundation/URL/URLComponents.hpp"
#include "TevoKit/Sources/HTTP/HTTPError.hpp"

namespace TevoKit {

namespace {

constexpr Foundation::TimeInterval requestTimeout = 60;
constexpr std::string_view curlLineSeparator = " \\\n";

template <class Field>
void store(std::map<std::string, Field>& fields, Field field) {
    auto key = field.key.lowercased();
    fields.insert_or_assign(std::move(key), std::move(field));
}

template <class Field>
std::vector<Field> values(const std::map<std::string, Field>& fields) {
    std::vector<Field> list;
    list.reserve(fields.size());
    for (const auto& [key, field] : fields) list.push_back(field);
    return list;
}

// Sorted by the key's text as written, case-sensitively.
template <class Field>
std::vector<Field> sortedByKey(const std::vector<Field>& fields) {
    return Core::sorted(
        fields, [](const Field& field) { return field.key.rawValue; }, std::less<>());
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

// "&", "=", "+" and "#" are escaped too, so that no key or value can add a parameter or end the query.
std::string encodeQueryPiece(const std::string& text) {
    static const auto allowed = Foundation::URLAllowedCharacters::urlQueryAllowed().removing("&=+#");
    return Foundation::addingPercentEncoding(text, allowed);
}

std::optional<std::string> query(const std::optional<std::string>& existing,
                                 const std::vector<HTTPParameter>& parameters) {
    std::vector<std::string> pieces;
    if (existing) pieces = Base::components(*existing, '&');
    for (const auto& parameter : sortedByKey(parameters)) {
        if (!parameter.value) continue;
        pieces.push_back(encodeQueryPiece(parameter.key.rawValue) + "=" + encodeQueryPiece(*parameter.value));
    }
    auto text = join(pieces, "&");
    if (text.empty()) return std::nullopt;
    return text;
}

std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::optional<std::string> curlBodyLine(const HTTPBody& body) {
    std::shared_ptr<HTTPInputStream> stream;
    try {
        stream = body.encode();
    } catch (...) {
        return std::nullopt;
    }
    if (!stream) return std::nullopt;
    if (auto file = stream->file()) return "-d @" + shellQuoted(file->absoluteString());
    if (auto text = stream->data()->utf8String()) return "-d " + shellQuoted(*text);
    return std::nullopt;
}

HTTPBody bodyOf(const Foundation::URLRequest& urlRequest) {
    if (auto data = urlRequest.httpBody()) {
        return HTTPBody([data = *data] { return HTTPInputStream::create(data); });
    }
    if (auto stream = urlRequest.httpBodyStream()) {
        return HTTPBody([stream] { return HTTPInputStream::create(Core::data(*stream)); });
    }
    return HTTPBody::none();
}

}  // namespace

HTTPRequest::HTTPRequest(HTTPMethod method, Foundation::URL url, const std::vector<HTTPHeader>& headers,
                         const std::vector<HTTPParameter>& parameters, HTTPBody body)
    : method(std::move(method)), url(std::move(url)), body_(std::move(body)) {
    for (const auto& header : headers) store(headers_, header);
    for (const auto& parameter : parameters) store(parameters_, parameter);
}

std::optional<HTTPRequest> HTTPRequest::create(const Foundation::URLRequest& urlRequest) {
    if (!urlRequest.httpMethod() || !urlRequest.url()) return std::nullopt;
    std::vector<HTTPHeader> headers;
    for (const auto& field : urlRequest.allHTTPHeaderFields())
        headers.emplace_back(HTTPHeaderKey(field.name), field.value);
    return HTTPRequest(HTTPMethod(*urlRequest.httpMethod()), *urlRequest.url(), headers, {}, bodyOf(urlRequest));
}

void HTTPRequest::setBody(HTTPBody body) {
    headers_.erase("content-length");
    body_ = std::move(body);
}

std::vector<HTTPHeader> HTTPRequest::headers() const {
    auto list = values(headers_);
    if (auto length = body_.contentLength()) list.push_back(std::move(*length));
    return list;
}

bool HTTPRequest::hasHeader(const HTTPHeaderKey& key) const {
    if (headers_.contains(key.lowercased())) return true;
    return key == HTTPHeaderKey::contentLength() && body_.contentLength();
}

std::vector<HTTPParameter> HTTPRequest::parameters() const {
    return values(parameters_);
}

void HTTPRequest::addHeader(HTTPHeader header) {
    store(headers_, std::move(header));
}

void HTTPRequest::addParameter(HTTPParameter parameter) {
    store(parameters_, std::move(parameter));
}

std::string HTTPRequest::cURL() const {
    std::string address;
    try {
        address = makeURL(*this).absoluteString();
    } catch (const HTTPError&) {
        address = url.absoluteString();
    }
    std::vector<std::string> lines{"curl -v -X " + shellQuoted(method.rawValue), shellQuoted(address)};
    for (const auto& header : sortedByKey(headers())) {
        if (header.value) lines.push_back("-H " + shellQuoted(header.key.rawValue + ": " + *header.value));
    }
    if (auto body = curlBodyLine(body_)) lines.push_back(std::move(*body));
    return join(lines, curlLineSeparator);
}

Foundation::URL makeURL(const HTTPRequest& httpRequest) {
    auto resolved = Foundation::URLComponents::create(httpRequest.url, true);
    if (!resolved) throw HTTPError::malformedUrl(httpRequest.url);
    // Only scheme, host, port and path are carried over, the path as written so that its escapes stay.
    Foundation::URLComponents components;
    components.setScheme(resolved->scheme());
    components.setPercentEncodedHost(resolved->percentEncodedHost());
    components.setPort(resolved->port());
    components.setPercentEncodedPath(resolved->percentEncodedPath());
    components.setPercentEncodedQuery(query(resolved->percentEncodedQuery(), httpRequest.parameters()));
    auto text = components.string();
    if (!text) throw HTTPError::malformedUrl(httpRequest.url);
    // Mostly the request's own URL comes out again: its resolved parts are what parsing the text would give.
    if (*text == httpRequest.url.absoluteString()) return httpRequest.url.absoluteURL();
    auto url = Foundation::URL::create(*text);
    if (!url) throw HTTPError::malformedUrl(httpRequest.url);
    return *url;
}

Foundation::URLRequest makeURLRequest(const HTTPRequest& httpRequest) {
    Foundation::URLRequest request(makeURL(httpRequest), Foundation::URLRequest::CachePolicy::useProtocolCachePolicy,
                                   requestTimeout);
    request.setHTTPMethod(httpRequest.method.rawValue);
    for (const auto& header : sortedByKey(httpRequest.headers())) {
        if (header.value) request.setValue(*header.value, header.key.rawValue);
    }
    if (auto stream = httpRequest.body().encode()) request.setHTTPBodyStream(stream->stream());
    return request;
}

}  // namespace TevoKit
