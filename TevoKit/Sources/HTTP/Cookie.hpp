#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// One cookie read from a "Set-Cookie" header: the name lower-cased, the value and the attributes as received.
struct TEVOKIT_API Cookie {
    std::string key;
    std::string value;
    std::optional<std::string> expires;
    std::optional<std::string> domain;
    std::optional<std::string> path;
    std::optional<std::string> maxAge;
    bool secure = false;
    bool httpOnly = false;

    bool operator==(const Cookie&) const = default;

    // The cookies of "Set-Cookie" header values, in order; one value may hold several, separated by commas.
    // Text that makes no cookie is skipped; this never fails.
    static std::vector<Cookie> parse(const std::vector<std::string_view>& setCookieValues);
};

}  // namespace TevoKit
