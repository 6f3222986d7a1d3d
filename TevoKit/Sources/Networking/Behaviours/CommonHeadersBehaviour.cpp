#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"

#include <algorithm>
#include <vector>

namespace TevoKit {

std::shared_ptr<CommonHeadersBehaviour> CommonHeadersBehaviour::create(HeadersProvider headers) {
    return std::shared_ptr<CommonHeadersBehaviour>(new CommonHeadersBehaviour(std::move(headers)));
}

void CommonHeadersBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                RequestResult request, RequestNext next) {
    if (request.isFailure()) return next(std::move(request));
    auto completed = std::move(request).get();
    // The request's own keys, valueless ones and the body's length included; what is added here does not
    // count, so which of two common headers differing only in case is kept stays open.
    std::vector<HTTPHeader::Key> present;
    for (const auto& header : completed.headers()) present.push_back(header.key);
    for (const auto& header : headers_()) {
        if (std::ranges::find(present, header.key) == present.end()) completed.addHeader(header);
    }
    next(std::move(completed));
}

}  // namespace TevoKit
