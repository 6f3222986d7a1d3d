/*
 * Keeps cookies in a vector guarded by one mutex. Both lookups go through unexpiredCookies, which
 * filters under the lock and returns a copy of the pointers, so the result can be sorted or walked
 * without holding it. Expired cookies are left out of lookups but stay stored until a cookie for
 * the same slot is set or deleted.
 */
#include "Platform/Foundation/URL/HTTPCookieStorage.hpp"

#include <algorithm>

namespace Foundation {

HTTPCookieStorage::~HTTPCookieStorage() = default;

std::shared_ptr<HTTPCookieStorage> HTTPCookieStorage::shared() {
    static const std::shared_ptr<HTTPCookieStorage> storage = create();
    return storage;
}

std::shared_ptr<HTTPCookieStorage> HTTPCookieStorage::create() {
    return std::shared_ptr<HTTPCookieStorage>(new HTTPCookieStorage());
}

std::vector<std::shared_ptr<HTTPCookie>> HTTPCookieStorage::unexpiredCookies(
    const std::function<bool(const HTTPCookie&)>& include) const {
    Date now;
    Base::MutexLock lock(mutex_);
    std::vector<std::shared_ptr<HTTPCookie>> out;
    // include runs with the mutex held, so a slow one holds up other users of the storage.
    std::copy_if(cookies_.begin(), cookies_.end(), std::back_inserter(out),
                 [&](const auto& cookie) { return !cookie->isExpired(now) && include(*cookie); });
    return out;
}

std::optional<std::vector<std::shared_ptr<HTTPCookie>>> HTTPCookieStorage::cookies() const {
    return unexpiredCookies([](const HTTPCookie&) { return true; });
}

std::optional<std::vector<std::shared_ptr<HTTPCookie>>> HTTPCookieStorage::cookies(const URL& url) const {
    auto matching = unexpiredCookies([&](const HTTPCookie& cookie) { return cookie.matches(url); });
    // Stable, so cookies with paths of equal length stay in the order stored.
    std::stable_sort(matching.begin(), matching.end(),
                     [](const auto& a, const auto& b) { return a->path().size() > b->path().size(); });
    return matching;
}

void HTTPCookieStorage::setCookie(const std::shared_ptr<HTTPCookie>& cookie) {
    if (!cookie) return;
    Base::MutexLock lock(mutex_);
    // Erasing before adding keeps one cookie per slot; a replacement moves to the end of the
    // order.
    std::erase_if(cookies_, [&](const auto& stored) { return stored->isSameCookie(*cookie); });
    if (!cookie->isExpired(Date())) cookies_.push_back(cookie);
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie) {
    Base::MutexLock lock(mutex_);
    std::erase_if(cookies_, [&](const auto& stored) { return stored->isSameCookie(cookie); });
}

}  // namespace Foundation
