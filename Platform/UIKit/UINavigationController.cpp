/*
 * Keeps a stack of child controllers, the root first and the top last, and shows the top one's
 * view. A push or a pop builds the new stack and hands it to setViewControllers, which checks it,
 * stores it as the children and swaps views when the top has changed. There is no stack besides
 * the children.
 */
#include "Platform/UIKit/UINavigationController.hpp"

#include <algorithm>
#include <set>

#include "Platform/Base/FatalError.hpp"

namespace UIKit {

std::shared_ptr<UINavigationController> UINavigationController::create() {
    return std::shared_ptr<UINavigationController>(new UINavigationController());
}

std::shared_ptr<UINavigationController> UINavigationController::create(
    const std::shared_ptr<UIViewController>& rootViewController) {
    auto navigation = create();
    navigation->setViewControllers({rootViewController});
    return navigation;
}

UINavigationController::~UINavigationController() = default;

void UINavigationController::setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers,
                                                bool animated) {
    // The set compares pointers: {a, b, a} gives 2 against 3 and stops here, before any state
    // changes.
    if (std::set(viewControllers.begin(), viewControllers.end()).size() != viewControllers.size()) {
        Base::fatalError("Pushing the same view controller instance more than once is not supported");
    }
    // Read before setChildren, since the top is just the last child; the pointer also keeps the
    // old top alive for the view swap.
    auto oldTop = topViewController();
    setChildren(viewControllers);
    auto newTop = topViewController();
    // A change below the top, such as {a, b} to {c, b}, swaps no view.
    if (newTop != oldTop) replaceChildView(oldTop, newTop, animated);
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    // A presented controller goes before the stack's own top.
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                bool animated) {
    auto stack = children();
    stack.push_back(viewController);
    setViewControllers(stack, animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    // The root is never popped: a stack of one or none stays as it is.
    if (children().size() < 2) return nullptr;
    auto popped = children().back();
    setViewControllers({children().begin(), children().end() - 1}, animated);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    if (children().size() < 2) return {};
    // Copied before the stack shrinks, lowest first: {a, b, c} returns {b, c} and leaves {a}.
    std::vector popped(children().begin() + 1, children().end());
    setViewControllers({children().front()}, animated);
    return popped;
}

void UINavigationController::loadView() {
    UIViewController::loadView();
    showVisibleChildViews();
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::visibleChildren() const {
    if (auto top = topViewController()) return {top};
    return {};
}

}  // namespace UIKit
