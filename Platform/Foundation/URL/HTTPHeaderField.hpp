#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/ASCII.hpp"

namespace Foundation {

// One header line; names compare without regard to case.
struct HTTPHeaderField {
    std::string name;
    std::string value;

    bool hasName(std::string_view other) const { return Base::equalsIgnoringASCIICase(name, other); }
    // A name that is a token and a value without line breaks: nothing that could start another header line.
    bool isWellFormed() const;

    bool operator==(const HTTPHeaderField&) const = default;
};

// Header lines in their order; a response may hold one name several times.
using HTTPHeaderFields = std::vector<HTTPHeaderField>;

}  // namespace Foundation
