/*
 * Builds the text of an error from its number, a short name for the code, the failing URL and the
 * reason, the last two only when present. The URL is put together piece by piece instead of being
 * printed whole, which is how its private pieces are kept out of the text.
 */
#include "Platform/Foundation/URL/URLError.hpp"

#include "Platform/Foundation/URL/URLComponents.hpp"

namespace Foundation {
namespace {

std::string_view nameOf(URLError::Code code) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added code.
    switch (code) {
        case URLError::Code::cancelled:
            return "cancelled";
        case URLError::Code::badURL:
            return "bad URL";
        case URLError::Code::timedOut:
            return "timed out";
        case URLError::Code::unsupportedURL:
            return "unsupported URL";
        case URLError::Code::cannotFindHost:
            return "cannot find host";
        case URLError::Code::cannotConnectToHost:
            return "cannot connect to host";
        case URLError::Code::networkConnectionLost:
            return "network connection lost";
        case URLError::Code::httpTooManyRedirects:
            return "too many redirects";
        case URLError::Code::badServerResponse:
            return "bad server response";
        case URLError::Code::dataLengthExceedsMaximum:
            return "data length exceeds maximum";
        case URLError::Code::secureConnectionFailed:
            return "secure connection failed";
        case URLError::Code::unknown:
            break;
    }
    return "unknown";
}

// Scheme, host, port and path as they are; the query by its names only; no user information, no fragment.
std::string shownURL(const URL& url) {
    std::string shown;
    if (url.scheme()) shown += *url.scheme() + ":";
    if (auto host = url.host()) {
        // The brackets go back on when the host holds a colon; otherwise the port after "::1"
        // would look like part of the address.
        bool literal = host->find(':') != std::string::npos;
        shown.append("//").append(literal ? "[" : "").append(*host).append(literal ? "]" : "");
        if (url.port()) shown.append(":").append(std::to_string(*url.port()));
    }
    shown += url.percentEncodedPath();
    // Names stay percent-encoded, so an escaped "&" inside one does not look like a separator. The
    // query "k=v&x=1" is shown as "?k&x"; an empty query has no items and adds no "?".
    auto items = URLComponents::create(url, true)->percentEncodedQueryItems();
    if (!items) return shown;
    for (std::size_t i = 0; i < items->size(); ++i) shown += (i == 0 ? "?" : "&") + (*items)[i].name;
    return shown;
}

}  // namespace

std::string URLError::description() const {
    std::string text = "URL error ";
    text.append(std::to_string(errorCode())).append(" (").append(nameOf(code_)).append(")");
    if (failingURL_) text.append(" for ").append(shownURL(*failingURL_));
    if (!reason_.empty()) text.append(": ").append(reason_);
    return text;
}

}  // namespace Foundation
