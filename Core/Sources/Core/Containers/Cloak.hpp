#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "Platform/Base/Printed.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace Core {

// A typed wrapper around one raw value that behaves like it: wrap with `struct Key : Cloak<Key, Raw>`
// and `using Cloak::Cloak;`. Equality, hashing, coding as the bare raw value and construction from
// string literals come with it whenever the raw value has them; ordering and the text description are adopted
// explicitly with `using Cloak::operator<=>;` and `using Cloak::description;`. A wrapper may define its own equality
// and std::hash instead (case-insensitive keys do).
template <class Derived, class Raw>
class Cloak {
public:
    using RawValue = Raw;

    RawValue rawValue;

    explicit Cloak(RawValue rawValue) : rawValue(std::move(rawValue)) {}
    Cloak(const char* literal)  // NOLINT: implicit on purpose, as a string literal
        requires std::constructible_from<RawValue, const char*> : rawValue(literal) {}

    bool operator==(const Cloak& other) const requires std::equality_comparable<RawValue> {
        return rawValue == other.rawValue;
    }

    void encode(Foundation::Encoder& encoder) const requires Foundation::Encodable<RawValue> {
        encoder.singleValueContainer().encode(rawValue);
    }
    // A failure to decode the raw value is passed on unchanged.
    static Derived decode(Foundation::Decoder& decoder) requires Foundation::Decodable<RawValue> {
        return Derived(decoder.singleValueContainer().decode<RawValue>());
    }

protected:
    auto operator<=>(const Cloak& other) const requires std::three_way_comparable<RawValue> {
        return rawValue <=> other.rawValue;
    }

    std::string description() const {
        if constexpr (std::is_convertible_v<const RawValue&, std::string>) {
            return rawValue;
        } else if constexpr (requires { rawValue.description(); }) {
            return rawValue.description();
        } else {
            return Base::printed(rawValue);
        }
    }
};

template <class T>
concept IsCloak = requires {
    typename T::RawValue;
}
&&std::derived_from<T, Cloak<T, typename T::RawValue>>;

}  // namespace Core

template <class T>
requires Core::IsCloak<T>
struct std::hash<T> {
    std::size_t operator()(const T& cloak) const { return std::hash<typename T::RawValue>{}(cloak.rawValue); }
};
