/*
 * Does saturating arithmetic for both time lines. Each operator+ first reduces the span to signed
 * nanoseconds, or to none for never, and saturatingAdd() clamps the sum to the range of the time's
 * own type. Current readings come from the installed time source, so a wall time becomes a
 * dispatch time by its distance from that source's wall reading.
 */
#include "Platform/Dispatch/DispatchTime.hpp"

#include <cmath>
#include <optional>

#include "Platform/Dispatch/TimeSource.hpp"

namespace Dispatch {

namespace {

constexpr std::int64_t maxNanoseconds = std::numeric_limits<std::int64_t>::max();

// Seconds as nanoseconds; none (never) for +infinity and NaN.
std::optional<std::int64_t> nanosecondsOf(double seconds) {
    double nanoseconds = seconds * 1e9;
    // As a double the maximum rounds up to 2^63, the first value llround() could not return, hence
    // >= and not >.
    if (std::isnan(nanoseconds) || nanoseconds >= static_cast<double>(maxNanoseconds)) return std::nullopt;
    if (nanoseconds <= -static_cast<double>(maxNanoseconds)) return -maxNanoseconds;
    return static_cast<std::int64_t>(std::llround(nanoseconds));
}

template <class Value>
Value saturatingAdd(Value base, std::optional<std::int64_t> delta, Value distantFuture) {
    // distantFuture is sticky: even a negative span leaves it unchanged.
    if (!delta || base == distantFuture) return distantFuture;
    Value result{};
    if (*delta >= 0) {
        if (__builtin_add_overflow(base, static_cast<std::uint64_t>(*delta), &result)) return distantFuture;
        return result;
    }
    // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude 2^63 has no
    // signed form.
    auto magnitude = std::uint64_t{0} - static_cast<std::uint64_t>(*delta);
    if (__builtin_sub_overflow(base, magnitude, &result)) {
        return std::numeric_limits<Value>::min();
    }
    return result;
}

}  // namespace

DispatchTime DispatchTime::now() {
    return DispatchTime(TimeSource::current()->uptimeNanoseconds());
}

DispatchTime DispatchTime::operator+(DispatchTimeInterval interval) const {
    return DispatchTime(
        saturatingAdd(uptimeNanoseconds_, interval.totalNanoseconds(), distantFuture().uptimeNanoseconds_));
}

DispatchTime DispatchTime::operator+(double seconds) const {
    return DispatchTime(saturatingAdd(uptimeNanoseconds_, nanosecondsOf(seconds), distantFuture().uptimeNanoseconds_));
}

DispatchWallTime DispatchWallTime::now() {
    return DispatchWallTime(TimeSource::current()->wallNanoseconds());
}

DispatchTime DispatchWallTime::dispatchTime() const {
    if (*this == distantFuture()) return DispatchTime::distantFuture();
    auto source = TimeSource::current();
    std::int64_t ahead = 0;
    if (__builtin_sub_overflow(nanosecondsSince1970_, source->wallNanoseconds(), &ahead)) ahead = maxNanoseconds;
    // A past wall time gives a negative distance: 30 behind at uptime 20 clamps to 0, not to a
    // huge unsigned value.
    return DispatchTime(source->uptimeNanoseconds()) + DispatchTimeInterval::nanoseconds(ahead);
}

DispatchWallTime DispatchWallTime::operator+(DispatchTimeInterval interval) const {
    return DispatchWallTime(saturatingAdd(nanosecondsSince1970_, interval.totalNanoseconds(), maxNanoseconds));
}

DispatchWallTime DispatchWallTime::operator+(double seconds) const {
    return DispatchWallTime(saturatingAdd(nanosecondsSince1970_, nanosecondsOf(seconds), maxNanoseconds));
}

}  // namespace Dispatch
