/*
 * Moves cookies between a shared storage and the exchanges of a client. Before a request it looks
 * up the cookies for the URL, filters them and adds them as one header; after an answer it builds
 * cookies from the matching headers and stores them. The same filter decides in both directions,
 * so a cookie it refuses is neither sent nor stored from an answer.
 */
#include "TevoKit/Sources/Networking/Behaviours/CookieManagementBehaviour.hpp"

#include <algorithm>
#include <iterator>

namespace TevoKit {

namespace {

// "name=value" split at its first "="; a text without one is both name and value.
std::shared_ptr<Foundation::HTTPCookie> makeCookie(const std::string& text, const std::string& host) {
    // Only the first "=" splits: "a=b=c" gives the name "a" and the value "b=c".
    auto equals = text.find('=');
    auto name = equals == std::string::npos ? text : text.substr(0, equals);
    auto value = equals == std::string::npos ? text : text.substr(equals + 1);
    return Foundation::HTTPCookie::create(
        {.name = std::move(name), .value = std::move(value), .domain = host, .path = "/"});
}

}  // namespace

std::shared_ptr<CookieManagementBehaviour> CookieManagementBehaviour::create(
    std::shared_ptr<Foundation::HTTPCookieStorage> cookieStorage, Filter filter) {
    return std::shared_ptr<CookieManagementBehaviour>(
        new CookieManagementBehaviour(std::move(cookieStorage), std::move(filter)));
}

std::optional<HTTPHeader> CookieManagementBehaviour::cookieHeader(const Foundation::URL& url) const {
    auto stored = cookieStorage_->cookies(url);
    if (!stored) return std::nullopt;
    std::vector<std::shared_ptr<Foundation::HTTPCookie>> sent;
    std::copy_if(stored->begin(), stored->end(), std::back_inserter(sent),
                 [this](const auto& cookie) { return filter_(*cookie); });
    if (sent.empty()) return std::nullopt;
    auto fields = Foundation::HTTPCookie::requestHeaderFields(sent);
    // Guards the access to the first field below, which needs at least one.
    if (fields.empty()) return std::nullopt;
    const auto& [name, value] = *fields.begin();
    return HTTPHeader(HTTPHeaderKey(name), value);
}

void CookieManagementBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                   RequestResult request, RequestNext next) {
    if (request.isSuccess()) {
        if (auto header = cookieHeader(request.value()->url)) {
            // The header goes onto a copy, which is then wrapped in a new successful result.
            auto changed = *request.value();
            changed.addHeader(std::move(*header));
            return next(RequestResult(std::move(changed)));
        }
    }
    // Failed requests and those without a cookie to send go on as they came.
    next(std::move(request));
}

void CookieManagementBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                   const HTTPRequest& request,
                                                   const std::optional<HTTPResponse>& response, const AnyAPIResult&) {
    auto host = request.url.host();
    // The host becomes the cookie's domain, so without one nothing can be stored.
    if (!host || !response) return;
    for (const auto& header : response->headers) {
        if (header.key != HTTPHeaderKey::cookie() || !header.value) continue;
        auto cookie = makeCookie(*header.value, *host);
        // The null check must come first, as the filter takes a reference.
        if (cookie && filter_(*cookie)) cookieStorage_->setCookie(cookie);
    }
}

}  // namespace TevoKit
