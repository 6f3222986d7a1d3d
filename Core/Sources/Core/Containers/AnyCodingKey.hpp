#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"

namespace Core {

// A coding key made at run time from any text or integer.
struct CORE_API AnyCodingKey {
    std::string stringValue;
    std::optional<int> intValue;

    AnyCodingKey(std::string stringValue) : stringValue(std::move(stringValue)) {}  // NOLINT: like a literal
    AnyCodingKey(const char* stringValue) : stringValue(stringValue) {}             // NOLINT
    // The integer's decimal text is the key's text.
    AnyCodingKey(int intValue) : stringValue(std::to_string(intValue)), intValue(intValue) {}  // NOLINT
    // A copy of any other coding key.
    template <class Key>
    requires(!std::same_as<Key, AnyCodingKey>) && requires(const Key& key) {
        { key.stringValue } -> std::convertible_to<std::string>;
        { key.intValue } -> std::convertible_to<std::optional<int>>;
    }
    explicit AnyCodingKey(const Key& key) : stringValue(key.stringValue), intValue(key.intValue) {}

    std::string description() const;
    std::string debugDescription() const { return description(); }

    bool operator==(const AnyCodingKey&) const = default;
};

}  // namespace Core

BASE_TYPE_NAME(Core::AnyCodingKey, "AnyCodingKey");
