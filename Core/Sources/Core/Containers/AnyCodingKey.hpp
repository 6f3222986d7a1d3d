#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Core {

// A coding key made at run time from any text, integer or other coding key. Made from text it has no
// integer; made from an integer, the integer's decimal text is its text.
struct CORE_API AnyCodingKey : Foundation::CodingKey {
    using CodingKey::CodingKey;
    explicit AnyCodingKey(const Foundation::CodingKey& key) : CodingKey(key) {}
    AnyCodingKey(int intValue) : CodingKey(std::to_string(intValue), intValue) {}  // NOLINT: like a literal

    std::string description() const;
    std::string debugDescription() const { return description(); }
};

}  // namespace Core

BASE_TYPE_NAME(Core::AnyCodingKey, "AnyCodingKey");
