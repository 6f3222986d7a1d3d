/*
 * Checks decimal arithmetic, parsing, comparison and conversion by writing both inputs and
 * expected values as text. A small helper turns that text into values, so no expected result
 * passes through binary floating point unless a conversion from double is itself under test.
 * Tables drive the arithmetic and parsing tests, and a failing row prints its input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "Platform/Foundation/Values/Decimal.hpp"

namespace {

using Foundation::Decimal;

// Unreadable text is reported without stopping the test, and NaN stands in for it. As NaN does not
// equal itself, an equality check on the result fails too.
Decimal decimal(const char* text) {
    auto value = Decimal::fromString(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Decimal::nan());
}

TEST(Decimal, addsTenthsExactly) {
    EXPECT_EQ(decimal("0.1") + decimal("0.2"), decimal("0.3"));
    EXPECT_EQ((decimal("0.1") + decimal("0.2")).description(), "0.3");
    // The doubles 0.1 and 0.2 are not exact, so this holds only if the conversion gives the short
    // decimal and not the binary expansion.
    EXPECT_EQ(Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2), decimal("0.3"));
}

struct ArithmeticCase {
    const char* a;
    char operation;
    const char* b;
    const char* expected;
};

TEST(Decimal, roundsResultsToThirtyEightDigits) {
    // Results are rounded to 38 significant digits with halves going up: 2/3 ends in 7, and
    // 12345678901234567890123456789012345678 + 0.5 ends in 79, where rounding halves to even would
    // leave 78. Overflow and division by zero give NaN, while a quotient too small to hold becomes
    // zero.
    const ArithmeticCase cases[] = {
        {"1", '-', "0.01", "0.99"},
        {"0.5", '-', "0.5", "0"},
        {"-2", '+', "0.5", "-1.5"},
        {"1.5", '*', "1.5", "2.25"},
        {"-5", '*', "0.2", "-1"},
        {"123", '/', "100", "1.23"},
        {"1", '/', "3", "0.33333333333333333333333333333333333333"},
        {"2", '/', "3", "0.66666666666666666666666666666666666667"},
        {"-1", '/', "8", "-0.125"},
        {"99999999999999999999999999999999999999", '+', "1", "100000000000000000000000000000000000000"},
        {"12345678901234567890123456789012345678", '+', "0.5", "12345678901234567890123456789012345679"},
        {"1e127", '*', "10", "1e128"},  // ten times the largest power still fits
        {"1e127", '*', "1e127", "NaN"},
        {"1", '/', "0", "NaN"},
        {"1e-128", '/', "10", "0"},
    };
    for (const auto& c : cases) {
        Decimal a = decimal(c.a), b = decimal(c.b);
        Decimal result = c.operation == '+' ? a + b : c.operation == '-' ? a - b : c.operation == '*' ? a * b : a / b;
        // NaN needs its own branch because an equality check against it could not succeed.
        if (std::string(c.expected) == "NaN") {
            EXPECT_TRUE(result.isNaN()) << c.a << ' ' << c.operation << ' ' << c.b;
        } else {
            EXPECT_EQ(result, decimal(c.expected))
                << c.a << ' ' << c.operation << ' ' << c.b << " gave " << result.description();
        }
    }
}

TEST(Decimal, readsOnlyWholeNumbersInPlainOrScientificNotation) {
    const std::pair<const char*, const char*> valid[] = {
        {"12", "12"},    {"-0.50", "-0.5"},   {"+3", "3"}, {"1.", "1"},  {".5", "0.5"},
        {"1e3", "1000"}, {"1.5E-2", "0.015"}, {"-0", "0"}, {"007", "7"},
    };
    for (auto [text, description] : valid) EXPECT_EQ(decimal(text).description(), description) << text;
    for (const char* text : {"", "-", ".", "1,5", "12abc", " 1", "1 ", "1e", "1e+", "\u0661\u0662", "1e999", "0x10"}) {
        EXPECT_FALSE(Decimal::fromString(text)) << text;
    }
}

TEST(Decimal, comparesByValue) {
    EXPECT_EQ(decimal("1.10"), decimal("1.1"));
    // Values that compare equal must hash alike, so trailing zeros must not reach the hash.
    EXPECT_EQ(std::hash<Decimal>{}(decimal("1.10")), std::hash<Decimal>{}(decimal("1.1")));
    EXPECT_LT(decimal("-1"), Decimal());
    EXPECT_LT(Decimal(), decimal("0.001"));
    EXPECT_LT(decimal("0.999"), decimal("1"));
    EXPECT_GT(decimal("-0.999"), decimal("-1"));
    EXPECT_LT(decimal("1.2"), decimal("1.23"));
    EXPECT_NE(Decimal::nan(), Decimal::nan());
    EXPECT_FALSE(Decimal::nan() < Decimal() || Decimal() < Decimal::nan());
}

TEST(Decimal, convertsFromIntegersAndDoubles) {
    EXPECT_EQ(Decimal(123) / 100, decimal("1.23"));
    // The magnitude of INT64_MIN does not fit in an int64_t, so plain negation would overflow
    // here.
    EXPECT_EQ(Decimal(INT64_MIN).description(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).description(), "18446744073709551615");
    EXPECT_EQ(Decimal::fromDouble(-2.5e-3).description(), "-0.0025");
    EXPECT_TRUE(Decimal::fromDouble(1.0 / 0.0).isNaN());
    EXPECT_DOUBLE_EQ(decimal("1.23").doubleValue(), 1.23);
}

}  // namespace
