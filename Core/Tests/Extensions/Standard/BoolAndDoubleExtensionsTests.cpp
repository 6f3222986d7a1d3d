/*
 * Checks the time unit and boolean helpers. Those inside `static_assert` must stay usable at
 * compile time, while the check for the test framework is made at run time.
 */
#include <gtest/gtest.h>

#include "Core/Sources/Core/Extensions/Standard/BoolExtensions.hpp"
#include "Core/Sources/Core/Extensions/Standard/DoubleExtensions.hpp"

namespace {

TEST(DoubleExtensions, convertsTimeUnitsToSeconds) {
    static_assert(Core::seconds(1.5) == 1.5);
    static_assert(Core::minutes(2) == 120);
    static_assert(Core::hours(1) == 3600);
    static_assert(Core::days(1) == 86400);
    static_assert(Core::microUnits() == 1e6);
}

TEST(BoolExtensions, knowsItRunsUnderTheTestFramework) {
    static_assert(Core::isTrue(true) && Core::isFalse(false));
    EXPECT_TRUE(Core::isUnitTesting());
    EXPECT_FALSE(Core::isNotUnitTesting());
}

}  // namespace
