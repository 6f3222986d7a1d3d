#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace CoreGraphics {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static CGAffineTransform identity() { return {}; }
    static CGAffineTransform scale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    static CGAffineTransform translation(CGFloat tx, CGFloat ty) { return {1, 0, 0, 1, tx, ty}; }
    PLATFORM_API static CGAffineTransform rotation(CGFloat angle);

    bool isIdentity() const { return *this == identity(); }
    bool operator==(const CGAffineTransform&) const = default;

    // This transform followed by `then`.
    CGAffineTransform concatenating(const CGAffineTransform& then) const {
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }
    CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const { return scale(sx, sy).concatenating(*this); }

    CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle holding the transformed corners.
    PLATFORM_API CGRect apply(const CGRect& rect) const;
};

}  // namespace CoreGraphics
