#pragma once

#include "Platform/Foundation/Time/Date.hpp"

namespace Core {

constexpr double microUnits() {
    return 1'000'000.0;
}

// Numbers of time units as seconds, for use as time intervals.
constexpr Foundation::TimeInterval seconds(double count) {
    return count;
}
constexpr Foundation::TimeInterval minutes(double count) {
    return count * 60;
}
constexpr Foundation::TimeInterval hours(double count) {
    return count * 60 * 60;
}
constexpr Foundation::TimeInterval days(double count) {
    return count * 60 * 60 * 24;
}

}  // namespace Core
