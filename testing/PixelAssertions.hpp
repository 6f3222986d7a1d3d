#pragma once

// For tests only (it needs GoogleTest): checks of the pixels of a picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>

#include "Platform/CoreGraphics/CGImage.hpp"

namespace CoreGraphics {

inline void PrintTo(const CGColor& color, std::ostream* out) {
    *out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha << ")";
}

}  // namespace CoreGraphics

namespace Testing {

inline constexpr CoreGraphics::CGColor transparent{0, 0, 0, 0};

// Whether the pixel holds the colour, within a rounding step or two of its 8-bit components; any fully
// transparent pixel matches a colour of alpha 0.
inline testing::AssertionResult hasColor(const CoreGraphics::CGImage& picture, std::size_t x, std::size_t y,
                                         const CoreGraphics::CGColor& expected,
                                         CoreGraphics::CGFloat tolerance = 2.5 / 255) {
    if (x >= picture.width() || y >= picture.height())
        return testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the picture";
    auto actual = picture.color(x, y);
    auto near = [&](CoreGraphics::CGFloat a, CoreGraphics::CGFloat b) { return std::abs(a - b) <= tolerance; };
    bool same = near(actual.alpha, expected.alpha) &&
                (expected.alpha == 0 || (near(actual.red, expected.red) && near(actual.green, expected.green) &&
                                         near(actual.blue, expected.blue)));
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel at (" << x << ", " << y << ") is "
                                       << testing::PrintToString(actual) << ", not "
                                       << testing::PrintToString(expected);
}

// The smallest box of pixels (in pixels: minimum x and y, then one past the maximum) holding every
// pixel whose alpha passes the threshold; none in a picture without one.
struct PixelBox {
    std::size_t minX, minY, maxX, maxY;
};
inline std::optional<PixelBox> inkBounds(const CoreGraphics::CGImage& picture, CoreGraphics::CGFloat threshold = 0.5) {
    std::optional<PixelBox> box;
    for (std::size_t y = 0; y < picture.height(); ++y) {
        for (std::size_t x = 0; x < picture.width(); ++x) {
            if (picture.color(x, y).alpha <= threshold) continue;
            if (!box) box = PixelBox{x, y, x + 1, y + 1};
            box->minX = std::min(box->minX, x), box->maxX = std::max(box->maxX, x + 1);
            box->minY = std::min(box->minY, y), box->maxY = std::max(box->maxY, y + 1);
        }
    }
    return box;
}

}  // namespace Testing
