/*
 * Checks rectangle and affine transform arithmetic with exact comparison, which works because the
 * inputs are whole numbers or one half and the results are exact in binary floating point.
 */
#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace {

using namespace CoreGraphics;

TEST(CGRect, minMidMaxReadANegativeSizeAsTheRectangleItSpans) {
    // The width of -4 reaches left from x = 10, so the rectangle spans 6 to 10 with its middle at
    // 8, and width() reports 4.
    CGRect rect(10, 20, -4, 6);
    EXPECT_EQ(rect.minX(), 6);
    EXPECT_EQ(rect.midX(), 8);
    EXPECT_EQ(rect.maxX(), 10);
    EXPECT_EQ(rect.minY(), 20);
    EXPECT_EQ(rect.midY(), 23);
    EXPECT_EQ(rect.maxY(), 26);
    EXPECT_EQ(rect.width(), 4);
    EXPECT_EQ(rect.standardized(), CGRect(6, 20, 4, 6));
}

TEST(CGRect, insetsAndOffsets) {
    CGRect rect(0, 0, 100, 40);
    EXPECT_EQ(rect.insetBy(10, 5), CGRect(10, 5, 80, 30));
    EXPECT_EQ(rect.insetBy(-2, -2), CGRect(-2, -2, 104, 44));
    // The insets are top, left, bottom, right: the origin moves to (2, 1) and the size shrinks to
    // 100 - 2 - 4 = 94 by 40 - 1 - 3 = 36.
    EXPECT_EQ(rect.inset(UIEdgeInsets{1, 2, 3, 4}), CGRect(2, 1, 94, 36));
    EXPECT_EQ(rect.offsetBy(5, -5), CGRect(5, -5, 100, 40));
}

TEST(CGRect, dividedTakesASliceFromTheEdgeClampedToTheExtent) {
    struct Case {
        CGFloat distance;
        CGRectEdge edge;
        CGRect slice, remainder;
    };
    CGRect rect(10, 10, 100, 50);
    // The last two rows clamp the distance. 500 becomes the full width of 100 and leaves an empty
    // remainder at x = 110; -5 becomes 0 and gives an empty slice at the bottom edge, y = 60.
    for (const auto& c : std::vector<Case>{
             {30, CGRectEdge::minXEdge, {10, 10, 30, 50}, {40, 10, 70, 50}},
             {30, CGRectEdge::maxXEdge, {80, 10, 30, 50}, {10, 10, 70, 50}},
             {20, CGRectEdge::minYEdge, {10, 10, 100, 20}, {10, 30, 100, 30}},
             {20, CGRectEdge::maxYEdge, {10, 40, 100, 20}, {10, 10, 100, 30}},
             {500, CGRectEdge::minXEdge, {10, 10, 100, 50}, {110, 10, 0, 50}},
             {-5, CGRectEdge::maxYEdge, {10, 60, 100, 0}, {10, 10, 100, 50}},
         }) {
        auto [slice, remainder] = rect.divided(c.distance, c.edge);
        EXPECT_EQ(slice, c.slice) << c.distance;
        EXPECT_EQ(remainder, c.remainder) << c.distance;
    }
}

TEST(CGAffineTransform, scaleMapsARectangleToTheBoxOfItsCorners) {
    EXPECT_TRUE(CGAffineTransform::identity().isIdentity());
    auto scale = CGAffineTransform::scale(2, 0.5);
    EXPECT_FALSE(scale.isIdentity());
    EXPECT_EQ(scale.apply(CGRect(-10, -4, 20, 8)), CGRect(-20, -2, 40, 4));
    EXPECT_EQ(CGAffineTransform::scale(-1, 1).apply(CGRect(0, 0, 10, 10)), CGRect(-10, 0, 10, 10));
    // Scaling added this way acts before the translation: (1, 1) becomes (2, 2) and then (7, 2).
    // The other order would give x = (1 + 5) * 2 = 12.
    auto both = CGAffineTransform::translation(5, 0).scaledBy(2, 2);
    EXPECT_EQ(both.apply(CGPoint{1, 1}), (CGPoint{7, 2}));
}

}  // namespace
