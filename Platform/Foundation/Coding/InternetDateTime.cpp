#include "Platform/Foundation/Coding/InternetDateTime.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Foundation {
namespace {

// The decimal number of `count` digits at `at`, or -1.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool separatorAt(std::string_view text, std::size_t at, char separator) {
    return at < text.size() && text[at] == separator;
}

}  // namespace

std::string internetDateTimeText(const Date& date) {
    auto seconds = static_cast<std::time_t>(std::floor(date.timeIntervalSince1970()));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return text;
}

std::optional<Date> dateFromInternetDateTime(std::string_view text) {
    int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || !separatorAt(text, 4, '-') || !separatorAt(text, 7, '-') ||
        !separatorAt(text, 10, 'T') || !separatorAt(text, 13, ':') || !separatorAt(text, 16, ':')) {
        return std::nullopt;
    }
    int offset = 0;
    auto zone = text.substr(19);
    if (zone != "Z") {
        int offsetHours = digits(zone, 1, 2), offsetMinutes = digits(zone, 4, 2);
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || offsetHours < 0 ||
            offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = (zone[0] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    }
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    auto seconds = timegm(&fields);
    if (fields.tm_mday != day) return std::nullopt;  // a day past the end of its month rolled over
    return Date::fromTimeIntervalSince1970(static_cast<double>(seconds - offset));
}

}  // namespace Foundation
