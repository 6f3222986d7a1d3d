#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Time/Date.hpp"

namespace Foundation {

// A time zone named by its identifier: a zone of the time-zone database ("Europe/Berlin") or a fixed
// offset from GMT ("GMT", "GMT+0100").
class PLATFORM_API TimeZone {
public:
    // None for an identifier that names no zone.
    static std::optional<TimeZone> fromIdentifier(const std::string& identifier);
    // None beyond 18 hours either way.
    static std::optional<TimeZone> fromSecondsFromGMT(int seconds);
    static TimeZone gmt() { return TimeZone("GMT"); }
    // From the TZ environment variable or the system's setting.
    static TimeZone current();

    const std::string& identifier() const { return identifier_; }
    int secondsFromGMT(const Date& date = Date()) const;

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
};

}  // namespace Foundation
