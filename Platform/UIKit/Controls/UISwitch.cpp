/*
 * Builds a switch from a frame or a coder and paints it as a rounded track with a round thumb on
 * top. Drawing reads the bounds, state and tint afresh on each call and goes to the thread's
 * current graphics context, so one has to be pushed beforehand or nothing is painted.
 */
#include "Platform/UIKit/Controls/UISwitch.hpp"

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {

std::shared_ptr<UISwitch> UISwitch::create(CGRect frame) {
    return finishCreating(new UISwitch(frame));
}

std::shared_ptr<UISwitch> UISwitch::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UISwitch(coder), coder);
}

UISwitch::UISwitch(const Foundation::NSCoder& coder) : UIControl(coder) {
    // A coder that gives no value for the key leaves the switch off.
    if (auto on = coder.decode<bool>("on")) on_ = *on;
}

UISwitch::~UISwitch() = default;

void UISwitch::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    auto track = bounds();
    if (!context || track.width() <= 0 || track.height() <= 0) return;
    // Half the shorter side makes the track's ends semicircles: bounds of 51 by 31 give a radius
    // of 15.5 and a thumb 27 across, at x 22 when on and 2 when off.
    CGFloat radius = std::min(track.width(), track.height()) / 2;
    CoreGraphics::CGPath trackPath;
    trackPath.addRoundedRect(track, {radius, radius, radius, radius});
    // Off, the track is the system's light grey fill; on, the on tint or the system green.
    auto offFill = UIColor(120.0 / 255, 120.0 / 255, 128.0 / 255, 0.16);
    context->setFillColor(
        (on_ ? onTintColor_.value_or(UIColor(52.0 / 255, 199.0 / 255, 89.0 / 255, 1)) : offFill).cgColor());
    context->fill(trackPath);
    constexpr CGFloat inset = 2;
    CGFloat diameter = 2 * radius - 2 * inset;
    // A track 4 points thick or less has no room for the thumb between its insets and stays bare.
    if (diameter <= 0) return;
    CGFloat x = on_ ? track.maxX() - inset - diameter : track.minX() + inset;
    CoreGraphics::CGPath thumb;
    thumb.addEllipse({x, track.midY() - diameter / 2, diameter, diameter});
    context->setFillColor(UIColor::white().cgColor());
    context->fill(thumb);
    context->setStrokeColor({0, 0, 0, 0.1});
    context->setLineWidth(0.5);
    context->stroke(thumb);
}

}  // namespace UIKit
