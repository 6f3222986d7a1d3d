#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "TevoKit/Sources/Logging/Describable.hpp"

namespace TevoKit {

// The key of a message attribute (Logger::AttributeKey). The library defines no keys of its own.
struct LogAttributeKey {
    std::string rawValue;

    explicit LogAttributeKey(std::string rawValue) : rawValue(std::move(rawValue)) {}

    bool operator==(const LogAttributeKey&) const = default;
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::LogAttributeKey> {
    std::size_t operator()(const TevoKit::LogAttributeKey& key) const { return std::hash<std::string>{}(key.rawValue); }
};

namespace TevoKit {

// Attribute values are optional: a key may explicitly hold no value.
using LogAttributes = std::unordered_map<LogAttributeKey, std::optional<Describable>>;

}  // namespace TevoKit
