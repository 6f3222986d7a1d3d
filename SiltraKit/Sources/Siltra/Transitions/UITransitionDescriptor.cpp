/*
 * Builds transition descriptors and answers UIKit as the delegate of modal, navigation and tab
 * transitions. The functions present and pushViewController attach a descriptor to a controller
 * and then start the transition. UIKit calls back into the descriptor for an animator and, for
 * modal transitions, a presentation controller. These callbacks only read the three pointers that
 * create filled in.
 */
#include "SiltraKit/Sources/Siltra/Transitions/UITransitionDescriptor.hpp"

#include "Core/Sources/Core/Extensions/Foundation/DynamicProperties.hpp"

namespace SiltraKit {

namespace {

// The descriptor is filed under this key on the presented controller by present, and on the
// navigation controller by pushViewController.
const std::string descriptorKey = "transitioningDelegateReference";

}  // namespace

std::shared_ptr<UITransitionDescriptor> UITransitionDescriptor::create(
    std::shared_ptr<AnimatorDescriptor> to, std::shared_ptr<AnimatorDescriptor> from,
    std::shared_ptr<PresentationDescriptor> presentation) {
    std::shared_ptr<UITransitionDescriptor> descriptor(new UITransitionDescriptor());
    descriptor->to_ = std::move(to);
    descriptor->from_ = std::move(from);
    descriptor->presentation_ = std::move(presentation);
    return descriptor;
}

UITransitionDescriptor::~UITransitionDescriptor() = default;

std::shared_ptr<UITransitionDescriptor> UITransitionDescriptor::fade() {
    auto to = AnimatorDescriptor::fade();
    return create(to, AnimatorDescriptor::fade(), nullptr);
}

std::shared_ptr<UITransitionDescriptor> UITransitionDescriptor::none() {
    auto to = AnimatorDescriptor::none();
    return create(to, AnimatorDescriptor::none(), nullptr);
}

std::shared_ptr<UITransitionDescriptor> UITransitionDescriptor::hamburger(Percent displayPercentage) {
    return slide(displayPercentage, Edge::left);
}

std::shared_ptr<UITransitionDescriptor> UITransitionDescriptor::slide(Percent displayPercentage, Edge edge) {
    auto to = AnimatorDescriptor::slide(AnimatorDescriptor::Direction::in(displayPercentage.cgFloat()), edge);
    auto from = AnimatorDescriptor::slide(AnimatorDescriptor::Direction::out(), edge);
    return create(to, from, PresentationDescriptor::fadedBackground());
}

UIKit::UIModalPresentationStyle UITransitionDescriptor::presentationStyle() const {
    return presentation_ ? presentation_->presentationStyle() : UIKit::UIModalPresentationStyle::fullScreen;
}

std::shared_ptr<UIKit::UIPresentationController> UITransitionDescriptor::presentationController(
    const std::shared_ptr<UIKit::UIViewController>& forPresented,
    const std::shared_ptr<UIKit::UIViewController>& presenting,
    const std::shared_ptr<UIKit::UIViewController>& source) {
    // Null leaves UIKit to its standard presentation for the style.
    if (!presentation_) return nullptr;
    // UIKit may pass no presenting controller, and then the source takes its place. The factory
    // must hold a callable, or this call throws.
    return presentation_->presentationController()(forPresented, presenting ? presenting : source);
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> UITransitionDescriptor::animationControllerForPresented(
    const std::shared_ptr<UIKit::UIViewController>&, const std::shared_ptr<UIKit::UIViewController>&,
    const std::shared_ptr<UIKit::UIViewController>&) {
    return to_;
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> UITransitionDescriptor::animationControllerForDismissed(
    const std::shared_ptr<UIKit::UIViewController>&) {
    return from_;
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> UITransitionDescriptor::animationControllerFor(
    UIKit::UINavigationController&, Operation operation, const std::shared_ptr<UIKit::UIViewController>&,
    const std::shared_ptr<UIKit::UIViewController>&) {
    switch (operation) {
        case Operation::push:
            return to_;
        case Operation::pop:
            return from_;
        case Operation::none:
            break;
    }
    // Reached for Operation::none. Without an animator UIKit runs its standard transition.
    return nullptr;
}

std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning>
UITransitionDescriptor::animationControllerForTransitionFrom(UIKit::UITabBarController&,
                                                             const std::shared_ptr<UIKit::UIViewController>&,
                                                             const std::shared_ptr<UIKit::UIViewController>&) {
    // One animator serves a switch in either direction; from_ plays no part in tab changes.
    return to_;
}

void present(UIKit::UIViewController& presenter, const std::shared_ptr<UIKit::UIViewController>& controller,
             const std::shared_ptr<UITransitionDescriptor>& using_, bool animated, std::function<void()> completion) {
    // UIKit holds a transitioning delegate weakly, so this stored pointer is what keeps the
    // descriptor there until the dismissal asks it for from_. Neither controller nor using_ may be
    // null, as both are dereferenced here or on the next line.
    Core::setDynamic(*controller, descriptorKey, std::optional(using_));
    // Style and delegate go in before the call to present, because UIKit reads them when the
    // presentation starts.
    controller->setModalPresentationStyle(using_->presentationStyle());
    controller->setTransitioningDelegate(using_);
    presenter.present(controller, animated, std::move(completion));
}

void pushViewController(UIKit::UINavigationController& navigationController,
                        const std::shared_ptr<UIKit::UIViewController>& controller,
                        const std::shared_ptr<UITransitionDescriptor>& using_, bool animated) {
    Core::setDynamic(navigationController, descriptorKey, std::optional(using_));
    // The delegate has to be in place before the push, which asks it for the animator. A later pop
    // asks the same delegate and so runs its from_.
    navigationController.setDelegate(using_);
    navigationController.pushViewController(controller, animated);
}

}  // namespace SiltraKit
