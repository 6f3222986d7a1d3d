/*
 * Draws a progress bar at one pixel a point and reads pixels on both sides of the place where the
 * fill should end.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Views/UIProgressView.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using Testing::hasColor;
using UIKit::UIColor;
using UIKit::UIProgressView;

TEST(UIProgressView, fillsItsShareOfTheTrackFromTheLeftInTheTint) {
    auto bar = UIProgressView::create(UIProgressView::Style::bar);
    bar->setFrame({0, 0, 100, 4});
    bar->setTintColor(UIColor(1, 0, 0, 1));
    bar->setTrackTintColor(UIColor(0, 0, 1, 1));
    bar->setProgress(0.25);
    auto picture = Testing::drawnPicture(*bar, 1);
    // A quarter of 100 is 25, so the fill covers columns 0 to 24 and column 25 is the first of the
    // track.
    EXPECT_TRUE(hasColor(picture, 24, 2, {1, 0, 0, 1}));
    EXPECT_TRUE(hasColor(picture, 25, 2, {0, 0, 1, 1}));
    EXPECT_TRUE(hasColor(picture, 99, 0, {0, 0, 1, 1}));
}

}  // namespace
