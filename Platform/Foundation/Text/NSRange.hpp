#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// Marks a range or index that was not found.
inline constexpr std::size_t NSNotFound = static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());

// A span of text in UTF-16 units, as the platform's text offsets count.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t upperBound() const { return location + length; }
    bool operator==(const NSRange&) const = default;
};

// The first occurrence of the text in another, unit for unit, as a UTF-16 range; none when it does not
// occur or is empty.
PLATFORM_API std::optional<NSRange> rangeOf(std::string_view text, std::string_view in);

}  // namespace Foundation
