#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace TevoKit {

Foundation::URL ssoAddress(std::string_view path) {
    auto url = Foundation::URL::create(path);
    if (!url) Base::fatalError("Identity service path does not form a URL");
    return *url;
}

std::string pathSegment(std::string_view identifier) {
    static const Foundation::URLAllowedCharacters unreserved(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    if (identifier == "." || identifier == "..") {
        return Foundation::addingPercentEncoding(identifier, unreserved.removing("."));
    }
    return Foundation::addingPercentEncoding(identifier, unreserved);
}

}  // namespace TevoKit
