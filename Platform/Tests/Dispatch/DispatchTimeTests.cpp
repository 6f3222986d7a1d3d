#include <gtest/gtest.h>

#include <limits>

#include "Platform/Dispatch/DispatchTime.hpp"

namespace {

using namespace Dispatch;
using Interval = DispatchTimeInterval;

TEST(DispatchTimeInterval, comparesByItsSpanWhateverTheUnit) {
    struct Case {
        Interval interval;
        std::optional<std::int64_t> nanoseconds;
    };
    const Case cases[] = {
        {Interval::seconds(2), 2'000'000'000},
        {Interval::milliseconds(1500), 1'500'000'000},
        {Interval::microseconds(-3), -3'000},
        {Interval::nanoseconds(7), 7},
        {Interval::seconds(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max()},
        {Interval::never(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.interval.totalNanoseconds(), c.nanoseconds);
    EXPECT_EQ(Interval::seconds(2), Interval::milliseconds(2000));
    EXPECT_EQ(Interval::milliseconds(2).case_(), Interval::Case::milliseconds);
    EXPECT_EQ(Interval::milliseconds(2).count(), 2);
    EXPECT_FALSE(Interval::never() == Interval::seconds(0));
}

TEST(DispatchTime, addsSpansAndSecondsSaturating) {
    const DispatchTime start(1'000);
    EXPECT_EQ(start + 1.5, DispatchTime(1'500'001'000));
    EXPECT_EQ(start + Interval::microseconds(2), DispatchTime(3'000));
    EXPECT_EQ(start + Interval::seconds(-1), DispatchTime(0));
    EXPECT_TRUE((start + Interval::never()).isDistantFuture());
    EXPECT_TRUE((start + std::numeric_limits<double>::infinity()).isDistantFuture());
    EXPECT_TRUE((DispatchTime::distantFuture() + Interval::seconds(-1)).isDistantFuture());
    EXPECT_LT(DispatchTime::now(), DispatchTime::now() + 0.001);
}

}  // namespace
