#pragma once

#include <cstddef>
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
    for (char& c : out) c = asciiLowercased(c);
    return out;
}

inline bool equalsIgnoringASCIICase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLowercased(a[i]) != asciiLowercased(b[i])) return false;
    return true;
}

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int asciiHexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Blanks and tabs at both ends removed, as header values and cookie attributes are read.
inline std::string_view trimmingBlanks(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace Base
