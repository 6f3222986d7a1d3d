/*
 * Validates cookies, decides which URLs they go with and writes them as a Cookie header. create()
 * lower-cases the domain and fills an empty path, and the matching and slot comparison rely on
 * that by comparing strings exactly. matches() requires host, scheme and path to agree, but leaves
 * expiry to the caller.
 */
#include "Platform/Foundation/URL/HTTPCookie.hpp"

#include "Platform/Base/ASCII.hpp"

namespace Foundation {
namespace {

bool domainMatches(const std::string& domain, const std::string& host) {
    // Without a leading dot only the exact host matches. ".example.com" matches "example.com" and
    // "a.example.com", but not "badexample.com", because the dot is part of the compared suffix.
    if (!domain.starts_with('.')) return host == domain;
    std::string_view bare = std::string_view(domain).substr(1);
    return host == bare || (host.size() > domain.size() && host.ends_with(domain));
}

// RFC 6265 section 5.1.4.
bool pathMatches(const std::string& cookiePath, const std::string& requestPath) {
    if (requestPath == cookiePath) return true;
    if (!requestPath.starts_with(cookiePath)) return false;
    // The request path is longer than the cookie path here, so the index is in range. "/docs"
    // covers "/docs/a" but not "/docsearch".
    return cookiePath.ends_with('/') || requestPath[cookiePath.size()] == '/';
}

}  // namespace

HTTPCookie::~HTTPCookie() = default;

std::shared_ptr<HTTPCookie> HTTPCookie::create(HTTPCookieProperties properties) {
    if (properties.name.empty() || properties.domain.empty()) return nullptr;
    if (properties.name.find_first_of("=;\r\n") != std::string::npos) return nullptr;
    if (properties.value.find_first_of(";\r\n") != std::string::npos) return nullptr;
    properties.domain = Base::asciiLowercased(properties.domain);
    if (properties.path.empty()) properties.path.push_back('/');
    return std::shared_ptr<HTTPCookie>(new HTTPCookie(std::move(properties)));
}

std::map<std::string, std::string> HTTPCookie::requestHeaderFields(
    const std::vector<std::shared_ptr<HTTPCookie>>& cookies) {
    if (cookies.empty()) return {};
    std::string header;
    for (const auto& cookie : cookies) {
        if (!header.empty()) header += "; ";
        header.append(cookie->name()).append("=").append(cookie->value());
    }
    return {{"Cookie", header}};
}

bool HTTPCookie::matches(const URL& url) const {
    auto host = url.host();
    if (!host || !domainMatches(domain(), Base::asciiLowercased(*host))) return false;
    if (isSecure() && !(url.scheme() && Base::equalsIgnoringASCIICase(*url.scheme(), "https"))) return false;
    // A URL with no path counts as "/", so cookies for the root still match.
    std::string requestPath = url.percentEncodedPath().empty() ? "/" : url.percentEncodedPath();
    return pathMatches(path(), requestPath);
}

bool HTTPCookie::isSameCookie(const HTTPCookie& other) const {
    return domain() == other.domain() && path() == other.path() && name() == other.name();
}

}  // namespace Foundation
