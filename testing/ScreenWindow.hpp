#pragma once

#include <memory>

#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace Testing {

// The phone screen the tests lay their screens out on, in points.
inline constexpr CoreGraphics::CGSize phoneScreenSize{375, 667};

// A shown key window of a phone screen's size, to put views in that take focus or touches.
std::shared_ptr<UIKit::UIWindow> shownWindow();
// Shows the view as a user's screen would: in a shown window of a phone screen's size, laid out; a view
// of no size fills the window, one with a size keeps its frame. Gives the window, which holds the view.
std::shared_ptr<UIKit::UIWindow> showInWindow(const std::shared_ptr<UIKit::UIView>& view);
// The same for a controller, as the window's root.
std::shared_ptr<UIKit::UIWindow> showInWindow(const std::shared_ptr<UIKit::UIViewController>& controller);

}  // namespace Testing
