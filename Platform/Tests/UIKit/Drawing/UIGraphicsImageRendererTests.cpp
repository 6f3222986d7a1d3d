#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "testing/PixelAssertions.hpp"

namespace {

using Testing::hasColor;
using UIKit::CGFloat;
using UIKit::CGSize;
using UIKit::UIGraphicsImageRenderer;
using UIKit::UIGraphicsImageRendererError;
using UIKit::UIImage;

TEST(UIGraphicsImageRenderer, refusesSizesItCannotDrawWithAClearReason) {
    constexpr CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN();
    struct Case {
        CGSize size;
        CGFloat scale;
        const char* message;
    };
    const Case cases[] = {
        {{0, 10}, 1, "No image of 0 × 10 points at scale 1 can be drawn: the size is empty"},
        {{10, -5}, 1, "No image of 10 × -5 points at scale 1 can be drawn: the size is empty"},
        {{nan, 10}, 1, "No image of nan × 10 points at scale 1 can be drawn: the size is empty"},
        {{10, 10}, 0, "No image of 10 × 10 points at scale 0 can be drawn: the scale must be a number more than 0"},
        {{16385, 1}, 1, "No image of 16385 × 1 points at scale 1 can be drawn: a side is over 16384 points"},
        {{16384, 16384}, 1, "No image of 16384 × 16384 points at scale 1 can be drawn: it is over 256000000 pixels"},
        {{16384, 1}, 2, "No image of 16384 × 1 points at scale 2 can be drawn: a side is over 32767 pixels"},
    };
    for (const auto& c : cases) {
        try {
            UIGraphicsImageRenderer renderer(c.size, {c.scale});
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const UIGraphicsImageRendererError& error) {
            EXPECT_EQ(error.description(), c.message);
        }
    }
    EXPECT_NO_THROW(UIGraphicsImageRenderer({16384, 1}, {1}));
    EXPECT_NO_THROW(UIGraphicsImageRenderer({15625, 16384}, {1}));  // 256 million pixels exactly
}

TEST(UIGraphicsImageRenderer, makesAnImageOfTheSizeInPointsWithPixelsRoundedUp) {
    UIGraphicsImageRenderer renderer({10.5, 3}, {2});
    auto image = renderer.image([](const auto&) {});
    EXPECT_EQ(image.size(), (CGSize{10.5, 3}));
    EXPECT_EQ(image.scale(), 2);
    EXPECT_EQ(image.cgImage()->width(), 21U);
    EXPECT_EQ(image.cgImage()->height(), 6U);
    EXPECT_TRUE(hasColor(*image.cgImage(), 0, 0, Testing::transparent));
}

TEST(UIGraphicsImageRenderer, itsContextIsCurrentWhileTheActionsRun) {
    UIGraphicsImageRenderer renderer({4, 4}, {1});
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
    auto image = renderer.image([](const UIKit::UIGraphicsImageRendererContext& context) {
        EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), &context.cgContext());
        context.cgContext().setFillColor({0, 0, 1, 1});
        context.fill({0, 0, 2, 4});
        EXPECT_TRUE(hasColor(*context.currentImage().cgImage(), 1, 1, {0, 0, 1, 1}));
    });
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
    EXPECT_TRUE(hasColor(*image.cgImage(), 3, 1, Testing::transparent));
}

TEST(UIGraphicsImageRenderer, pngDataDecodesToTheSamePixels) {
    UIGraphicsImageRenderer renderer({8, 6}, {2});
    auto draw = [](const UIKit::UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor({0.2, 0.4, 0.6, 1});
        context.fill({1, 1, 4, 2});
        context.cgContext().setFillColor({1, 0, 0, 0.5});
        context.fill({3, 0, 5, 6});
    };
    auto png = renderer.pngData(draw);
    auto decoded = UIImage::fromData(png, 2);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (CGSize{8, 6}));
    EXPECT_EQ(*decoded->cgImage(), *renderer.image(draw).cgImage());
    EXPECT_FALSE(UIImage::fromData(Foundation::Data::fromString("not a picture")));
}

}  // namespace
