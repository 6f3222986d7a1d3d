#pragma once

// For tests only (it needs GoogleTest): checks of the pixels of a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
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

}  // namespace Testing
