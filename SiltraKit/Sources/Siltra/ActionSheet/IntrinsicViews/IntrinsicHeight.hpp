#pragma once

#include <algorithm>

#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace SiltraKit::detail {

// The content's height up to the maximum, laid out first; the view scrolls exactly at the maximum.
inline UIKit::CGSize intrinsicHeight(UIKit::UIScrollView& view, UIKit::CGFloat maxHeight) {
    view.layoutIfNeeded();
    auto height = std::min(view.contentSize().height, maxHeight);
    view.setScrollEnabled(height == maxHeight);
    return {UIKit::UIView::noIntrinsicMetric, height};
}

}  // namespace SiltraKit::detail
