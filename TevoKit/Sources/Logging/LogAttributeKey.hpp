#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"
#include "TevoKit/Sources/Logging/Describable.hpp"

namespace TevoKit {

// The key of a message attribute (Logger::AttributeKey). The library defines no keys of its own.
struct TEVOKIT_API LogAttributeKey {
    std::string rawValue;

    explicit LogAttributeKey(std::string rawValue) : rawValue(std::move(rawValue)) {}

    // A single text: the raw value.
    void encode(Foundation::Encoder& encoder) const;
    static LogAttributeKey decode(Foundation::Decoder& decoder);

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
