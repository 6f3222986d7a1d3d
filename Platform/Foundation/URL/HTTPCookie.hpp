#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Foundation {

// What a cookie is made from. A domain with a leading "." also covers its subdomains; without, only that host.
struct HTTPCookieProperties {
    std::string name = {};
    std::string value = {};
    std::string domain = {};
    std::string path = "/";
    std::optional<Date> expires = std::nullopt;  // none: the cookie lasts for the session
    bool secure = false;
    bool httpOnly = false;
};

// One cookie; immutable once made.
class PLATFORM_API HTTPCookie : public NSObject {
public:
    // None for an empty name or domain, or a name or value that would break a Cookie header
    // (";", a line break, or "=" in the name).
    static std::shared_ptr<HTTPCookie> create(HTTPCookieProperties properties);
    ~HTTPCookie() override;

    // {"Cookie": "n1=v1; n2=v2"} for the cookies in their order; an empty map for none.
    static std::map<std::string, std::string> requestHeaderFields(
        const std::vector<std::shared_ptr<HTTPCookie>>& cookies);

    const std::string& name() const { return properties_.name; }
    const std::string& value() const { return properties_.value; }
    // Lower-cased.
    const std::string& domain() const { return properties_.domain; }
    const std::string& path() const { return properties_.path; }
    const std::optional<Date>& expiresDate() const { return properties_.expires; }
    bool isSecure() const { return properties_.secure; }
    bool isHTTPOnly() const { return properties_.httpOnly; }
    bool isSessionOnly() const { return !properties_.expires; }

    bool isExpired(const Date& now) const { return properties_.expires && *properties_.expires <= now; }
    // Whether a browser would send the cookie to this URL: domain, path and secure matching.
    bool matches(const URL& url) const;
    // The same cookie slot: domain, path and name equal.
    bool isSameCookie(const HTTPCookie& other) const;

private:
    explicit HTTPCookie(HTTPCookieProperties properties) : properties_(std::move(properties)) {}

    HTTPCookieProperties properties_;
};

}  // namespace Foundation
