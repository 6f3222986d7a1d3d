#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/URL/HTTPCookie.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Foundation {

// Cookies kept in memory, one per domain, path and name; safe to use from any thread.
class PLATFORM_API HTTPCookieStorage : public NSObject {
public:
    // The process-wide storage.
    static std::shared_ptr<HTTPCookieStorage> shared();
    // A storage of its own for whoever makes it.
    static std::shared_ptr<HTTPCookieStorage> create();
    ~HTTPCookieStorage() override;

    // Every cookie that has not expired, in the order stored.
    std::optional<std::vector<std::shared_ptr<HTTPCookie>>> cookies() const;
    // The cookies a browser would send to the URL, those with the longer paths first.
    std::optional<std::vector<std::shared_ptr<HTTPCookie>>> cookies(const URL& url) const;
    // Replaces a stored cookie with the same domain, path and name; an expired cookie only removes it.
    void setCookie(const std::shared_ptr<HTTPCookie>& cookie);
    // Removes the stored cookie with the same domain, path and name.
    void deleteCookie(const HTTPCookie& cookie);

private:
    HTTPCookieStorage() = default;
    std::vector<std::shared_ptr<HTTPCookie>> unexpiredCookies(
        const std::function<bool(const HTTPCookie&)>& include) const;

    mutable Base::Mutex mutex_;
    std::vector<std::shared_ptr<HTTPCookie>> cookies_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
