/*
 * Holds the state of one view controller transition and lets other code run steps beside it. The
 * context carries the container, both controllers and the end callback, and records the outcome
 * the animator reports. The coordinator shares that context and hands it to each step it runs.
 * Completing the context does not itself run the coordinator's completions; that takes a separate
 * call to finish.
 */
#include "Platform/UIKit/Presentation/UIViewControllerTransitioning.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

std::shared_ptr<UIViewControllerContextTransitioning> UIViewControllerContextTransitioning::create(
    std::shared_ptr<UIView> containerView, std::shared_ptr<UIViewController> from, std::shared_ptr<UIViewController> to,
    bool animated, std::optional<CoreGraphics::CGRect> toFinalFrame, std::function<void(bool)> onComplete) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<UIViewControllerContextTransitioning> context(new UIViewControllerContextTransitioning());
    context->container_ = std::move(containerView);
    context->from_ = std::move(from);
    context->to_ = std::move(to);
    context->animated_ = animated;
    context->toFinalFrame_ = toFinalFrame;
    context->onComplete_ = std::move(onComplete);
    return context;
}

UIViewControllerContextTransitioning::~UIViewControllerContextTransitioning() = default;

std::shared_ptr<UIView> UIViewControllerContextTransitioning::view(Key forKey) const {
    auto controller = viewController(forKey);
    // Asking for a view can load it, running loadView and viewDidLoad.
    return controller ? controller->view() : nullptr;
}

CoreGraphics::CGRect UIViewControllerContextTransitioning::finalFrame(
    const std::shared_ptr<UIViewController>& for_) const {
    // Compared by identity; a null argument matches when there is no arriving controller.
    if (for_ != to_) return CoreGraphics::CGRect::zero();
    if (toFinalFrame_) return *toFinalFrame_;
    return container_ ? container_->bounds() : CoreGraphics::CGRect::zero();
}

void UIViewControllerContextTransitioning::completeTransition(bool didComplete) {
    // Tests whether an outcome is stored, not its value, so a second call is fatal even after
    // completeTransition(false).
    if (completed_) Base::fatalError("completeTransition was called twice for one transition");
    completed_ = didComplete;
    // Keeps the context alive if the callback drops the last other reference to it.
    auto self = sharedAs<UIViewControllerContextTransitioning>();
    if (auto onComplete = std::move(onComplete_)) onComplete(didComplete);
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewControllerTransitionCoordinator::create(
    std::shared_ptr<UIViewControllerContextTransitioning> context) {
    std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator(new UIViewControllerTransitionCoordinator());
    coordinator->context_ = std::move(context);
    return coordinator;
}

UIViewControllerTransitionCoordinator::~UIViewControllerTransitionCoordinator() = default;

bool UIViewControllerTransitionCoordinator::animate(Step alongsideTransition, Step completion) {
    // Stored before the early return, so a completion can be registered without an animation.
    if (completion) completions_.push_back(std::move(completion));
    if (!alongsideTransition) return true;
    if (started_) {
        alongsideTransition(*context_);
    } else {
        animations_.push_back(std::move(alongsideTransition));
    }
    return true;
}

void UIViewControllerTransitionCoordinator::runAnimations() {
    // Set before the loop, so an animate call made from inside a step runs its animation at once
    // instead of queueing it.
    started_ = true;
    for (const auto& animation : std::exchange(animations_, {})) animation(*context_);
}

void UIViewControllerTransitionCoordinator::finish() {
    // The list is detached first, so a completion that registers another does not invalidate this
    // loop.
    for (const auto& completion : std::exchange(completions_, {})) completion(*context_);
}

}  // namespace UIKit
