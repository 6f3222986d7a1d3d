#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"

#include <vector>

namespace TevoKit {

std::shared_ptr<CommonHeadersBehaviour> CommonHeadersBehaviour::create(HeadersProvider headers) {
    return std::shared_ptr<CommonHeadersBehaviour>(new CommonHeadersBehaviour(std::move(headers)));
}

void CommonHeadersBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                RequestResult request, RequestNext next) {
    if (request.isFailure()) return next(std::move(request));
    auto completed = std::move(request).get();
    // Against the request's own keys, valueless ones and the body's length included; what is added here does
    // not count, so which of two common headers differing only in case is kept stays open.
    auto common = headers_();
    std::vector<const HTTPHeader*> missing;
    for (const auto& header : common) {
        if (!completed.hasHeader(header.key)) missing.push_back(&header);
    }
    for (const auto* header : missing) completed.addHeader(*header);
    next(std::move(completed));
}

}  // namespace TevoKit
