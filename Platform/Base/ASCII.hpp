#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Base {

// Protocol texts (header names, schemes, host names) compare without regard to case in ASCII only;
// full Unicode case mapping would fold characters the protocols keep apart.
constexpr char asciiLowercased(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return asciiLowercased(c); });
    return out;
}

inline bool equalsIgnoringASCIICase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLowercased(x) == asciiLowercased(y); });
}

// Blanks and tabs at both ends removed, as header values and cookie attributes are read.
inline std::string_view trimmingBlanks(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace Base
