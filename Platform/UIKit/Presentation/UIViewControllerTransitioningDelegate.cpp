/*
 * Answers null to each of the delegate's questions, so a subclass overrides just those it has
 * something to say about, and a caller has to check the pointer before using it.
 */
#include "Platform/UIKit/Presentation/UIViewControllerTransitioningDelegate.hpp"

#include "Platform/UIKit/Presentation/UIPresentationController.hpp"

namespace UIKit {

std::shared_ptr<UIPresentationController> UIViewControllerTransitioningDelegate::presentationController(
    const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
UIViewControllerTransitioningDelegate::animationControllerForPresented(const std::shared_ptr<UIViewController>&,
                                                                       const std::shared_ptr<UIViewController>&,
                                                                       const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

// Independent of animationControllerForPresented(): neither default consults the other, so a
// subclass that animates both directions overrides both.
std::shared_ptr<UIViewControllerAnimatedTransitioning>
UIViewControllerTransitioningDelegate::animationControllerForDismissed(const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

}  // namespace UIKit
