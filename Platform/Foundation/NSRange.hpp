#pragma once

#include <cstddef>
#include <limits>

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

}  // namespace Foundation
