#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// An exact base-10 number: up to 38 significant digits times a power of ten from -128 to 127, as
// the platform's decimal type holds. Results of arithmetic are rounded half away from zero to 38
// digits; an overflow and a division by zero give NaN.
class PLATFORM_API Decimal {
public:
    static constexpr int maximumDigits = 38;
    static constexpr int minimumExponent = -128;
    static constexpr int maximumExponent = 127;

    Decimal() = default;
    template <std::integral I>
    Decimal(I value)  // NOLINT: implicit, so that `amount / 100` reads as on the platform
        : Decimal(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)) {}

    // Plain or scientific notation with ASCII digits and "." ("-12.5", "1e3"); the whole text must be
    // a number. None otherwise, or when the number is out of range.
    static std::optional<Decimal> fromString(std::string_view text);
    // The shortest decimal that reads back as the same double (0.1 gives exactly 0.1).
    static Decimal fromDouble(double value);
    static Decimal nan();

    bool isNaN() const { return nan_; }
    bool isZero() const { return !nan_ && digits_.empty(); }
    bool isNegative() const { return negative_; }
    // Plain notation: "1.23", "-0.5", "1200", "0", "NaN".
    std::string description() const;
    double doubleValue() const;

    Decimal operator-() const;
    friend PLATFORM_API Decimal operator+(const Decimal& a, const Decimal& b);
    friend PLATFORM_API Decimal operator-(const Decimal& a, const Decimal& b);
    friend PLATFORM_API Decimal operator*(const Decimal& a, const Decimal& b);
    friend PLATFORM_API Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // NaN is unordered and equal to nothing, itself included.
    PLATFORM_API friend std::partial_ordering operator<=>(const Decimal& a, const Decimal& b);
    PLATFORM_API friend bool operator==(const Decimal& a, const Decimal& b);

    std::size_t hash() const;

private:
    Decimal(bool negative, std::uint64_t magnitude);
    // Rounds the digits to the precision and checks the range; the one way values are made.
    static Decimal make(bool negative, std::string digits, long exponent);

    bool negative_ = false;
    bool nan_ = false;
    std::string digits_;  // significant ASCII digits, most significant first, no leading or trailing zeros
    int exponent_ = 0;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::Decimal> {
    std::size_t operator()(const Foundation::Decimal& value) const noexcept { return value.hash(); }
};
