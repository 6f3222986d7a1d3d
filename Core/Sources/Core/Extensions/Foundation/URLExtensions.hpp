#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Core {

// Whether the URL's scheme is https, in any case.
CORE_API bool hasHTTPSScheme(const Foundation::URL& url);

}  // namespace Core
