#include "Core/Sources/Core/Extensions/Foundation/URLExtensions.hpp"

#include "Platform/Base/Text.hpp"

namespace Core {

bool hasHTTPSScheme(const Foundation::URL& url) {
    const auto& scheme = url.scheme();
    return scheme && Base::lowercased(*scheme) == "https";
}

}  // namespace Core
