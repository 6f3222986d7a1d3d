#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Foundation {

class Value;
class Data;
class Date;

// What the containers write directly into the tree, without an encoder of its own.
template <class T>
concept CodingScalar = std::same_as<T, bool> || std::integral<T> || std::floating_point<T> ||
    std::is_convertible_v<const T&, std::string_view> || std::same_as<T, Data> || std::same_as<T, Date> ||
    std::same_as<T, Value>;

// What the containers read directly from the tree.
template <class T>
concept DecodingScalar = std::same_as<T, bool> || std::integral<T> || std::floating_point<T> ||
    std::same_as<T, std::string> || std::same_as<T, Data> || std::same_as<T, Date> || std::same_as<T, Value>;

// The name errors give a scalar type, as the original platform names it ("Int64", "String").
template <class T>
constexpr std::string_view scalarTypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "Bool";
    } else if constexpr (std::is_integral_v<T>) {
        constexpr bool isSigned = std::is_signed_v<T>;
        switch (sizeof(T)) {
            case 1:
                return isSigned ? "Int8" : "UInt8";
            case 2:
                return isSigned ? "Int16" : "UInt16";
            case 4:
                return isSigned ? "Int32" : "UInt32";
            default:
                return isSigned ? "Int64" : "UInt64";
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return "Float";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "Double";
    } else if constexpr (std::is_same_v<T, Data>) {
        return "Data";
    } else if constexpr (std::is_same_v<T, Date>) {
        return "Date";
    } else if constexpr (std::is_same_v<T, Value>) {
        return "Value";
    } else {
        return "String";
    }
}

}  // namespace Foundation
