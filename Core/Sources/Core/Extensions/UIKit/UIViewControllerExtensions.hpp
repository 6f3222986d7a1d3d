#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UINavigationController.hpp"
#include "Platform/UIKit/Presentation/UITabBarController.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace Core {

// The controller on top of the hierarchy below controller: through the last child of a split view, the
// visible (or else top) controller of a navigation stack, the selected tab, and what a plain controller
// presents, an alert excepted. Containers do not follow what they present themselves.
CORE_API std::shared_ptr<UIKit::UIViewController> topMostViewController(
    const std::shared_ptr<UIKit::UIViewController>& controller);

// Whether the container has content to animate.
CORE_API bool shouldAnimate(const UIKit::UINavigationController& navigationController);
CORE_API bool shouldAnimate(const UIKit::UITabBarController& tabBarController);

}  // namespace Core
