/*
 * Adds corner shapes and bold fonts to Button in three variants. Each one lets Button set itself
 * up first, then applies its style, and sets the corner radius again on every layout pass. The
 * rounded variant uses a fixed radius and spaces image and title apart, while the pill and
 * circular ones share helpers that derive the radius from the height.
 */
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {
namespace {

// The shared step of the pill and circular buttons.
void updateCornerRadius(Button& button) {
    // A frame 120 by 44 gets a radius of 22, so its ends are half circles; at 44 by 44 the same
    // radius makes a circle.
    button.layer()->cornerRadius = button.frame().height() / 2;
}

void applyRoundEndedStyle(Button& button) {
    if (auto label = button.titleLabel()) label->setFont(boldThemedFont(SiltraTextStyle::detail()));
    // Pending layout runs first, so the height read next is up to date.
    button.layoutIfNeeded();
    updateCornerRadius(button);
}

}  // namespace

std::shared_ptr<RoundedButton> RoundedButton::create(UIKit::CGRect frame) {
    return finishCreating(new RoundedButton(frame));
}

std::shared_ptr<RoundedButton> RoundedButton::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new RoundedButton(coder), coder);
}

void RoundedButton::didCreate() {
    // The base runs the configuration's action, so the font set afterwards replaces one chosen
    // there. Later runs of the action do not bring this font back.
    Button::didCreate();
    applyRoundedStyle();
}

void RoundedButton::prepareForInterfaceBuilder() {
    Button::prepareForInterfaceBuilder();
    applyRoundedStyle();
}

void RoundedButton::layoutSubviews() {
    Button::layoutSubviews();
    // A corner radius set from outside therefore lasts only until the next layout.
    layer()->cornerRadius = cornerRadius;
}

void RoundedButton::applyRoundedStyle() {
    layer()->cornerRadius = cornerRadius;
    if (auto label = titleLabel()) label->setFont(boldThemedFont(SiltraTextStyle::title()));
    updateSpacingIfGlyphIsPresent();
}

void RoundedButton::updateSpacingIfGlyphIsPresent() {
    auto title = titleLabel() ? titleLabel()->text() : std::nullopt;
    // Without both an image and a non-empty title there is no gap to make, and the insets stay as
    // they are.
    if (!imageView() || !imageView()->image() || !title || title->empty()) return;
    // With centred content each 8 point inset moves its part by half, the title 4 points right and
    // the image 4 points left, which opens the gap of 8.
    setTitleEdgeInsets({0, cornerRadius, 0, 0});
    setImageEdgeInsets({0, 0, 0, cornerRadius});
}

std::shared_ptr<PillButton> PillButton::create(UIKit::CGRect frame) {
    return finishCreating(new PillButton(frame));
}

std::shared_ptr<PillButton> PillButton::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new PillButton(coder), coder);
}

void PillButton::didCreate() {
    Button::didCreate();
    applyRoundEndedStyle(*this);
}

void PillButton::prepareForInterfaceBuilder() {
    Button::prepareForInterfaceBuilder();
    applyRoundEndedStyle(*this);
}

void PillButton::layoutSubviews() {
    Button::layoutSubviews();
    // A button created with a zero frame starts with radius 0 and gets its real one here, once it
    // has a size.
    updateCornerRadius(*this);
}

std::shared_ptr<CircularButton> CircularButton::create(UIKit::CGRect frame) {
    return finishCreating(new CircularButton(frame));
}

std::shared_ptr<CircularButton> CircularButton::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new CircularButton(coder), coder);
}

void CircularButton::didCreate() {
    Button::didCreate();
    applyRoundEndedStyle(*this);
}

void CircularButton::prepareForInterfaceBuilder() {
    Button::prepareForInterfaceBuilder();
    applyRoundEndedStyle(*this);
}

void CircularButton::layoutSubviews() {
    Button::layoutSubviews();
    // Nothing here forces equal sides; a wider frame looks like a pill.
    updateCornerRadius(*this);
}

}  // namespace SiltraKit
