#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// The bytes a URL component may hold unescaped; everything else is written as %XX.
class PLATFORM_API URLAllowedCharacters {
public:
    URLAllowedCharacters() = default;
    explicit URLAllowedCharacters(std::string_view characters);

    // The platform's sets, one per URL component.
    static URLAllowedCharacters urlUserAllowed();
    static URLAllowedCharacters urlPasswordAllowed();
    static URLAllowedCharacters urlHostAllowed();
    static URLAllowedCharacters urlPathAllowed();
    static URLAllowedCharacters urlQueryAllowed();
    static URLAllowedCharacters urlFragmentAllowed();

    bool contains(char c) const { return bytes_.test(static_cast<unsigned char>(c)); }
    URLAllowedCharacters removing(std::string_view characters) const;
    URLAllowedCharacters adding(std::string_view characters) const;

    bool operator==(const URLAllowedCharacters&) const = default;

private:
    std::bitset<256> bytes_;
};

// Every byte of the text that is not allowed becomes "%" and two upper-case hexadecimal digits.
PLATFORM_API std::string addingPercentEncoding(std::string_view text, const URLAllowedCharacters& allowed);
// Every %XX resolved; none when an escape is malformed or the result is not UTF-8.
PLATFORM_API std::optional<std::string> removingPercentEncoding(std::string_view text);

}  // namespace Foundation
