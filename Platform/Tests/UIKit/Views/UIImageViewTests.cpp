/*
 * Checks where an image view puts its image for a content mode, and in which colour a template
 * icon is painted. The placement is worked out by a static function from sizes alone, so the table
 * needs no view. The tint test goes the whole way, from an SVG file on disk through a view tree to
 * single pixels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/UIKit/Views/UIImageView.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/TemporaryDirectory.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using Mode = UIKit::UIViewContentMode;
using Testing::hasColor;
using Testing::transparent;
using UIKit::CGRect;
using UIKit::UIColor;
using UIKit::UIImage;
using UIKit::UIImageView;
using UIKit::UIView;

TEST(UIImageView, placesTheImageByItsContentMode) {
    const CGRect bounds{0, 0, 100, 50};
    struct Case {
        Mode mode;
        CGRect expected;
    };
    // Aspect fit scales 20 by 20 by the smaller of 100/20 and 50/20, so 2.5, and centres the 50 by
    // 50 result at x = 25. Aspect fill takes the larger, 5, and overhangs by 25 above and below.
    // The positional modes keep the image's size.
    const Case cases[] = {
        {Mode::scaleToFill, {0, 0, 100, 50}},
        {Mode::scaleAspectFit, {25, 0, 50, 50}},
        {Mode::scaleAspectFill, {0, -25, 100, 100}},
        {Mode::center, {40, 15, 20, 20}},
        {Mode::top, {40, 0, 20, 20}},
        {Mode::bottomRight, {80, 30, 20, 20}},
        {Mode::left, {0, 15, 20, 20}},
        {Mode::topLeft, {0, 0, 20, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIImageView::imageRect({20, 20}, bounds, c.mode), c.expected) << static_cast<int>(c.mode);
}

TEST(UIImageView, aTemplateIconTakesTheTintItInherits) {
    Testing::TemporaryDirectory folder;
    auto file = folder.path() / "square.svg";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // image uses it.
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><rect x="4" y="4" width="16" height="16"/></svg>)";
    auto root = UIView::create({0, 0, 48, 24});
    root->setTintColor(UIColor(0, 0.5, 1, 1));
    // The square names no fill, which SVG paints black, so the blue found below has to come from
    // the root's tint.
    auto icon = UIImageView::create(UIImage("Icon/Square", {24, 24}, file, UIImage::RenderingMode::alwaysTemplate));
    icon->setContentMode(Mode::center);
    icon->setFrame({0, 0, 48, 24});
    root->addSubview(icon);
    auto picture = Testing::drawnPicture(*root, 1);
    EXPECT_TRUE(hasColor(picture, 24, 12, {0, 0.5, 1, 1}));
    EXPECT_TRUE(hasColor(picture, 13, 12, transparent));  // the centred icon spans 12 to 36, its square 16 to 32
    EXPECT_TRUE(hasColor(picture, 17, 12, {0, 0.5, 1, 1}));
}

}  // namespace
