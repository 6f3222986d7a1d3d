#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"

namespace TevoKit {

// Sets the header made from the provider's text when the request has none under the key (compared without
// regard to case); the provider is asked only then. False when it was asked and gave nothing or empty text.
template <class Make>
bool signIfMissing(HTTPRequest& request, const HTTPHeader::Key& key,
                   const std::function<std::optional<std::string>()>& provider, Make make) {
    auto headers = request.headers();
    if (std::ranges::find(headers, key, &HTTPHeader::key) != headers.end()) return true;
    auto text = provider();
    if (!text || text->empty()) return false;
    request.addHeader(make(*text));
    return true;
}

}  // namespace TevoKit
