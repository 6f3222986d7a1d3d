/*
 * Presents a DateFormatter through ISO 8601 option flags: the options are kept here, while the
 * time zone, formatting and parsing are passed to the inner formatter.
 */
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/OptionSet.hpp"
#include "Platform/Foundation/Formatters/DateFormatter.hpp"

namespace Foundation {

// ISO 8601 text of dates (RFC 3339's internet date-time by default), in GMT unless told otherwise,
// strict when reading. Safe to share between threads.
class PLATFORM_API ISO8601DateFormatter : public NSObject {
public:
    // The last three values are unions of the single bits, so a change to withFullDate or
    // withFullTime also changes withInternetDateTime, the default.
    enum class Options : unsigned {
        withYear = 1u << 0,
        withMonth = 1u << 1,
        withDay = 1u << 4,
        withTime = 1u << 5,
        withTimeZone = 1u << 6,
        // Takes effect only when the pattern has both a date and a time.
        withSpaceBetweenDateAndTime = 1u << 7,
        withDashSeparatorInDate = 1u << 8,
        withColonSeparatorInTime = 1u << 9,
        withColonSeparatorInTimeZone = 1u << 10,
        // Read only together with withTime; alone it adds nothing to the pattern.
        withFractionalSeconds = 1u << 11,
        withFullDate = withYear | withMonth | withDay | withDashSeparatorInDate,
        withFullTime = withTime | withColonSeparatorInTime | withTimeZone | withColonSeparatorInTimeZone,
        withInternetDateTime = withFullDate | withFullTime,
    };

    static std::shared_ptr<ISO8601DateFormatter> create();

    Options formatOptions() const { return formatOptions_; }
    void setFormatOptions(Options options);
    TimeZone timeZone() const { return formatter_->timeZone(); }
    void setTimeZone(TimeZone timeZone) { formatter_->setTimeZone(std::move(timeZone)); }

    std::string string(const Date& from) const { return formatter_->string(from); }
    std::optional<Date> date(std::string_view from) const { return formatter_->date(from); }

protected:
    ISO8601DateFormatter();

private:
    // The date-format pattern that writes the given options.
    static std::string pattern(Options options);

    // Atomic because formatOptions() reads it without a lock. Its initial value is in place before
    // the constructor's body derives the first pattern from it.
    std::atomic<Options> formatOptions_{Options::withInternetDateTime};
    // Set in the constructor; its own mutex guards the settings behind it.
    std::shared_ptr<DateFormatter> formatter_;
};

BASE_OPTION_SET(ISO8601DateFormatter::Options)

}  // namespace Foundation
