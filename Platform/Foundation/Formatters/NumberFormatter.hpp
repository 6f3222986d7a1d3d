#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Values/Decimal.hpp"

namespace Foundation {

// Numbers to text in a locale's format and back, on ICU; decimals are written exactly. Fraction digits
// and grouping follow the style (a currency's own digits: two for USD, none for JPY) until set; setting
// the style forgets them. Rounding is half to even. Safe to share between threads.
class PLATFORM_API NumberFormatter : public NSObject {
public:
    enum class Style { none = 0, decimal = 1, currency = 2 };

    // Style none, the current locale.
    static std::shared_ptr<NumberFormatter> create();
    ~NumberFormatter() override;

    Style numberStyle() const;
    void setNumberStyle(Style style);
    Locale locale() const;
    void setLocale(Locale locale);
    // The code set, else the locale's currency.
    std::string currencyCode() const;
    void setCurrencyCode(std::optional<std::string> code);
    int minimumFractionDigits() const;
    void setMinimumFractionDigits(int digits);
    int maximumFractionDigits() const;
    void setMaximumFractionDigits(int digits);
    bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);

    std::optional<std::string> string(double from) const;
    std::optional<std::string> string(const Decimal& from) const;
    // The whole text read as a number in this format; none when it is not one.
    std::optional<double> number(std::string_view from) const;

protected:
    NumberFormatter();

private:
    struct Engine;
    struct Digits {
        int minimum;
        int maximum;
    };
    Engine& engine() const ORVANE_REQUIRES(mutex_);
    std::string resolvedCurrencyCode() const ORVANE_REQUIRES(mutex_);
    Digits resolvedDigits() const ORVANE_REQUIRES(mutex_);
    bool resolvedGrouping() const ORVANE_REQUIRES(mutex_);
    std::optional<std::string> format(const std::string& decimal) const ORVANE_EXCLUDES(mutex_);

    mutable Base::Mutex mutex_;
    Style style_ ORVANE_GUARDED_BY(mutex_) = Style::none;
    Locale locale_ ORVANE_GUARDED_BY(mutex_);
    std::optional<std::string> currencyCode_ ORVANE_GUARDED_BY(mutex_);
    std::optional<int> minimumFractionDigits_ ORVANE_GUARDED_BY(mutex_);
    std::optional<int> maximumFractionDigits_ ORVANE_GUARDED_BY(mutex_);
    std::optional<bool> usesGroupingSeparator_ ORVANE_GUARDED_BY(mutex_);
    mutable std::unique_ptr<Engine> engine_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
