#pragma once

#include "Platform/CoreGraphics/CGImage.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace Testing {

// The view and its subviews laid out and drawn, the view's bounds filling a picture of `scale` pixels per
// point.
CoreGraphics::CGImage drawnPicture(UIKit::UIView& view, CoreGraphics::CGFloat scale = 2);

}  // namespace Testing
