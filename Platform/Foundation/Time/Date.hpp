/*
 * Represents an instant as one double counted from 1970, on which the arithmetic, comparison and
 * hash all work. Values relative to the 2001 reference date are shifted by a constant on the way
 * in and out, so dates from either kind of factory compare directly. Moving a date means making a
 * new one, as addingTimeInterval does.
 */
#pragma once

#include <compare>
#include <functional>

#include "Platform/Base/Export.hpp"

namespace Foundation {

using TimeInterval = double;

// A point in time: seconds since 1970-01-01 00:00:00 UTC.
class PLATFORM_API Date {
public:
    // Seconds between 1970 and the reference date 2001-01-01 00:00:00 UTC.
    static constexpr TimeInterval timeIntervalBetween1970AndReferenceDate = 978307200.0;

    // Now, read from the wall clock.
    Date();
    static Date now() { return Date(); }
    static Date fromTimeIntervalSince1970(TimeInterval seconds) { return Date(seconds, 0); }
    static Date fromTimeIntervalSinceReferenceDate(TimeInterval seconds) {
        return Date(seconds + timeIntervalBetween1970AndReferenceDate, 0);
    }
    static Date distantPast() { return fromTimeIntervalSinceReferenceDate(-63114076800.0); }
    static Date distantFuture() { return fromTimeIntervalSinceReferenceDate(63113904000.0); }

    TimeInterval timeIntervalSince1970() const { return seconds_; }
    TimeInterval timeIntervalSinceReferenceDate() const { return seconds_ - timeIntervalBetween1970AndReferenceDate; }
    TimeInterval timeIntervalSince(const Date& other) const { return seconds_ - other.seconds_; }
    TimeInterval timeIntervalSinceNow() const { return seconds_ - Date().seconds_; }
    Date addingTimeInterval(TimeInterval seconds) const { return Date(seconds_ + seconds, 0); }

    bool operator==(const Date&) const = default;
    // A partial ordering, as the member is a double: a NaN date is neither before, after nor equal
    // to another.
    auto operator<=>(const Date&) const = default;

private:
    // The ignored int keeps a lone double from converting implicitly to a Date.
    Date(TimeInterval seconds, int) : seconds_(seconds) {}
    TimeInterval seconds_;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::Date> {
    // Hashes the number that == compares, so equal dates hash alike.
    std::size_t operator()(const Foundation::Date& date) const noexcept {
        return std::hash<double>{}(date.timeIntervalSince1970());
    }
};
