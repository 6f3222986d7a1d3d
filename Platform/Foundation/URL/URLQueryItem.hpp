#pragma once

#include <optional>
#include <string>

namespace Foundation {

// One name and optional value of a URL's query; an item written without "=" has no value.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

}  // namespace Foundation
