/*
 * Finds one text in another after converting both to UTF-16, so the resulting offset and length
 * count units and not bytes.
 */
#include "Platform/Foundation/Text/NSRange.hpp"

#include <string>

#include "Platform/Base/Text.hpp"

namespace Foundation {

std::optional<NSRange> rangeOf(std::string_view text, std::string_view in) {
    auto needle = Base::toUTF16(text);
    // A search for an empty needle would succeed at offset 0, so it is ruled out first.
    if (needle.empty()) return std::nullopt;
    auto found = Base::toUTF16(in).find(needle);
    if (found == std::u16string::npos) return std::nullopt;
    return NSRange{found, needle.size()};
}

}  // namespace Foundation
