/*
 * Shows all its children at once: a new list is stored first, then the views of controllers that
 * left are removed and those of newcomers added, without animation.
 */
#include "Platform/UIKit/Presentation/UISplitViewController.hpp"

#include <algorithm>

namespace UIKit {

std::shared_ptr<UISplitViewController> UISplitViewController::create() {
    return std::shared_ptr<UISplitViewController>(new UISplitViewController());
}

UISplitViewController::~UISplitViewController() = default;

void UISplitViewController::setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers) {
    // A copy, since setChildren rewrites the list that both loops compare with.
    auto old = children();
    setChildren(viewControllers);
    for (const auto& controller : old) {
        if (std::find(viewControllers.begin(), viewControllers.end(), controller) == viewControllers.end()) {
            replaceChildView(controller, nullptr, false);
        }
    }
    for (const auto& controller : viewControllers) {
        // A controller in both lists is skipped, so it keeps its view and gets no appearance
        // calls.
        if (std::find(old.begin(), old.end(), controller) == old.end()) replaceChildView(nullptr, controller, false);
    }
}

void UISplitViewController::loadView() {
    UIViewController::loadView();
    showVisibleChildViews();
}

}  // namespace UIKit
