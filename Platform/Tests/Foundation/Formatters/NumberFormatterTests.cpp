/*
 * Checks how a formatter turns doubles and Decimals into text and reads text back, under currency,
 * decimal and plain styles. Cases build a fresh formatter, configure style, locale and currency
 * code, then compare exact text, or only its start and end where the middle may vary. Setters act
 * on the formatter in place, so later steps of a test depend on earlier ones, as where fraction
 * digits are changed and then reset by setting the style again.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Formatters/NumberFormatter.hpp"

namespace {

using Foundation::Decimal;
using Foundation::Locale;
using Foundation::NumberFormatter;
using Style = NumberFormatter::Style;

// Passing nullopt as the code leaves the currency to the locale, so "de_DE" then reports "EUR".
std::shared_ptr<NumberFormatter> currency(const char* locale, std::optional<std::string> code) {
    auto formatter = NumberFormatter::create();
    formatter->setNumberStyle(Style::currency);
    formatter->setLocale(Locale(locale));
    formatter->setCurrencyCode(std::move(code));
    return formatter;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}
// The size check must come first: for a text shorter than the suffix the unsigned subtraction
// would wrap around, and compare would throw for a position past the end.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(NumberFormatter, formatsCurrencyInTheLocalesOwnWay) {
    auto dollars = currency("en_US", "USD");
    EXPECT_EQ(dollars->string(Decimal(123) / 100), "$1.23");
    EXPECT_EQ(dollars->string(Decimal()), "$0.00");
    EXPECT_EQ(dollars->string(1234.5), "$1,234.50");

    // The separator before the symbol differs between ICU versions; the parts that matter do not.
    auto euros = currency("de_DE", "EUR");
    // Dereferencing the optional before the checks lets the same text be compared with the Decimal
    // result and then parsed back below.
    std::string text = *euros->string(1234.5);
    EXPECT_TRUE(startsWith(text, "1.234,50")) << text;
    EXPECT_TRUE(endsWith(text, "\u20AC")) << text;
    EXPECT_EQ(euros->string(Decimal(12345) / 10), text) << "a decimal and a double format alike";
    EXPECT_EQ(*euros->number(text), 1234.5);
    EXPECT_EQ(*dollars->number("$1,234.50"), 1234.5);

    auto frenchEuros = currency("fr_FR", "EUR");
    text = *frenchEuros->string(Decimal(123) / 100);
    EXPECT_TRUE(startsWith(text, "1,23")) << text;
    EXPECT_TRUE(endsWith(text, "\u20AC")) << "the symbol follows the number: " << text;
}

TEST(NumberFormatter, takesFractionDigitsFromTheCurrency) {
    auto dollars = currency("en_US", "USD");
    EXPECT_EQ(dollars->minimumFractionDigits(), 2);
    EXPECT_EQ(dollars->maximumFractionDigits(), 2);

    auto yen = currency("ja_JP", "JPY");
    EXPECT_EQ(yen->maximumFractionDigits(), 0);
    std::string text = *yen->string(Decimal(123));
    EXPECT_TRUE(endsWith(text, "123")) << text;
    EXPECT_EQ(text.find('.'), std::string::npos) << text;

    auto localDefault = currency("de_DE", std::nullopt);
    EXPECT_EQ(localDefault->currencyCode(), "EUR");

    // Lowering the maximum to 0 also pulls the minimum down from 2 to 0, so the minimum never
    // exceeds the maximum here, and 1.23 is written as "$1".
    dollars->setMaximumFractionDigits(0);
    EXPECT_EQ(dollars->string(Decimal(123) / 100), "$1");
    EXPECT_EQ(dollars->minimumFractionDigits(), 0);
    dollars->setNumberStyle(Style::currency);
    EXPECT_EQ(dollars->maximumFractionDigits(), 2) << "a new style forgets the digits set";
}

TEST(NumberFormatter, writesDecimalsExactly) {
    auto dollars = currency("en_US", "USD");
    // The amount has 19 significant digits, more than a double can hold, so any detour through
    // double would change the cents.
    EXPECT_EQ(dollars->string(*Decimal::fromString("12345678901234567.89")), "$12,345,678,901,234,567.89");
}

struct StyleCase {
    Style style;
    double value;
    const char* text;
};

// Ties go to the even neighbour: at no fraction digits 2.5 gives 2, 3.5 gives 4 and 1234.5 gives
// 1234. The decimal style keeps up to three digits, so 1234.5678 becomes 1,234.568.
TEST(NumberFormatter, decimalAndPlainStylesRoundHalfToEven) {
    const StyleCase cases[] = {
        {Style::decimal, 1234.5678, "1,234.568"},
        {Style::decimal, 0.1, "0.1"},
        {Style::decimal, -2, "-2"},
        {Style::none, 1234.5, "1234"},
        {Style::none, 2.5, "2"},
        {Style::none, 3.5, "4"},
    };
    for (const auto& c : cases) {
        auto formatter = NumberFormatter::create();
        formatter->setLocale(Locale("en_US"));
        formatter->setNumberStyle(c.style);
        EXPECT_EQ(formatter->string(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatter, readsOnlyWholeNumbers) {
    auto formatter = NumberFormatter::create();
    formatter->setLocale(Locale("en_US"));
    formatter->setNumberStyle(Style::decimal);
    EXPECT_EQ(formatter->number("1,234.5"), 1234.5);
    EXPECT_EQ(formatter->number("-7"), -7);
    // Text that merely begins with a number, such as "12abc", must give nullopt rather than 12.
    for (const char* text : {"", "12abc", "abc", "1.2.3"}) EXPECT_EQ(formatter->number(text), std::nullopt) << text;
    // Changing the locale on the same formatter swaps the roles of point and comma, so "1.234,5"
    // now reads as 1234.5.
    formatter->setLocale(Locale("de_DE"));
    EXPECT_EQ(formatter->number("1.234,5"), 1234.5);
}

}  // namespace
