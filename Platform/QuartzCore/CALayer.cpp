/*
 * Stores a layer's animations as copies in a list ordered by insertion, and draws the layer into a
 * context. Rendering lets the delegate update the layer, then paints the background, the
 * delegate's content and the border, each over the one before.
 */
#include "Platform/QuartzCore/CALayer.hpp"

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.hpp"

namespace QuartzCore {

std::shared_ptr<CALayer> CALayer::create() {
    return std::shared_ptr<CALayer>(new CALayer());
}

CALayer::~CALayer() = default;

void CALayer::add(const CAAnimation& animation, const std::string& forKey) {
    // Removing first keeps keys unique and moves a replaced animation to the end of the key order.
    removeAnimation(forKey);
    animations_.emplace_back(forKey, animation.copy());
}

void CALayer::removeAnimation(const std::string& forKey) {
    std::erase_if(animations_, [&](const auto& entry) { return entry.first == forKey; });
}

void CALayer::removeAllAnimations() {
    animations_.clear();
}

std::shared_ptr<const CAAnimation> CALayer::animation(const std::string& forKey) const {
    auto found = std::ranges::find(animations_, forKey, &decltype(animations_)::value_type::first);
    return found == animations_.end() ? nullptr : found->second;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, animation] : animations_) keys.push_back(key);
    return keys;
}

namespace {

CoreGraphics::CGCornerRadii radiiOf(CGFloat radius, CACornerMask corners) {
    auto at = [&](CACornerMask corner) { return Base::contains(corners, corner) ? radius : 0; };
    // The radii go round the rectangle, so the last two corners stand in the opposite order to the
    // mask's bits.
    return {at(CACornerMask::layerMinXMinYCorner), at(CACornerMask::layerMaxXMinYCorner),
            at(CACornerMask::layerMaxXMaxYCorner), at(CACornerMask::layerMinXMaxYCorner)};
}

}  // namespace

CoreGraphics::CGPath CALayer::shapePath() const {
    CoreGraphics::CGPath path;
    path.addRoundedRect(bounds, radiiOf(cornerRadius, maskedCorners));
    return path;
}

void CALayer::render(CoreGraphics::CGContext& in) {
    // Comes before any value is read, because the delegate may change the opacity, visibility or
    // bounds used below.
    if (delegate_) delegate_->layerWillDraw(*this);
    CGFloat alpha = in.alpha() * opacity;
    // Returns before the state is saved, so there is nothing to restore.
    if (isHidden || alpha <= 0) return;
    in.saveGState();
    in.translateBy(-bounds.origin.x, -bounds.origin.y);
    // A translucent layer fades as one picture, not each thing drawn in it on its own.
    bool composited = alpha < 1;
    if (composited) {
        in.setAlpha(alpha);
        in.beginTransparencyLayer();
    }
    auto shape = shapePath();
    if (backgroundColor && backgroundColor->alpha > 0) {
        in.setFillColor(*backgroundColor);
        in.fill(shape);
    }
    if (delegate_) {
        // A state of its own keeps the clip away from the border drawn afterwards.
        in.saveGState();
        if (masksToBounds) in.clip(shape);
        delegate_->drawLayer(*this, in);
        in.restoreGState();
    }
    if (borderWidth > 0 && borderColor.alpha > 0) {
        // The border lies inside the bounds: the ring between the shape and the shape inset by the width.
        auto ring = shape;
        auto inner = bounds.standardized().insetBy(borderWidth, borderWidth);
        // A border of 5 on a 10 by 10 layer leaves no inside, so the whole shape is filled.
        // Otherwise the inner radius shrinks by the width, 8 with a border of 3 giving 5, which
        // keeps the ring even round the corners.
        if (inner.size.width > 0 && inner.size.height > 0)
            ring.addRoundedRect(inner, radiiOf(std::max<CGFloat>(cornerRadius - borderWidth, 0), maskedCorners));
        in.setFillColor(borderColor);
        in.fill(ring, true);
    }
    // Closes the group before restoring the state that was saved ahead of it.
    if (composited) in.endTransparencyLayer();
    in.restoreGState();
}

}  // namespace QuartzCore
