#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/HTTPCookie.hpp"
#include "Platform/Foundation/URL/HTTPCookieStorage.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Carries cookies of the host's storage on requests and keeps the ones answers hand back. Before a
// request: the stored cookies a browser would send to its URL (domain, path and secure matching) that the
// filter lets through, as one "Cookie" header in place of the request's own. After an exchange that got an
// answer, whatever the result: each "Cookie" answer header ("name=value") stored for the request's host
// and the path "/", replacing the cookie of that slot, when the filter lets it through. "Set-Cookie"
// headers are not read here (see HTTPResponse::cookies()).
//
// Put it after the base-URL behaviour: a request without a host gets no cookies. Its state is the
// storage's, which guards itself.
class TEVOKIT_API CookieManagementBehaviour final : public APIBehaviour {
public:
    using Filter = std::function<bool(const Foundation::HTTPCookie&)>;

    static std::shared_ptr<CookieManagementBehaviour> create(
        std::shared_ptr<Foundation::HTTPCookieStorage> cookieStorage, Filter filter);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;
    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    CookieManagementBehaviour(std::shared_ptr<Foundation::HTTPCookieStorage> cookieStorage, Filter filter)
        : cookieStorage_(std::move(cookieStorage)), filter_(std::move(filter)) {}

    std::optional<HTTPHeader> cookieHeader(const Foundation::URL& url) const;

    const std::shared_ptr<Foundation::HTTPCookieStorage> cookieStorage_;
    const Filter filter_;
};

}  // namespace TevoKit
