#pragma once

#include <concepts>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Printed.hpp"

namespace TevoKit {

// Types whose text form reads back as the same value: texts, characters, booleans and numbers.
template <class T>
concept LosslessTextConvertible = std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string_view>;

// The lossless ones, and types that describe themselves with description() or print to a stream.
template <class T>
concept TextDescribable = LosslessTextConvertible<T> || requires(const T& value) {
    { value.description() } -> std::convertible_to<std::string>;
} || requires(std::ostream& out, const T& value) {
    out << value;
};

// The shortest text that reads back as the same number, with ".0" on whole values ("60.0") and an
// exponent outside the range where every whole number is exact ("1e-05", "1e+16").
TEVOKIT_API std::string floatingDescription(double value);
TEVOKIT_API std::string floatingDescription(float value);

// The text that a log shows for a value.
template <TextDescribable T>
std::string textDescription(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return floatingDescription(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? std::string(value) : std::string("nil");  // a C text that is not there reads as absent
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.description(); }) {
        return value.description();
    } else {
        return Base::printed(value);
    }
}

// "nil" when absent.
template <TextDescribable T>
std::string textDescription(const std::optional<T>& value) {
    return value ? textDescription(*value) : "nil";
}

}  // namespace TevoKit
