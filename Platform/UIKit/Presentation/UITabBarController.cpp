/*
 * Keeps a list of child controllers and an index of the selected one, whose view is the one shown.
 * Changing the list or the index compares the selected controller before and after, and the base
 * class swaps views only if it differs. The index must stay within the list, so it is cleared
 * while the list changes and chosen again afterwards.
 */
#include "Platform/UIKit/Presentation/UITabBarController.hpp"

#include <algorithm>

#include "Platform/Base/FatalError.hpp"

namespace UIKit {

std::shared_ptr<UITabBarController> UITabBarController::create() {
    return std::shared_ptr<UITabBarController>(new UITabBarController());
}

UITabBarController::~UITabBarController() = default;

std::optional<std::vector<std::shared_ptr<UIViewController>>> UITabBarController::viewControllers() const {
    // Clearing the list also leaves no children, so a flag is what tells no list from an empty
    // one.
    if (!hasViewControllers_) return std::nullopt;
    return children();
}

void UITabBarController::setViewControllers(
    std::optional<std::vector<std::shared_ptr<UIViewController>>> viewControllers, bool animated) {
    // Read before the list changes, while the index still matches it.
    auto selected = selectedViewController();
    hasViewControllers_ = viewControllers.has_value();
    auto controllers = viewControllers.value_or(std::vector<std::shared_ptr<UIViewController>>{});
    // The selection moves with the children, so the old index is unreliable until it is chosen again.
    selectedIndex_.reset();
    setChildren(controllers);
    // With B selected in A, B, C, the new list B, C gives index 0 and no view swap, as B still
    // shows. The list A, C has no B, so A is selected and replaces it.
    auto kept = std::find(controllers.begin(), controllers.end(), selected);
    std::optional<std::size_t> index;
    if (kept != controllers.end()) {
        index = static_cast<std::size_t>(kept - controllers.begin());
    } else if (!controllers.empty()) {
        index = 0;
    }
    selectedIndex_ = index;
    auto now = selectedViewController();
    if (now != selected) replaceChildView(selected, now, animated);
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    // The subscript is unchecked: it relies on each assignment of the index keeping it inside the
    // list.
    return selectedIndex_ ? children()[*selectedIndex_] : nullptr;
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& viewController) {
    auto found = std::find(children().begin(), children().end(), viewController);
    if (found == children().end()) {
        Base::fatalError("Only a view controller in the tab bar controller's list of view controllers can be selected");
    }
    setSelectedIndex(static_cast<std::size_t>(found - children().begin()));
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    // The index is unsigned, so this one test covers the whole range and also an empty list.
    if (index >= children().size()) return;
    auto selected = selectedViewController();
    selectedIndex_ = index;
    auto now = selectedViewController();
    // Selecting the current tab again swaps nothing and does not ask the delegate.
    if (now != selected) replaceChildView(selected, now, false);
}

void UITabBarController::loadView() {
    UIViewController::loadView();
    // A selection made before the view was loaded is placed now.
    showVisibleChildViews();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> UITabBarControllerDelegate::animationControllerForTransitionFrom(
    UITabBarController&, const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> UITabBarController::childTransitionAnimator(
    const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to) {
    auto delegate = this->delegate();
    return delegate ? delegate->animationControllerForTransitionFrom(*this, from, to) : nullptr;
}

std::vector<std::shared_ptr<UIViewController>> UITabBarController::visibleChildren() const {
    // Tabs that are not selected are left out, so they get no appearance calls when this
    // controller appears or disappears.
    if (auto selected = selectedViewController()) return {selected};
    return {};
}

}  // namespace UIKit
