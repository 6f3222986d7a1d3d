#pragma once

#include <utility>

namespace CoreGraphics {

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static CGPoint zero() { return {}; }
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static CGSize zero() { return {}; }
    bool operator==(const CGSize&) const = default;
};

// The edge a rectangle is divided from.
enum class CGRectEdge { minXEdge, minYEdge, maxXEdge, maxYEdge };

// Distances inward from each edge of a rectangle.
struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    static UIEdgeInsets zero() { return {}; }
    bool operator==(const UIEdgeInsets&) const = default;
};

// A rectangle as given: the size may be negative, and the min/max functions read it as the
// rectangle it spans.
struct CGRect {
    CGPoint origin;
    CGSize size;

    CGRect() = default;
    CGRect(CGPoint origin, CGSize size) : origin(origin), size(size) {}
    CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) : origin{x, y}, size{width, height} {}

    static CGRect zero() { return {}; }
    bool operator==(const CGRect&) const = default;

    CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    CGFloat minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    CGFloat maxX() const { return size.width > 0 ? origin.x + size.width : origin.x; }
    CGFloat midX() const { return minX() + width() / 2; }
    CGFloat minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    CGFloat maxY() const { return size.height > 0 ? origin.y + size.height : origin.y; }
    CGFloat midY() const { return minY() + height() / 2; }
    // Whether the point lies inside: an edge at the minimum belongs to the rectangle, one at the
    // maximum does not, so an empty rectangle holds no point.
    bool contains(CGPoint point) const {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }

    // The same rectangle with a non-negative size.
    CGRect standardized() const { return {minX(), minY(), width(), height()}; }
    CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    // Shrunk by dx on the left and right and dy on top and bottom (grown for negative values).
    CGRect insetBy(CGFloat dx, CGFloat dy) const {
        auto r = standardized();
        return {r.origin.x + dx, r.origin.y + dy, r.size.width - 2 * dx, r.size.height - 2 * dy};
    }
    CGRect inset(const UIEdgeInsets& by) const {
        auto r = standardized();
        return {r.origin.x + by.left, r.origin.y + by.top, r.size.width - by.left - by.right,
                r.size.height - by.top - by.bottom};
    }
    // A slice of `atDistance` from the given edge and the remainder; the distance is clamped to the
    // rectangle's extent along that axis.
    std::pair<CGRect, CGRect> divided(CGFloat atDistance, CGRectEdge from) const {
        auto r = standardized();
        bool horizontal = from == CGRectEdge::minXEdge || from == CGRectEdge::maxXEdge;
        CGFloat extent = horizontal ? r.size.width : r.size.height;
        CGFloat d = atDistance < 0 ? 0 : extent < atDistance ? extent : atDistance;
        switch (from) {
            case CGRectEdge::minXEdge:
                return {{r.origin.x, r.origin.y, d, r.size.height},
                        {r.origin.x + d, r.origin.y, extent - d, r.size.height}};
            case CGRectEdge::maxXEdge:
                return {{r.maxX() - d, r.origin.y, d, r.size.height},
                        {r.origin.x, r.origin.y, extent - d, r.size.height}};
            case CGRectEdge::minYEdge:
                return {{r.origin.x, r.origin.y, r.size.width, d},
                        {r.origin.x, r.origin.y + d, r.size.width, extent - d}};
            case CGRectEdge::maxYEdge:
                break;
        }
        return {{r.origin.x, r.maxY() - d, r.size.width, d}, {r.origin.x, r.origin.y, r.size.width, extent - d}};
    }
};

}  // namespace CoreGraphics
