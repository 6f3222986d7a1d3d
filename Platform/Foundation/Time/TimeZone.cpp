/*
 * Checks zone identifiers with ICU and computes offsets from them. A TimeZone keeps just its
 * identifier string, so each offset query makes the ICU zone afresh from it.
 */
#include "Platform/Foundation/Time/TimeZone.hpp"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Platform/Base/UnicodeText.hpp"

namespace Foundation {
namespace {

std::unique_ptr<icu::TimeZone> icuZone(const std::string& identifier) {
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(identifier)));
}

bool isKnown(const icu::TimeZone& zone) {
    // ICU answers an identifier it does not recognize with its unknown zone rather than null, so
    // that is what is tested for.
    return zone != icu::TimeZone::getUnknown();
}

}  // namespace

std::optional<TimeZone> TimeZone::fromIdentifier(const std::string& identifier) {
    if (!isKnown(*icuZone(identifier))) return std::nullopt;
    return TimeZone(identifier);
}

std::optional<TimeZone> TimeZone::fromSecondsFromGMT(int seconds) {
    constexpr int limit = 18 * 3600;
    if (seconds < -limit || seconds > limit) return std::nullopt;
    if (seconds == 0) return gmt();
    int magnitude = std::abs(seconds) / 60;
    char identifier[16];
    // -19800 seconds give a magnitude of 330 minutes and so "GMT-0530".
    std::snprintf(identifier, sizeof identifier, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return TimeZone(identifier);
}

TimeZone TimeZone::current() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        // POSIX allows a ":" before the zone name, which is skipped. A TZ that names no known zone
        // falls through to ICU's host detection.
        if (auto zone = fromIdentifier(*tz == ':' ? tz + 1 : tz)) return *zone;
    }
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    auto identifier = Base::utf8(zone->getID(id));
    if (!isKnown(*zone) || identifier.empty()) return gmt();
    return TimeZone(identifier);
}

int TimeZone::secondsFromGMT(const Date& date) const {
    std::int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU counts in milliseconds; false means the date is UTC, not local time. Berlin in summer
    // gives raw 3600000 and dst 3600000, so 7200.
    icuZone(identifier_)->getOffset(date.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
    return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

}  // namespace Foundation
