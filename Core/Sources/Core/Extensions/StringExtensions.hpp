#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Core {

// Whether the text, blanks around it allowed, is one IPv6 address in any of its text forms, the forms
// ending in a dotted IPv4 address included, with an optional "%zone".
CORE_API bool isIPv6(std::string_view text);

// Whether the whole text reads as some@thing.else.
CORE_API bool isValidEmail(std::string_view text);

// Whether the whole text matches the pattern; a pattern that does not compile throws its PatternError.
CORE_API bool validateWithRegex(std::string_view text, const std::string& pattern);

}  // namespace Core
