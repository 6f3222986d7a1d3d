#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/URL.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"

namespace TevoKit {

// The relative reference of an identity-service path the operations put together.
Foundation::URL ssoAddress(std::string_view path);

// "Authorization" with "sso-jwt " and the token unchanged, as the service's authorised requests carry it.
HTTPHeader ssoAuthorization(const std::string& token);

// An identifier as one path segment: everything but letters, digits, "-", "_", "." and "~" percent-encoded, and
// the dots of "." and ".." too, so no identifier can reach another endpoint.
std::string pathSegment(std::string_view identifier);

}  // namespace TevoKit
