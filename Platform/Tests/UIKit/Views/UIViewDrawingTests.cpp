/*
 * Draws small view trees into pictures and checks single pixels, chosen just inside or outside an
 * expected edge. Points map to pixels by the scale passed when drawing, two pixels a point by
 * default and often one to keep the arithmetic plain. Shape, clipping and border come from the
 * layer, colour and order from the view, and the tests show how they combine. The last tests draw
 * into a renderer's context, once through a view and once through a layer that has outlived its
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using CoreGraphics::CGColor;
using QuartzCore::CACornerMask;
using Testing::drawnPicture;
using Testing::hasColor;
using Testing::transparent;
using UIKit::CGAffineTransform;
using UIKit::CGRect;
using UIKit::UIColor;
using UIKit::UIView;

const CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1}, white{1, 1, 1, 1};

std::shared_ptr<UIView> box(CGRect frame, const UIColor& color) {
    auto view = UIView::create(frame);
    view->setBackgroundColor(color);
    return view;
}

// Looks at the stored value of each pixel, so even a faint trace anywhere in the picture fails the
// check.
bool isBlank(const CoreGraphics::CGImage& picture) {
    return std::ranges::all_of(picture.pixels(), [](auto pixel) { return pixel == 0; });
}

TEST(UIViewDrawing, aRoundedCornerIsTransparentOutsideItsRadius) {
    auto view = box({0, 0, 40, 40}, UIColor(1, 0, 0, 1));
    // The arc's centre is (10, 10). A pixel is judged at its middle, so at two pixels a point
    // pixel 4 stands for (4 + 0.5) / 2 = 2.25.
    view->layer()->cornerRadius = 10;
    auto picture = drawnPicture(*view);  // 2 pixels a point
    EXPECT_TRUE(hasColor(picture, 0, 0, transparent));
    EXPECT_TRUE(hasColor(picture, 4, 4, transparent));  // (2.25, 2.25) lies 10.96 from the arc's centre
    EXPECT_TRUE(hasColor(picture, 8, 8, red));          // (4.25, 4.25) lies 8.13 from it
    EXPECT_TRUE(hasColor(picture, 40, 0, red));         // the straight top edge
    EXPECT_TRUE(hasColor(picture, 79, 79, transparent));
}

TEST(UIViewDrawing, maskedCornersRoundOnlyTheCornersAskedFor) {
    // The sheet's shape: only the two top corners rounded.
    auto view = box({0, 0, 40, 30}, UIColor(1, 0, 0, 1));
    view->layer()->cornerRadius = 10;
    // The view is 30 points high, so the last pixel row is 59. Both of its ends must stay red, as
    // the bottom corners are not in the mask.
    view->layer()->maskedCorners = CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner;
    auto picture = drawnPicture(*view);
    EXPECT_TRUE(hasColor(picture, 0, 0, transparent));
    EXPECT_TRUE(hasColor(picture, 79, 0, transparent));
    EXPECT_TRUE(hasColor(picture, 0, 59, red));
    EXPECT_TRUE(hasColor(picture, 79, 59, red));
}

TEST(UIViewDrawing, aHalfPointHairlineAtTwiceTheScaleIsOnePixelRow) {
    auto root = UIView::create({0, 0, 20, 10});
    // From 4 to 4.5 points is from 8 to 9 pixels, which is row 8 alone. The rows on both sides
    // must stay empty, so the line may not be smeared over two.
    root->addSubview(box({0, 4, 20, 0.5}, UIColor::black()));
    auto picture = drawnPicture(*root, 2);
    for (std::size_t x : {0U, 20U, 39U}) {
        EXPECT_TRUE(hasColor(picture, x, 7, transparent));
        EXPECT_TRUE(hasColor(picture, x, 8, black, 0));
        EXPECT_TRUE(hasColor(picture, x, 9, transparent));
    }
}

TEST(UIViewDrawing, aHiddenViewOrLayerLeavesNoPixel) {
    for (bool hideLayer : {false, true}) {
        auto root = UIView::create({0, 0, 10, 10});
        auto child = box({0, 0, 10, 10}, UIColor(1, 0, 0, 1));
        // The child has a background, a subview and a border, and hiding it must silence all
        // three, whether through the view or through its layer.
        child->addSubview(box({2, 2, 4, 4}, UIColor(0, 0, 1, 1)));
        child->layer()->borderWidth = 1;
        root->addSubview(child);
        if (hideLayer)
            child->layer()->isHidden = true;
        else
            child->setHidden(true);
        EXPECT_TRUE(isBlank(drawnPicture(*root))) << (hideLayer ? "hidden layer" : "hidden view");
    }
}

TEST(UIViewDrawing, alphaAndLayerOpacityMultiply) {
    auto root = UIView::create({0, 0, 10, 10});
    auto child = box({0, 0, 10, 10}, UIColor(1, 0, 0, 1));
    // Half of a half leaves 0.5 * 0.5 = 0.25.
    child->setAlpha(0.5);
    child->layer()->opacity = 0.5;
    root->addSubview(child);
    EXPECT_TRUE(hasColor(drawnPicture(*root), 5, 5, {1, 0, 0, 0.25}, 0.02));
}

TEST(UIViewDrawing, aTranslucentViewFadesAsOnePicture) {
    // Two opaque subviews overlap inside a half-transparent view: the overlap is as faint as the rest.
    auto root = UIView::create({0, 0, 20, 10});
    auto group = UIView::create({0, 0, 20, 10});
    // Faded one by one, the subviews would let red show through the blue from 8 to 12 points.
    // Pixel 20 lies there, at 10.25 points, and must be plain blue at half strength.
    group->setAlpha(0.5);
    group->addSubview(box({0, 0, 12, 10}, UIColor(1, 0, 0, 1)));
    group->addSubview(box({8, 0, 12, 10}, UIColor(0, 0, 1, 1)));
    root->addSubview(group);
    auto picture = drawnPicture(*root);
    EXPECT_TRUE(hasColor(picture, 4, 10, {1, 0, 0, 0.5}, 0.02));
    EXPECT_TRUE(hasColor(picture, 20, 10, {0, 0, 1, 0.5}, 0.02));  // the overlap shows the later view alone
}

TEST(UIViewDrawing, subviewsDrawInOrderOverTheBackground) {
    auto root = box({0, 0, 30, 30}, UIColor(0, 0, 1, 1));
    root->addSubview(box({0, 0, 20, 20}, UIColor(1, 0, 0, 1)));
    // The point (15, 15) lies in both squares, so its green shows that the later subview covers
    // the earlier.
    root->addSubview(box({10, 10, 20, 20}, UIColor(0, 1, 0, 1)));
    auto picture = drawnPicture(*root, 1);
    EXPECT_TRUE(hasColor(picture, 5, 5, red));
    EXPECT_TRUE(hasColor(picture, 15, 15, green));
    EXPECT_TRUE(hasColor(picture, 25, 5, blue));
}

TEST(UIViewDrawing, clippingKeepsSubviewsInsideTheRoundedBounds) {
    for (bool clips : {true, false}) {
        auto root = UIView::create({0, 0, 40, 40});
        auto clipper = UIView::create({0, 0, 20, 20});
        clipper->setClipsToBounds(clips);
        // The radius is set in both rounds, and without clipping the corner pixel is still red: a
        // radius alone does not cut subviews. Pixel 25 lies outside the clipper's 20 points but
        // inside the subview's 30.
        clipper->layer()->cornerRadius = 10;
        clipper->addSubview(box({0, 0, 30, 30}, UIColor(1, 0, 0, 1)));
        root->addSubview(clipper);
        auto picture = drawnPicture(*root, 1);
        EXPECT_TRUE(hasColor(picture, 10, 10, red));
        EXPECT_TRUE(hasColor(picture, 25, 25, clips ? transparent : red)) << "clips " << clips;
        EXPECT_TRUE(hasColor(picture, 0, 0, clips ? transparent : red)) << "clips " << clips;
    }
}

TEST(UIViewDrawing, theBorderLiesInsideTheBoundsAboveTheSubviews) {
    auto view = box({0, 0, 20, 20}, UIColor::white());
    view->layer()->borderWidth = 2;
    view->layer()->borderColor = {0, 0, 0, 1};
    // The subview fills the bounds, so a border drawn before it would be hidden. A width of 2
    // takes columns 0 and 1, and column 2 shows the subview again.
    view->addSubview(box({0, 0, 20, 20}, UIColor(1, 0, 0, 1)));
    auto picture = drawnPicture(*view, 1);
    EXPECT_TRUE(hasColor(picture, 0, 10, black));
    EXPECT_TRUE(hasColor(picture, 1, 10, black));
    EXPECT_TRUE(hasColor(picture, 2, 10, red));
    EXPECT_TRUE(hasColor(picture, 19, 19, black));
}

TEST(UIViewDrawing, aSubviewDrawsUnderItsTransformAndTheBoundsOriginShiftsContent) {
    auto root = UIView::create({0, 0, 40, 40});
    auto scaled = box({10, 10, 10, 10}, UIColor(1, 0, 0, 1));
    scaled->setTransform(CGAffineTransform::scale(2, 2));  // about its centre (15, 15): it spans 5 to 25
    root->addSubview(scaled);
    auto picture = drawnPicture(*root, 1);
    EXPECT_TRUE(hasColor(picture, 6, 6, red));
    EXPECT_TRUE(hasColor(picture, 24, 24, red));
    EXPECT_TRUE(hasColor(picture, 26, 26, transparent));

    auto scrolled = UIView::create({0, 0, 40, 40});
    scrolled->setBounds({0, 30, 40, 40});  // shows content from y = 30 down
    // With the bounds starting at 30, content from 30 to 35 lands on rows 0 to 5. Row 2 is
    // therefore blue and row 6 empty.
    scrolled->addSubview(box({0, 30, 40, 5}, UIColor(0, 0, 1, 1)));
    auto shifted = drawnPicture(*scrolled, 1);
    EXPECT_TRUE(hasColor(shifted, 20, 2, blue));
    EXPECT_TRUE(hasColor(shifted, 20, 6, transparent));
}

TEST(UIViewDrawing, dynamicColoursFollowTheAppearance) {
    auto view = box({0, 0, 4, 4}, UIColor::systemBackground());
    EXPECT_TRUE(hasColor(drawnPicture(*view, 1), 1, 1, white));
    // The same view is drawn again without setting its colour, so the colour has to be resolved at
    // each drawing. The current traits are shared state and are put back before the check, so that
    // later tests start from the default appearance.
    UIKit::UITraitCollection::setCurrent({UIKit::UIUserInterfaceStyle::dark});
    auto dark = drawnPicture(*view, 1);
    UIKit::UITraitCollection::setCurrent({});
    EXPECT_TRUE(hasColor(dark, 1, 1, black));
}

TEST(UIViewDrawing, drawHierarchyFitsTheBoundsToTheRectangleOfTheCurrentContext) {
    auto view = box({0, 0, 10, 10}, UIColor(1, 0, 0, 1));
    EXPECT_FALSE(view->drawHierarchy({0, 0, 10, 10}, false));  // no current context
    UIKit::UIGraphicsImageRenderer renderer({30, 30}, {1});
    // A view of 10 by 10 drawn into 20 by 20 is enlarged twice and spans 10 to 30. Pixel 28 would
    // be empty if the view were just moved and not stretched.
    auto picture = renderer.image([&](const auto&) { EXPECT_TRUE(view->drawHierarchy({10, 10, 20, 20}, true)); });
    EXPECT_TRUE(hasColor(*picture.cgImage(), 5, 5, transparent));
    EXPECT_TRUE(hasColor(*picture.cgImage(), 11, 11, red));
    EXPECT_TRUE(hasColor(*picture.cgImage(), 28, 28, red));
}

TEST(UIViewDrawing, aLayerRendersWithoutItsViewOnceTheViewIsGone) {
    auto view = box({0, 0, 10, 10}, UIColor(1, 0, 0, 1));
    EXPECT_TRUE(hasColor(drawnPicture(*view, 1), 5, 5, red));  // the layer now holds the view's values
    auto layer = view->layer();
    // This drops the last owner of the view, while the layer lives on through the pointer taken
    // before. Its link back must then read null and not point to a view that is gone.
    view.reset();
    EXPECT_EQ(layer->delegate(), nullptr);
    UIKit::UIGraphicsImageRenderer renderer({10, 10}, {1});
    auto picture = renderer.image([&](const auto& context) { layer->render(context.cgContext()); });
    EXPECT_TRUE(hasColor(*picture.cgImage(), 5, 5, red));
}

}  // namespace
