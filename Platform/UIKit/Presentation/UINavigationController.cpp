/*
 * Keeps a stack of child controllers and shows the view of the last one. Pushing and popping only
 * work out a new list and pass it to setViewControllers, which checks it, updates the children and
 * swaps views if the top changed. The base class carries out the swap and calls back for the
 * animator and the visible children, so those overrides see the stack as it is after the change.
 */
#include "Platform/UIKit/Presentation/UINavigationController.hpp"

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
    // The set compares pointers, so it is smaller than the list exactly when an instance repeats.
    // Pushing a controller that is already on the stack ends here too.
    if (std::set(viewControllers.begin(), viewControllers.end()).size() != viewControllers.size()) {
        Base::fatalError("Pushing the same view controller instance more than once is not supported");
    }
    // A copy of the pointer, because the stack may have held the last reference and the view swap
    // still needs the old top.
    auto oldTop = topViewController();
    setChildren(viewControllers);
    auto newTop = topViewController();
    // Changes below the top swap no views: going from A, B, C to A, C leaves C showing.
    if (newTop != oldTop) replaceChildView(oldTop, newTop, animated);
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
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
    if (children().size() < 2) return nullptr;
    auto popped = children().back();
    setViewControllers({children().begin(), children().end() - 1}, animated);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(bool animated) {
    if (children().size() < 2) return {};
    // Bottom first: from A, B, C this returns B, C.
    std::vector popped(children().begin() + 1, children().end());
    setViewControllers({children().front()}, animated);
    return popped;
}

void UINavigationController::loadView() {
    UIViewController::loadView();
    // Controllers set before the view was loaded had no view to be placed in, so the top one is
    // placed now.
    showVisibleChildViews();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> UINavigationControllerDelegate::animationControllerFor(
    UINavigationController&, Operation, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> UINavigationController::childTransitionAnimator(
    const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to) {
    auto delegate = this->delegate();
    if (!delegate) return nullptr;
    // The leaving controller is still on the stack after a push, gone after a pop.
    bool push = std::find(children().begin(), children().end(), from) != children().end();
    auto operation =
        push ? UINavigationControllerDelegate::Operation::push : UINavigationControllerDelegate::Operation::pop;
    return delegate->animationControllerFor(*this, operation, from, to);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::visibleChildren() const {
    // Only the top controller gets a place in the view and hears of this controller appearing or
    // disappearing.
    if (auto top = topViewController()) return {top};
    return {};
}

}  // namespace UIKit
