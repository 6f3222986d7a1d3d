#pragma once

#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace CoreGraphics {

// The radius of each corner of a rounded rectangle; zero leaves the corner square.
struct CGCornerRadii {
    CGFloat topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    bool operator==(const CGCornerRadii&) const = default;
};

// A shape of straight and cubic Bézier segments, in the coordinates it is drawn in.
class PLATFORM_API CGPath {
public:
    enum class ElementType { moveToPoint, addLineToPoint, addCurveToPoint, closeSubpath };
    // A curve's points are its two control points, then its end; a line or move uses the first only.
    struct Element {
        ElementType type;
        CGPoint points[3];
    };

    void move(CGPoint to);
    void addLine(CGPoint to);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    void closeSubpath();

    void addRect(const CGRect& rect);
    void addEllipse(const CGRect& in);
    // Each radius is cut to half the shorter side, as a layer rounds its corners.
    void addRoundedRect(const CGRect& rect, CGCornerRadii radii);

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }

private:
    std::vector<Element> elements_;
};

}  // namespace CoreGraphics
