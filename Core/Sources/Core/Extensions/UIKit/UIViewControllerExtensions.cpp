#include "Core/Sources/Core/Extensions/UIKit/UIViewControllerExtensions.hpp"

#include "Platform/UIKit/Presentation/UIAlertController.hpp"
#include "Platform/UIKit/Presentation/UISplitViewController.hpp"

namespace Core {

namespace {

using UIKit::UIViewController;

bool isAlert(const std::shared_ptr<UIViewController>& controller) {
    return std::dynamic_pointer_cast<UIKit::UIAlertController>(controller) != nullptr;
}

}  // namespace

std::shared_ptr<UIViewController> topMostViewController(const std::shared_ptr<UIViewController>& controller) {
    if (auto split = std::dynamic_pointer_cast<UIKit::UISplitViewController>(controller)) {
        const auto& children = split->viewControllers();
        return children.empty() ? controller : topMostViewController(children.back());
    }
    if (auto navigation = std::dynamic_pointer_cast<UIKit::UINavigationController>(controller)) {
        auto visible = navigation->visibleViewController();
        if (visible && !isAlert(visible)) return topMostViewController(visible);
        auto top = navigation->topViewController();
        return top ? topMostViewController(top) : controller;
    }
    if (auto tabBar = std::dynamic_pointer_cast<UIKit::UITabBarController>(controller)) {
        auto selected = tabBar->selectedViewController();
        return selected ? topMostViewController(selected) : controller;
    }
    auto presented = controller->presentedViewController();
    if (!presented) return controller;
    auto top = topMostViewController(presented);
    return isAlert(top) ? controller : top;
}

bool shouldAnimate(const UIKit::UINavigationController& navigationController) {
    return !navigationController.viewControllers().empty();
}

bool shouldAnimate(const UIKit::UITabBarController& tabBarController) {
    auto controllers = tabBarController.viewControllers();
    return controllers && !controllers->empty();
}

}  // namespace Core
