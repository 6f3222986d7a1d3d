#include "Core/Sources/Core/Containers/DateValue/ISO8601.hpp"

#include <cmath>

namespace Core {

namespace {

// 0001-01-01T00:00:00Z and 10000-01-01T00:00:00Z, in milliseconds since 1970, as the formatter's calendar
// counts them (Julian before 1582).
constexpr double firstMillisecond = -62135769600000.0;
constexpr double pastLastMillisecond = 253402300800000.0;

// Whether `text` has the shape of `pattern`, where '9' stands for any ASCII digit.
bool hasShape(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool matches = pattern[i] == '9' ? text[i] >= '0' && text[i] <= '9' : text[i] == pattern[i];
        if (!matches) return false;
    }
    return true;
}

bool hasLayout(std::string_view text, bool hasTimeZone) {
    constexpr std::string_view dateAndTime = "9999-99-99T99:99:99.999";
    if (!hasShape(text.substr(0, dateAndTime.size()), dateAndTime)) return false;
    auto zone = text.substr(dateAndTime.size());
    if (!hasTimeZone) return zone.empty();
    return zone == "Z" || ((zone.starts_with('+') || zone.starts_with('-')) && hasShape(zone.substr(1), "99:99"));
}

std::shared_ptr<Foundation::DateFormatter> makeFormatter(const char* dateFormat) {
    auto formatter = Foundation::DateFormatter::create();
    formatter->setDateFormat(dateFormat);
    formatter->setCalendar(Foundation::Calendar(Foundation::Calendar::Identifier::iso8601));
    formatter->setTimeZone(Foundation::TimeZone::gmt());
    formatter->setLocale(Foundation::Locale::en_US_POSIX());
    return formatter;
}

}  // namespace

std::shared_ptr<Foundation::DateFormatter> FractionalSeconds::formatter() {
    static const auto formatter = makeFormatter("yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX");
    return formatter;
}

std::shared_ptr<Foundation::DateFormatter> FractionalSecondsNoTimeZone::formatter() {
    static const auto formatter = makeFormatter("yyyy-MM-dd'T'HH:mm:ss.SSS");
    return formatter;
}

std::string iso8601Text(const Foundation::DateFormatter& formatter, const Foundation::Date& date) {
    // The formatter writes to the nearest millisecond, and nonsense or nothing outside four-digit years.
    auto milliseconds = std::round(date.timeIntervalSince1970() * 1000.0);
    if (!(milliseconds >= firstMillisecond && milliseconds < pastLastMillisecond))
        throw Foundation::EncodingError::invalidValue(
            "Date", Foundation::EncodingError::Context({}, "Date is outside the range ISO 8601 text can hold."));
    return formatter.string(date);
}

std::optional<Foundation::Date> iso8601Date(const Foundation::DateFormatter& formatter, std::string_view text,
                                            bool hasTimeZone) {
    if (!hasLayout(text, hasTimeZone)) return std::nullopt;
    return formatter.date(text);
}

}  // namespace Core
