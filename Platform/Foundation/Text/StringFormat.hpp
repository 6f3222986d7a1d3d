#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/Locale.hpp"

namespace Foundation {

// String(format:locale:arguments:) for texts whose arguments are objects given as their descriptions:
// "%@" takes the next argument, "%2$@" the second, "%%" is "%". Any other "%" sequence, and a
// placeholder without an argument, stay as written, so a format never reads beyond its arguments.
// The locale does not change how a description is written.
PLATFORM_API std::string stringWithFormat(std::string_view format, const Locale& locale,
                                          const std::vector<std::string>& arguments);

// String(describing:): text as it is, integers in decimal, booleans as "true" and "false", floating
// point numbers in their shortest exact form with a fraction ("9.0", "0.1").
inline std::string describing(std::string_view text) {
    return std::string(text);
}
inline std::string describing(const char* text) {
    return text;
}
inline std::string describing(bool value) {
    return value ? "true" : "false";
}
template <std::integral I>
requires(!std::same_as<I, bool>) std::string describing(I value) {
    return std::to_string(value);
}
template <std::floating_point F>
std::string describing(F value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

}  // namespace Foundation
