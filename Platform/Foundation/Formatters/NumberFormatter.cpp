/*
 * Writes and reads numbers with two ICU objects built together from the same settings, one for
 * each direction. Digits, grouping and currency may be unset, and the resolved methods then derive
 * them from the style, the currency and the locale. Both string() overloads pass decimal text to
 * format(), while number() uses the parser. A setter drops the engine under the mutex, and the
 * next format() or number() call builds it again.
 */
#include "Platform/Foundation/Formatters/NumberFormatter.hpp"

#include <unicode/fmtable.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Platform/Base/UnicodeText.hpp"
#include "Platform/Foundation/Formatters/FormatterSetter.hpp"

namespace Foundation {

// The parser is null when ICU could not create one; number() then returns none.
struct NumberFormatter::Engine {
    icu::number::LocalizedNumberFormatter format;
    std::unique_ptr<icu::NumberFormat> parser;
};

namespace {

constexpr const char* fallbackCurrencyCode = "XXX";  // ISO 4217's "no currency"

// Currency codes are ASCII letters.
std::u16string isoCode(const std::string& code) {
    return std::u16string(code.begin(), code.end());
}

int currencyDigits(const std::u16string& code) {
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t digits = ucurr_getDefaultFractionDigits(code.c_str(), &status);
    // Two digits stand in when ICU's lookup fails.
    return U_SUCCESS(status) ? digits : 2;
}

}  // namespace

std::shared_ptr<NumberFormatter> NumberFormatter::create() {
    return std::shared_ptr<NumberFormatter>(new NumberFormatter());
}

NumberFormatter::NumberFormatter() : locale_(Locale::current()) {}

NumberFormatter::~NumberFormatter() = default;

std::string NumberFormatter::resolvedCurrencyCode() const {
    // The code set by the caller comes first, then the locale's currency, then XXX, so there is
    // always a code to give ICU.
    return currencyCode_.value_or(locale_.currencyCode().value_or(fallbackCurrencyCode));
}

// Combines the digits set by the caller with the style's own and returns a pair whose minimum is
// not above its maximum, as ICU's precision requires.
NumberFormatter::Digits NumberFormatter::resolvedDigits() const {
    Digits style{0, 0};
    if (style_ == Style::decimal) style = {0, 3};
    if (style_ == Style::currency) {
        int digits = currencyDigits(isoCode(resolvedCurrencyCode()));
        style = {digits, digits};
    }
    Digits digits{minimumFractionDigits_.value_or(style.minimum), maximumFractionDigits_.value_or(style.maximum)};
    // The one set last wins over the style's other bound.
    if (digits.minimum > digits.maximum) {
        // In USD style, {2, 2}, setting only the maximum to 0 lowers the minimum and gives {0, 0}.
        // In decimal style, {0, 3}, setting only the minimum to 5 raises the maximum and gives {5,
        // 5}.
        if (maximumFractionDigits_)
            digits.minimum = digits.maximum;
        else
            digits.maximum = digits.minimum;
    }
    return digits;
}

bool NumberFormatter::resolvedGrouping() const {
    // Until set, style none writes 1234567 without separators and the other styles group it as the
    // locale does.
    return usesGroupingSeparator_.value_or(style_ != Style::none);
}

NumberFormatter::Engine& NumberFormatter::engine() const {
    // The reference returned is good only while the caller holds the mutex, since a setter
    // destroys the engine.
    if (engine_) return *engine_;
    icu::Locale locale(locale_.identifier().c_str());
    Digits digits = resolvedDigits();
    std::u16string code = isoCode(resolvedCurrencyCode());
    UErrorCode status = U_ZERO_ERROR;
    icu::number::LocalizedNumberFormatter format = icu::number::NumberFormatter::withLocale(locale);
    if (style_ == Style::currency) format = format.unit(icu::CurrencyUnit(code.c_str(), status));
    // With the decimal style's {0, 3}, 1.5 stays at one fraction digit and 1.23456 is rounded to
    // three, 1.235.
    format = format.precision(icu::number::Precision::minMaxFraction(digits.minimum, digits.maximum))
                 .grouping(resolvedGrouping() ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);

    // ICU's LocalizedNumberFormatter only writes, so reading needs this second object. Style none
    // shares the decimal parser and differs by its grouping. The fraction digits are not passed
    // on, so they shape written text only.
    std::unique_ptr<icu::NumberFormat> parser(
        icu::NumberFormat::createInstance(locale, style_ == Style::currency ? UNUM_CURRENCY : UNUM_DECIMAL, status));
    if (parser) {
        if (style_ == Style::currency) parser->setCurrency(code.c_str(), status);
        // A strict parser does not accept grouping separators in the wrong places.
        parser->setLenient(false);
        parser->setGroupingUsed(resolvedGrouping());
    }
    engine_ = std::make_unique<Engine>(Engine{std::move(format), std::move(parser)});
    return *engine_;
}

ORVANE_FORMATTER_SETTER(NumberFormatter, Locale, locale_, setLocale)
ORVANE_FORMATTER_SETTER(NumberFormatter, std::optional<std::string>, currencyCode_, setCurrencyCode)
ORVANE_FORMATTER_SETTER(NumberFormatter, int, minimumFractionDigits_, setMinimumFractionDigits)
ORVANE_FORMATTER_SETTER(NumberFormatter, int, maximumFractionDigits_, setMaximumFractionDigits)
ORVANE_FORMATTER_SETTER(NumberFormatter, bool, usesGroupingSeparator_, setUsesGroupingSeparator)

void NumberFormatter::setNumberStyle(Style style) {
    Base::MutexLock lock(mutex_);
    style_ = style;
    // Clearing these makes the order of calls matter: digits and grouping must be set after the
    // style. A maximum of 0 set before switching to USD currency is lost, and two digits are
    // written. The locale and currency code are kept.
    minimumFractionDigits_.reset();
    maximumFractionDigits_.reset();
    usesGroupingSeparator_.reset();
    engine_.reset();
}

NumberFormatter::Style NumberFormatter::numberStyle() const {
    Base::MutexLock lock(mutex_);
    return style_;
}

Locale NumberFormatter::locale() const {
    Base::MutexLock lock(mutex_);
    return locale_;
}

std::string NumberFormatter::currencyCode() const {
    Base::MutexLock lock(mutex_);
    return resolvedCurrencyCode();
}

int NumberFormatter::minimumFractionDigits() const {
    Base::MutexLock lock(mutex_);
    // Reports the digits in effect, so it can change when only the style, the currency, the locale
    // or the other bound was set.
    return resolvedDigits().minimum;
}

int NumberFormatter::maximumFractionDigits() const {
    Base::MutexLock lock(mutex_);
    return resolvedDigits().maximum;
}

bool NumberFormatter::usesGroupingSeparator() const {
    Base::MutexLock lock(mutex_);
    return resolvedGrouping();
}

// Takes decimal text so that no digit is lost on the way to ICU. It locks the mutex itself, so a
// caller must not hold it already.
std::optional<std::string> NumberFormatter::format(const std::string& decimal) const {
    UErrorCode status = U_ZERO_ERROR;
    Base::MutexLock lock(mutex_);
    icu::UnicodeString text = engine().format.formatDecimal(decimal, status).toString(status);
    // ICU calls do nothing once status holds a failure, so one check covers both formatting and
    // conversion to text.
    if (U_FAILURE(status)) return std::nullopt;
    return Base::utf8(text);
}

std::optional<std::string> NumberFormatter::string(double from) const {
    // These values have no digits, and to_chars would write them as "nan" and "inf"; they are
    // passed under their decimal-arithmetic names instead.
    if (std::isnan(from)) return format("NaN");
    if (std::isinf(from)) return format(from < 0 ? "-Infinity" : "Infinity");
    char text[32];
    // Writes the shortest text that reads back as the same double, so 0.1 goes on as "0.1" and not
    // as its long binary expansion. That takes at most 24 characters, as in
    // -2.2250738585072014e-308. No terminating zero is written, hence the string built from the
    // end pointer.
    auto [end, error] = std::to_chars(text, text + sizeof text, from);
    return format(std::string(text, end));
}

std::optional<std::string> NumberFormatter::string(const Decimal& from) const {
    return format(from.description());
}

std::optional<double> NumberFormatter::number(std::string_view from) const {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(from);
    icu::Formattable result;
    icu::ParsePosition position(0);
    {
        Base::MutexLock lock(mutex_);
        Engine& current = engine();
        // Leaving from here also releases the lock.
        if (!current.parser) return std::nullopt;
        current.parser->parse(text, result, position);
    }
    // The parser stops quietly at the first character it cannot use: "12abc" ends at 2 of 5 and is
    // refused. The empty text is excluded by its own test.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length() || text.isEmpty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The parser may store a whole number such as 12 as an integer; this call converts it to a
    // double.
    double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

}  // namespace Foundation
