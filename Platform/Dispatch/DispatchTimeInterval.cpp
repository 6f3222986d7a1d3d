/*
 * Converts a span to nanoseconds, the common scale for comparing spans and adding them to times.
 */
#include "Platform/Dispatch/DispatchTimeInterval.hpp"

#include <limits>

namespace Dispatch {

std::optional<std::int64_t> DispatchTimeInterval::totalNanoseconds() const {
    std::int64_t scale = 1;
    switch (case_value_) {
        case Case::never:
            return std::nullopt;
        case Case::seconds:
            scale = 1'000'000'000;
            break;
        case Case::milliseconds:
            scale = 1'000'000;
            break;
        case Case::microseconds:
            scale = 1'000;
            break;
        case Case::nanoseconds:
            break;
    }
    std::int64_t result = 0;
    // 10'000'000'000 seconds would be 10^19 nanoseconds, past the int64 limit of about 9.22 *
    // 10^18, so the maximum comes back, still distinct from never.
    if (__builtin_mul_overflow(count_, scale, &result)) {
        return count_ < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return result;
}

}  // namespace Dispatch
