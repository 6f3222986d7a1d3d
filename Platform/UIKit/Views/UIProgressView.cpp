/*
 * Draws a progress bar in two fills, the track over the whole bounds and then the progress on top
 * of it, with colours falling back to defaults when none are set.
 */
#include "Platform/UIKit/Views/UIProgressView.hpp"

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {

std::shared_ptr<UIProgressView> UIProgressView::create(Style progressViewStyle) {
    return finishCreating(new UIProgressView(progressViewStyle));
}

UIProgressView::~UIProgressView() = default;

void UIProgressView::setProgress(float progress) {
    checkMainThread();
    // Keeping the value within 0 to 1 here lets draw() multiply the width by it without leaving
    // the track.
    progress_ = std::clamp(progress, 0.0F, 1.0F);
}

// The flag has no effect: the new value holds at once.
void UIProgressView::setProgress(float progress, bool /*animated*/) {
    setProgress(progress);
}

void UIProgressView::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    auto track = bounds();
    if (!context || track.width() <= 0 || track.height() <= 0) return;
    // The default style rounds its ends; the bar style is square.
    CGFloat radius = style_ == Style::default_ ? track.height() / 2 : 0;
    // Both fills share the radius, half the track's height in the default style, so their ends
    // match.
    auto bar = [&](const CGRect& rect, const UIColor& color) {
        CoreGraphics::CGPath path;
        path.addRoundedRect(rect, {radius, radius, radius, radius});
        context->setFillColor(color.cgColor());
        context->fill(path);
    };
    bar(track, trackTintColor_.value_or(UIColor(229.0 / 255, 229.0 / 255, 234.0 / 255, 1)));
    // At 0 no second fill is made. At 0.25 a track 200 wide gets a bar 50 wide from its left edge.
    if (progress_ > 0)
        bar({track.minX(), track.minY(), track.width() * progress_, track.height()},
            progressTintColor_.value_or(tintColor()));
}

}  // namespace UIKit
