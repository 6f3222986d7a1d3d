#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"

#include "Platform/Foundation/URL/URLComponents.hpp"

namespace TevoKit {

namespace {

// The URL resolved against base when it has no host of its own; unchanged when it has one or when no URL
// can be formed.
Foundation::URL updateBaseIfNeeded(const Foundation::URL& url, const Foundation::URL& base) {
    auto components = Foundation::URLComponents::create(url, true);
    if (!components || components->host()) return url;
    return components->url(base).value_or(url);
}

}  // namespace

std::shared_ptr<BaseURLBehaviour> BaseURLBehaviour::create(URLProvider url) {
    return std::shared_ptr<BaseURLBehaviour>(new BaseURLBehaviour(std::move(url)));
}

std::shared_ptr<BaseURLBehaviour> BaseURLBehaviour::create(Foundation::URL url) {
    return create([url = std::move(url)] { return url; });
}

void BaseURLBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                          RequestResult request, RequestNext next) {
    if (request.isFailure()) return next(std::move(request));
    auto resolved = std::move(request).get();
    resolved.url = updateBaseIfNeeded(resolved.url, url_());
    next(std::move(resolved));
}

}  // namespace TevoKit
