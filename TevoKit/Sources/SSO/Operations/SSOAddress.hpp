#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/URL/URL.hpp"

namespace TevoKit {

// The relative reference of an identity-service path the operations put together.
Foundation::URL ssoAddress(std::string_view path);

// An identifier as one path segment: everything but letters, digits, "-", "_", "." and "~" percent-encoded, and
// the dots of "." and ".." too, so no identifier can reach another endpoint.
std::string pathSegment(std::string_view identifier);

}  // namespace TevoKit
