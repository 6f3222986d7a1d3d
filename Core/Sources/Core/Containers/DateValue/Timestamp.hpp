#pragma once

#include "Platform/Foundation/Time/Date.hpp"

namespace Core {

// Dates coded as seconds since 1970.
struct Timestamp {
    using RawValue = double;

    static double encode(const Foundation::Date& date) { return date.timeIntervalSince1970(); }
    static Foundation::Date decode(const double& seconds) {
        return Foundation::Date::fromTimeIntervalSince1970(seconds);
    }
};

}  // namespace Core
