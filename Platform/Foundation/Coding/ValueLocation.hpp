#pragma once

#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Foundation {

// Where a value being read or written stands: its container's path and its key or position, turned into a
// path only when an error needs one.
struct PLATFORM_API ValueLocation {
    explicit ValueLocation(const CodingPath& container, const CodingKey* key = nullptr,
                           std::optional<int> position = std::nullopt)
        : container(container), key(key), position(position) {}

    const CodingPath& container;
    const CodingKey* key;
    std::optional<int> position;
    std::vector<CodingKey> keys() const;
};

}  // namespace Foundation
