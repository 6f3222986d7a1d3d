#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPField.hpp"
#include "TevoKit/Sources/HTTP/HTTPKey.hpp"
#include "TevoKit/Sources/HTTP/HTTPMimeType.hpp"

namespace TevoKit {

class TEVOKIT_API HTTPHeaderKey final : public HTTPKey<HTTPHeaderKey> {
public:
    using HTTPKey::HTTPKey;

    static HTTPHeaderKey authorization() { return HTTPHeaderKey("Authorization"); }
    static HTTPHeaderKey cookie() { return HTTPHeaderKey("Cookie"); }
    static HTTPHeaderKey setCookie() { return HTTPHeaderKey("Set-Cookie"); }
    static HTTPHeaderKey userAgent() { return HTTPHeaderKey("User-Agent"); }
    static HTTPHeaderKey contentType() { return HTTPHeaderKey("Content-Type"); }
    static HTTPHeaderKey contentLength() { return HTTPHeaderKey("Content-Length"); }
    static HTTPHeaderKey xTevoApp() { return HTTPHeaderKey("X-Tevo-App"); }
};

// A header of a request, a response or a multipart part; absent values never reach the wire.
class TEVOKIT_API HTTPHeader final : public HTTPField<HTTPHeader, HTTPHeaderKey> {
public:
    using HTTPField::HTTPField;
    using HTTPField::operator==;

    static HTTPHeader contentType(const HTTPMimeType& type) { return contentType(type.rawValue); }
    static HTTPHeader contentType(std::string type) { return HTTPHeader(Key::contentType(), std::move(type)); }
    template <std::integral Number>
    static HTTPHeader contentLength(Number length) {
        return HTTPHeader(Key::contentLength(), length);
    }
    static HTTPHeader userAgent(std::string userAgent) { return HTTPHeader(Key::userAgent(), std::move(userAgent)); }
    // "<appName>HTTP/<appVersion> (<model>; <system name> <system version>)", the device read on each call.
    static HTTPHeader userAgent(const std::string& appName, const std::string& appVersion);
    // "Authorization" with "Bearer " and the token.
    static HTTPHeader bearer(const std::string& token) { return HTTPHeader(Key::authorization(), "Bearer " + token); }
    // "Authorization" with "sso-jwt " and the token.
    static HTTPHeader jwt(const std::string& token) { return HTTPHeader(Key::authorization(), "sso-jwt " + token); }
    static HTTPHeader xTevoApp(std::string version) { return HTTPHeader(Key::xTevoApp(), std::move(version)); }
};

}  // namespace TevoKit

TEVOKIT_HTTP_KEY_HASH(TevoKit::HTTPHeaderKey);
TEVOKIT_HTTP_FIELD_HASH(TevoKit::HTTPHeader);
