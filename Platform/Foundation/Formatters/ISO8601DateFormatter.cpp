/*
 * Translates a set of ISO 8601 options into a date-format pattern and gives it to an inner
 * DateFormatter, which does the formatting and parsing.
 */
#include "Platform/Foundation/Formatters/ISO8601DateFormatter.hpp"

namespace Foundation {

std::shared_ptr<ISO8601DateFormatter> ISO8601DateFormatter::create() {
    return std::shared_ptr<ISO8601DateFormatter>(new ISO8601DateFormatter());
}

ISO8601DateFormatter::ISO8601DateFormatter() : formatter_(DateFormatter::create()) {
    // A fixed locale keeps the text independent of the user's region settings.
    formatter_->setLocale(Locale::en_US_POSIX());
    formatter_->setCalendar(Calendar(Calendar::Identifier::iso8601));
    formatter_->setTimeZone(TimeZone::gmt());
    formatter_->setDateFormat(pattern(formatOptions_));
}

void ISO8601DateFormatter::setFormatOptions(Options options) {
    formatOptions_ = options;
    formatter_->setDateFormat(pattern(options));
}

// The default options give "yyyy-MM-dd'T'HH:mm:ssXXXXX".
std::string ISO8601DateFormatter::pattern(Options options) {
    auto has = [&](Options option) { return Base::contains(options, option); };
    std::string date;
    std::string dash = has(Options::withDashSeparatorInDate) ? "-" : "";
    // The separator goes only before a second or later field, so any subset of fields has none at
    // its ends.
    auto appendDate = [&](const char* field) { date += (date.empty() ? "" : dash) + field; };
    if (has(Options::withYear)) appendDate("yyyy");
    if (has(Options::withMonth)) appendDate("MM");
    // Without a month the day counts from the start of the year: February 1 is 032.
    if (has(Options::withDay)) appendDate(has(Options::withMonth) ? "dd" : "DDD");

    std::string time;
    if (has(Options::withTime)) {
        std::string colon = has(Options::withColonSeparatorInTime) ? ":" : "";
        if (!date.empty()) time = has(Options::withSpaceBetweenDateAndTime) ? " " : "'T'";
        time += "HH" + colon + "mm" + colon + "ss";
        if (has(Options::withFractionalSeconds)) time += ".SSS";
    }
    // One hour ahead of GMT is +01:00 with five letters and +0100 with four; both write Z for a
    // zero offset.
    if (has(Options::withTimeZone)) time += has(Options::withColonSeparatorInTimeZone) ? "XXXXX" : "XXXX";
    return date + time;
}

}  // namespace Foundation
