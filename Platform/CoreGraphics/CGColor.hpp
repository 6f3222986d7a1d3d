#pragma once

#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace CoreGraphics {

// A device colour: sRGB components and alpha, each 0 to 1.
struct CGColor {
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const CGColor&) const = default;
};

}  // namespace CoreGraphics
