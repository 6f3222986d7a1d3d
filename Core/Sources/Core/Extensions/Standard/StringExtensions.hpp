#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Text/StringEncoding.hpp"

namespace Core {

// Whether the text, blanks around it allowed, is one IPv6 address in any of its text forms, the forms
// ending in a dotted IPv4 address included, with an optional "%zone".
CORE_API bool isIPv6(std::string_view text);

// Whether the whole text reads as some@thing.else.
CORE_API bool isValidEmail(std::string_view text);

// Whether the whole text matches the pattern; a pattern that does not compile throws its PatternError.
CORE_API bool validateWithRegex(std::string_view text, const std::string& pattern);

// The text's bytes in the encoding (none when it cannot be written without loss), read as JSON as
// json(Data) reads them.
CORE_API std::optional<Foundation::Value> json(std::string_view text, Foundation::StringEncoding using_);

}  // namespace Core
