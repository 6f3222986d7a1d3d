/*
 * Builds a path as a flat list of elements, in the order a renderer should replay them. The shape
 * functions are written in terms of move, addLine, addCurve and closeSubpath, and each adds one
 * closed subpath after whatever the path already holds. They work on the standardized rectangle,
 * so a negative size gives the same outline as the rectangle it spans.
 */
#include "Platform/CoreGraphics/CGPath.hpp"

#include <algorithm>

namespace CoreGraphics {
namespace {

// How far along a tangent the control points of a quarter circle's Bézier lie, per unit of radius.
constexpr CGFloat quarterCircleControl = 0.5522847498;

}  // namespace

void CGPath::move(CGPoint to) {
    elements_.push_back({ElementType::moveToPoint, {to, {}, {}}});
}

void CGPath::addLine(CGPoint to) {
    elements_.push_back({ElementType::addLineToPoint, {to, {}, {}}});
}

void CGPath::addCurve(CGPoint to, CGPoint control1, CGPoint control2) {
    elements_.push_back({ElementType::addCurveToPoint, {control1, control2, to}});
}

void CGPath::closeSubpath() {
    elements_.push_back({ElementType::closeSubpath, {}});
}

void CGPath::addRect(const CGRect& rect) {
    addRoundedRect(rect, {});
}

// Joins four quarter curves, starting at the middle of the maxX side and going through maxY, minX
// and minY. For a 100 by 50 rectangle at zero, the first runs from (100, 25) to (50, 50) with
// controls near (100, 38.8) and (77.6, 50).
void CGPath::addEllipse(const CGRect& in) {
    auto r = in.standardized();
    CGFloat rx = r.width() / 2, ry = r.height() / 2, kx = rx * quarterCircleControl, ky = ry * quarterCircleControl;
    CGFloat cx = r.midX(), cy = r.midY();
    move({r.maxX(), cy});
    addCurve({cx, r.maxY()}, {r.maxX(), cy + ky}, {cx + kx, r.maxY()});
    addCurve({r.minX(), cy}, {cx - kx, r.maxY()}, {r.minX(), cy + ky});
    addCurve({cx, r.minY()}, {r.minX(), cy - ky}, {cx - kx, r.minY()});
    addCurve({r.maxX(), cy}, {cx + kx, r.minY()}, {r.maxX(), cy - ky});
    closeSubpath();
}

void CGPath::addRoundedRect(const CGRect& rect, CGCornerRadii radii) {
    auto r = rect.standardized();
    // With a 100 by 40 rectangle the limit is 20, so a radius of 30 becomes 20 and two corners on
    // one side can meet but not overlap. Negative radii become 0.
    CGFloat limit = std::min(r.width(), r.height()) / 2;
    auto cut = [limit](CGFloat radius) { return std::clamp(radius, CGFloat(0), limit); };
    CGFloat tl = cut(radii.topLeft), tr = cut(radii.topRight), br = cut(radii.bottomRight), bl = cut(radii.bottomLeft);
    CGFloat k = 1 - quarterCircleControl;  // a control point's distance from the corner, per unit of radius
    move({r.minX() + tl, r.minY()});
    addLine({r.maxX() - tr, r.minY()});
    // A zero radius needs no curve, since the neighbouring lines already meet in the corner.
    if (tr > 0) addCurve({r.maxX(), r.minY() + tr}, {r.maxX() - tr * k, r.minY()}, {r.maxX(), r.minY() + tr * k});
    addLine({r.maxX(), r.maxY() - br});
    if (br > 0) addCurve({r.maxX() - br, r.maxY()}, {r.maxX(), r.maxY() - br * k}, {r.maxX() - br * k, r.maxY()});
    addLine({r.minX() + bl, r.maxY()});
    if (bl > 0) addCurve({r.minX(), r.maxY() - bl}, {r.minX() + bl * k, r.maxY()}, {r.minX(), r.maxY() - bl * k});
    addLine({r.minX(), r.minY() + tl});
    if (tl > 0) addCurve({r.minX() + tl, r.minY()}, {r.minX(), r.minY() + tl * k}, {r.minX() + tl * k, r.minY()});
    closeSubpath();
}

}  // namespace CoreGraphics
