#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchTimeInterval.hpp"

namespace Dispatch {

// A point on the dispatch time line: nanoseconds of the current time source (the monotonic clock, or the
// manual clock a test installed). Arithmetic saturates; anything plus never is distantFuture.
class PLATFORM_API DispatchTime {
public:
    explicit DispatchTime(std::uint64_t uptimeNanoseconds) : uptimeNanoseconds_(uptimeNanoseconds) {}

    static DispatchTime now();
    static DispatchTime distantFuture() { return DispatchTime(std::numeric_limits<std::uint64_t>::max()); }

    std::uint64_t uptimeNanoseconds() const { return uptimeNanoseconds_; }
    bool isDistantFuture() const { return *this == distantFuture(); }

    DispatchTime operator+(DispatchTimeInterval interval) const;
    DispatchTime operator+(double seconds) const;

    auto operator<=>(const DispatchTime&) const = default;

private:
    std::uint64_t uptimeNanoseconds_;
};

// A point in wall-clock time (nanoseconds since 1970) read from the same time source, so a manual clock
// moves it too.
class PLATFORM_API DispatchWallTime {
public:
    explicit DispatchWallTime(std::int64_t nanosecondsSince1970) : nanosecondsSince1970_(nanosecondsSince1970) {}

    static DispatchWallTime now();
    static DispatchWallTime distantFuture() { return DispatchWallTime(std::numeric_limits<std::int64_t>::max()); }

    std::int64_t nanosecondsSince1970() const { return nanosecondsSince1970_; }
    double secondsSince1970() const { return static_cast<double>(nanosecondsSince1970_) / 1e9; }
    // The dispatch time at which the current time source reaches this wall time.
    DispatchTime dispatchTime() const;

    DispatchWallTime operator+(DispatchTimeInterval interval) const;
    DispatchWallTime operator+(double seconds) const;

    auto operator<=>(const DispatchWallTime&) const = default;

private:
    std::int64_t nanosecondsSince1970_;
};

}  // namespace Dispatch
