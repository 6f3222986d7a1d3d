#include <gtest/gtest.h>

#include "Platform/Foundation/Text/NSRange.hpp"

namespace {

using Foundation::NSRange;
using Foundation::rangeOf;

TEST(NSRange, rangeOfFindsTheFirstOccurrenceInUTF16Units) {
    EXPECT_EQ(rangeOf("T&C", "Read the T&C, all T&C"), (NSRange{9, 3}));
    // The emoji before the phrase is two UTF-16 units; the accented letter is two scalars.
    EXPECT_EQ(rangeOf("link", "\U0001F600 e\u0301 link"), (NSRange{6, 4}));
    EXPECT_EQ(rangeOf("\U0001F600", "a\U0001F600"), (NSRange{1, 2}));
}

TEST(NSRange, rangeOfGivesNoneForAnAbsentOrEmptyText) {
    EXPECT_EQ(rangeOf("Terms", "Read the T&C"), std::nullopt);
    EXPECT_EQ(rangeOf("", "Read"), std::nullopt);
    EXPECT_EQ(rangeOf("tc", "TC"), std::nullopt);
}

}  // namespace
