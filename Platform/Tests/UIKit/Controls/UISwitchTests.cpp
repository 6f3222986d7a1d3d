#include <gtest/gtest.h>

#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using Testing::hasColor;
using UIKit::UIColor;
using UIKit::UISwitch;

TEST(UISwitch, drawsItsTrackInTheOnTintAndTheThumbAtTheEndOfItsState) {
    auto control = UISwitch::create({0, 0, 51, 31});
    control->setOnTintColor(UIColor(0, 0.5, 0.5, 1));
    auto off = Testing::drawnPicture(*control, 1);
    EXPECT_TRUE(hasColor(off, 15, 15, {1, 1, 1, 1}));  // the thumb on the left
    EXPECT_FALSE(hasColor(off, 40, 15, {0, 0.5, 0.5, 1}));
    control->setOn(true);
    auto on = Testing::drawnPicture(*control, 1);
    EXPECT_TRUE(hasColor(on, 10, 15, {0, 0.5, 0.5, 1}));
    EXPECT_TRUE(hasColor(on, 36, 15, {1, 1, 1, 1}));        // the thumb on the right
    EXPECT_TRUE(hasColor(on, 0, 0, Testing::transparent));  // the track's rounded end
}

}  // namespace
