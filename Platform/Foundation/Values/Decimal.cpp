/*
 * Does base-10 arithmetic on strings of ASCII digits, so decimal fractions such as 0.1 are held
 * exactly. The helpers work on unsigned magnitudes; the operators handle signs and exponents
 * around them and pass the raw result to make, which rounds it, checks its range and brings it to
 * one canonical form. Comparison and hashing rely on that form. Text is parsed into digits and an
 * exponent that go through make too, and doubles take the same path by way of their text.
 */
#include "Platform/Foundation/Values/Decimal.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Platform/Base/Hashing.hpp"

namespace Foundation {
namespace {

// Magnitudes are digit strings, most significant first, without leading zeros ("" is zero).

void stripLeadingZeros(std::string& digits) {
    // For an empty or all-zero string the search gives npos, and the minimum turns that into
    // erasing the whole string, so "000" becomes "".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
}

// Length decides first, which is right only without leading zeros: "10" beats "9" although '9'
// sorts after '1'.
int compareMagnitude(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

std::string add(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // The loop runs on while a carry is left, so 99 + 1 yields the digits 0, 0, 1 from the right,
    // reversed to "100".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int digit = carry;
        if (i < a.size()) digit += a[a.size() - 1 - i] - '0';
        if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string subtract(const std::string& a, const std::string& b) {
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size()) digit -= b[b.size() - 1 - i] - '0';
        // A negative digit borrows ten from the next place: 100 - 1 yields 9, 9, 0 from the right,
        // reversed to "099" and stripped to "99". With a < b the last borrow would be lost.
        borrow = digit < 0;
        difference.push_back(static_cast<char>('0' + digit + 10 * borrow));
    }
    std::reverse(difference.begin(), difference.end());
    stripLeadingZeros(difference);
    return difference;
}

std::string multiply(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return "";
    // Products are summed per column first and carried afterwards. For 25 * 4 the columns are 0,
    // 8, 20, and carrying from the right makes them 1, 0, 0. With operands of up to 38 digits a
    // column stays near 38 * 81, far inside an int.
    std::vector<int> columns(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
    for (std::size_t k = columns.size() - 1; k > 0; --k) {
        columns[k - 1] += columns[k] / 10;
        columns[k] %= 10;
    }
    std::string product;
    for (int digit : columns) product.push_back(static_cast<char>('0' + digit));
    stripLeadingZeros(product);
    return product;
}

// floor(a / b) for b > 0, by long division.
std::string divide(const std::string& a, const std::string& b) {
    std::string quotient, remainder;
    for (char digit : a) {
        remainder.push_back(digit);
        stripLeadingZeros(remainder);
        char times = '0';
        // The remainder was below b before this digit was appended, so at most 9 subtractions
        // follow and times stays a digit. For 25 / 4, the 2 gives '0' and 25 gives '6', leaving 1.
        while (compareMagnitude(remainder, b) >= 0) {
            remainder = subtract(remainder, b);
            ++times;
        }
        quotient.push_back(times);
    }
    stripLeadingZeros(quotient);
    return quotient;
}

// Drops the last `count` digits, rounding half away from zero.
std::string dropRounding(const std::string& digits, std::size_t count) {
    // With more places dropped than there are digits, the value is below a tenth of the last kept
    // place and rounds to zero. When the counts are equal it may still round up: "5" less one
    // digit gives "1".
    if (count > digits.size()) return "";
    std::string kept = digits.substr(0, digits.size() - count);
    if (count > 0 && digits[digits.size() - count] >= '5') kept = add(kept, "1");
    return kept;
}

// Aligns two values to the smaller exponent.
std::pair<std::string, std::string> aligned(const std::string& a, long ea, const std::string& b, long eb) {
    // Stored exponents lie between -128 and 127, so at most 255 zeros are appended.
    long exponent = std::min(ea, eb);
    return {a + std::string(static_cast<std::size_t>(ea - exponent), '0'),
            b + std::string(static_cast<std::size_t>(eb - exponent), '0')};
}

}  // namespace

Decimal::Decimal(bool negative, std::uint64_t magnitude) : Decimal(make(negative, std::to_string(magnitude), 0)) {}

Decimal Decimal::nan() {
    Decimal value;
    value.nan_ = true;
    return value;
}

// The order of the steps matters: cutting to the precision raises the exponent, so the lower limit
// is checked after it, and the upper limit only once trailing zeros have moved into the exponent.
Decimal Decimal::make(bool negative, std::string digits, long exponent) {
    stripLeadingZeros(digits);
    if (digits.size() > maximumDigits) {
        std::size_t excess = digits.size() - maximumDigits;
        // Rounding 38 nines up gives 39 digits, a 1 and 38 zeros; the loop over trailing zeros
        // below brings that back within the precision.
        digits = dropRounding(digits, excess);
        exponent += static_cast<long>(excess);
    }
    if (exponent < minimumExponent) {
        // A value too small for the exponent range loses digits rather than turning into NaN:
        // 15e-129 becomes 2e-128, and 4e-129 becomes zero.
        digits = dropRounding(digits, static_cast<std::size_t>(minimumExponent - exponent));
        exponent = minimumExponent;
    }
    // Gives each value a single form, so that 1200 and 12e2 are both "12" with exponent 2 and hash
    // alike.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    Decimal value;
    // Zero leaves with the default sign and exponent, so there is no negative zero.
    if (digits.empty()) return value;
    if (exponent > maximumExponent) {
        // A value with fewer digits may still fit once the exponent moves into its digits.
        long shift = exponent - maximumExponent;
        // 1e130 still fits, as "1000" with exponent 127. The largest power of ten is 1e164, which
        // takes 38 digits; 1e165 would need 39 and gives NaN.
        if (digits.size() + static_cast<std::size_t>(shift) > maximumDigits) return nan();
        digits.append(static_cast<std::size_t>(shift), '0');
        exponent = maximumExponent;
    }
    value.negative_ = negative;
    value.digits_ = std::move(digits);
    value.exponent_ = static_cast<int>(exponent);
    return value;
}

std::optional<Decimal> Decimal::fromString(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    long exponent = 0;
    bool seenDigit = false, seenPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            seenDigit = true;
            // Each digit after the point lowers the exponent by one, so "12.50" is read as 1250
            // with exponent -2.
            if (seenPoint) --exponent;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Refuses "", "-" and ".", while "5." and ".5" pass.
    if (!seenDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        long written = 0;
        const char* begin = text.data() + i + 1;
        // std::from_chars reads a minus sign but no plus.
        if (begin < text.data() + text.size() && *begin == '+') ++begin;
        auto [end, error] = std::from_chars(begin, text.data() + text.size(), written);
        // The limit on the written exponent keeps the sum below small; what is outside the range
        // of the type is left to make.
        if (error != std::errc() || end == begin || written > 100000 || written < -100000) return std::nullopt;
        exponent += written;
        i = static_cast<std::size_t>(end - text.data());
    }
    if (i != text.size()) return std::nullopt;
    Decimal value = make(negative, std::move(digits), exponent);
    // Too large a number comes back from make as NaN and is reported as none, so a parsed value is
    // a number.
    if (value.isNaN()) return std::nullopt;
    return value;
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) return nan();
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // The text may be in scientific form, which fromString reads. A double beyond the range, such
    // as 1e300, yields none there and NaN here.
    return fromString(std::string_view(text, static_cast<std::size_t>(end - text))).value_or(nan());
}

std::string Decimal::description() const {
    if (nan_) return "NaN";
    if (digits_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    if (exponent_ >= 0) return text + digits_ + std::string(static_cast<std::size_t>(exponent_), '0');
    auto fraction = static_cast<std::size_t>(-exponent_);
    // Zeros fill the places between the point and the first digit: "5" with exponent -3 gives
    // "0.005".
    if (fraction >= digits_.size()) return text + "0." + std::string(fraction - digits_.size(), '0') + digits_;
    return text + digits_.substr(0, digits_.size() - fraction) + "." + digits_.substr(digits_.size() - fraction);
}

double Decimal::doubleValue() const {
    if (nan_) return std::nan("");
    return std::strtod(description().c_str(), nullptr);
}

Decimal Decimal::operator-() const {
    // Zero keeps its positive sign, since <=> looks at the signs first and would put a negative
    // zero below zero.
    if (nan_ || digits_.empty()) return *this;
    Decimal negated = *this;
    negated.negative_ = !negative_;
    return negated;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.nan_ || b.nan_) return Decimal::nan();
    auto [x, y] = aligned(a.digits_, a.exponent_, b.digits_, b.exponent_);
    long exponent = std::min(a.exponent_, b.exponent_);
    if (a.negative_ == b.negative_) return Decimal::make(a.negative_, add(x, y), exponent);
    if (compareMagnitude(x, y) >= 0) return Decimal::make(a.negative_, subtract(x, y), exponent);
    return Decimal::make(b.negative_, subtract(y, x), exponent);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.nan_ || b.nan_) return Decimal::nan();
    // The product is exact, up to 76 digits, and is rounded once, in make.
    return Decimal::make(a.negative_ != b.negative_, multiply(a.digits_, b.digits_),
                         static_cast<long>(a.exponent_) + b.exponent_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (a.nan_ || b.nan_ || b.digits_.empty()) return Decimal::nan();
    // Enough extra digits that the quotient has one more than the precision, to round on.
    long extra = std::max<long>(
        0, Decimal::maximumDigits + 2 + static_cast<long>(b.digits_.size()) - static_cast<long>(a.digits_.size()));
    std::string numerator = a.digits_ + std::string(static_cast<std::size_t>(extra), '0');
    // For 1 / 3, extra is 40 and the quotient is 40 threes with exponent -40; make cuts it to 38
    // threes with exponent -38. The lost remainder does not matter, as rounding looks only at the
    // first dropped digit.
    return Decimal::make(a.negative_ != b.negative_, divide(numerator, b.digits_),
                         static_cast<long>(a.exponent_) - b.exponent_ - extra);
}

std::partial_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.nan_ || b.nan_) return std::partial_ordering::unordered;
    if (a.negative_ != b.negative_) return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
    int magnitude = 0;
    if (a.digits_.empty() || b.digits_.empty()) {
        magnitude = a.digits_.empty() ? (b.digits_.empty() ? 0 : -1) : 1;
    } else {
        // The place of the leading digit, then the digits themselves (no trailing zeros on either).
        long leadA = static_cast<long>(a.digits_.size()) + a.exponent_;
        long leadB = static_cast<long>(b.digits_.size()) + b.exponent_;
        int digits = a.digits_.compare(b.digits_);
        // 1200 leads at place 4 and 999 at place 3, so the digits are not needed. 1.2 and 1.25
        // share place 1, and "12" sorts before "125" as its prefix.
        magnitude = leadA != leadB ? (leadA < leadB ? -1 : 1) : (digits < 0 ? -1 : (digits > 0 ? 1 : 0));
    }
    // Both signs are equal here, and of two negative values the one with the larger magnitude is
    // the smaller.
    if (a.negative_) magnitude = -magnitude;
    return magnitude < 0 ? std::partial_ordering::less
                         : (magnitude > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent);
}

bool operator==(const Decimal& a, const Decimal& b) {
    return (a <=> b) == std::partial_ordering::equivalent;
}

std::size_t Decimal::hash() const {
    return Base::hashValues(nan_, negative_, digits_, exponent_);
}

}  // namespace Foundation
