#include "Platform/UIKit/Views/UIScrollView.hpp"

#include <algorithm>
#include <utility>

namespace UIKit {

namespace {

// One axis of a scroll view: the bounds' length, with `before` and `after` of it under the insets.
struct Axis {
    CGFloat offset, length, before, after, content;

    CGFloat clamped(CGFloat value) const {
        auto least = -before;
        return std::clamp(value, least, std::max(least, content - length + after));
    }

    // The offset that puts [low, high] of the content where the position says in the part the insets leave.
    CGFloat showing(CGFloat low, CGFloat high, UIScrollView::ScrollPosition position) const {
        using enum UIScrollView::ScrollPosition;
        auto span = length - before - after;
        auto atTop = low - before, atBottom = high - span - before;
        switch (position) {
            case top:
                return atTop;
            case middle:
                return (atTop + atBottom) / 2;
            case bottom:
                return atBottom;
            case none:
                // Too tall to show whole, its top shows.
                if (low < offset + before || high - low > span) return atTop;
                return high > offset + before + span ? atBottom : offset;
        }
        return offset;
    }
};

std::pair<Axis, Axis> axesOf(const UIScrollView& view) {
    auto bounds = view.bounds();
    auto inset = view.contentInset();
    auto content = view.contentSize();
    return {{bounds.origin.x, bounds.width(), inset.left, inset.right, content.width},
            {bounds.origin.y, bounds.height(), inset.top, inset.bottom, content.height}};
}

}  // namespace

std::shared_ptr<UIScrollView> UIScrollView::create(CGRect frame) {
    return finishCreating(new UIScrollView(frame));
}

UIScrollView::~UIScrollView() = default;

void UIScrollView::setContentOffset(CGPoint offset, bool) {
    auto bounds = this->bounds();
    bounds.origin = offset;
    setBounds(bounds);
}

CGPoint UIScrollView::clampedContentOffset(CGPoint offset) const {
    auto [x, y] = axesOf(*this);
    return {x.clamped(offset.x), y.clamped(offset.y)};
}

CGPoint UIScrollView::contentOffsetShowing(CGRect rect, ScrollPosition position) const {
    auto [x, y] = axesOf(*this);
    // Lists scroll along one axis: across it, the least movement does.
    return {x.clamped(x.showing(rect.minX(), rect.maxX(), ScrollPosition::none)),
            y.clamped(y.showing(rect.minY(), rect.maxY(), position))};
}

void UIScrollView::scrollRectToVisible(CGRect rect, bool animated) {
    setContentOffset(contentOffsetShowing(rect, ScrollPosition::none), animated);
}

}  // namespace UIKit
