/*
 * Builds rotations and maps rectangles through a transform, using the header's point overload of
 * apply.
 */
#include "Platform/CoreGraphics/CGAffineTransform.hpp"

#include <algorithm>
#include <cmath>

namespace CoreGraphics {

CGAffineTransform CGAffineTransform::rotation(CGFloat angle) {
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

// With rotation(pi/2) a point (x, y) goes to (-y, x), so {0, 0, 2, 1} becomes {-1, 0, 1, 2}, up to
// rounding.
CGRect CGAffineTransform::apply(const CGRect& rect) const {
    CGPoint corners[] = {apply(CGPoint{rect.minX(), rect.minY()}), apply(CGPoint{rect.maxX(), rect.minY()}),
                         apply(CGPoint{rect.minX(), rect.maxY()}), apply(CGPoint{rect.maxX(), rect.maxY()})};
    CGFloat minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace CoreGraphics
