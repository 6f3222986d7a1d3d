/*
 * Places a presented sheet at the bottom of its container and fades a dimming view in and out with
 * the transitions. The dimming view is made once, kept in dimmingView_ and shared by the
 * presentation, dismissal and tap handling. The frame is computed from the sheet's own constraints
 * on each request, so a change of the container's size only needs to ask for it again.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ModalPresentationController.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace SiltraKit {

std::shared_ptr<ModalPresentationController> ModalPresentationController::create(
    const std::shared_ptr<UIKit::UIViewController>& presentedViewController,
    const std::shared_ptr<UIKit::UIViewController>& presenting) {
    return std::shared_ptr<ModalPresentationController>(
        new ModalPresentationController(presentedViewController, presenting));
}

ModalPresentationController::~ModalPresentationController() = default;

UIKit::CGRect ModalPresentationController::frameOfPresentedViewInContainerView() const {
    auto container = containerView();
    auto presented = presentedView();
    if (!container || !presented) Base::fatalError("The presentation has no container or presented view");
    auto bounds = container->bounds().inset(container->alignmentRectInsets());
    // The width is required and the height starts from the compressed size at the low priority
    // 250, so the content's constraints decide how high the sheet gets.
    auto fitting =
        presented->systemLayoutSizeFitting({bounds.width(), UIKit::UIView::layoutFittingCompressedSize().height},
                                           UIKit::UILayoutPriority::required(), 250);
    // Cuts the slice from the bottom edge: for bounds of 390 by 844 and a fitting height of 300,
    // it starts at y 544 and is 300 high.
    return bounds.divided(fitting.height, CoreGraphics::CGRectEdge::maxYEdge).first;
}

void ModalPresentationController::presentationTransitionWillBegin() {
    UIPresentationController::presentationTransitionWillBegin();
    // A later presentation transition reuses the view, so neither a second dimmer nor a second tap
    // recogniser is added.
    if (!dimmingView_) {
        dimmingView_ = UIKit::UIView::create();
        dimmingView_->setBackgroundColor(UIKit::UIColor(0, 0, 0, 0.4));
        dimmingView_->addGestureRecognizer(UIKit::UITapGestureRecognizer::create(
            sharedAs<ModalPresentationController>(), UIKIT_GESTURE_ACTION(ModalPresentationController, cancel)));
        dimmingView_->setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleWidth |
                                          UIKit::UIViewAutoresizing::flexibleHeight);
        if (auto container = containerView()) {
            dimmingView_->setFrame(container->bounds());
            container->addSubview(dimmingView_);
        }
    }
    // The view's alpha multiplies the colour's 0.4: at 0 nothing is dimmed, at 0.5 the black is at
    // 20 %, and at 1 it reaches the full 40 %.
    dimmingView_->setAlpha(0);
    auto presented = presentedViewController();
    if (auto coordinator = presented ? presented->transitionCoordinator() : nullptr) {
        // The closure holds the dimming view itself, not the controller, so it does not depend on
        // the controller's lifetime.
        coordinator->animate([dimming = dimmingView_](auto&) { dimming->setAlpha(1); });
    }
}

void ModalPresentationController::dismissalTransitionWillBegin() {
    auto presented = presentedViewController();
    auto coordinator = presented ? presented->transitionCoordinator() : nullptr;
    if (coordinator && dimmingView_) coordinator->animate([dimming = dimmingView_](auto&) { dimming->setAlpha(0); });
}

void ModalPresentationController::dismissalTransitionDidEnd(bool completed) {
    if (!completed && dimmingView_) dimmingView_->setAlpha(1);
}

void ModalPresentationController::viewWillTransition(
    UIKit::CGSize to, const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>& with) {
    UIPresentationController::viewWillTransition(to, with);
    // The frame is set inside the animation, so the sheet moves along with the size change. The
    // weak reference keeps the pending closure from prolonging the controller's life.
    with->animate([weak = weakAs<ModalPresentationController>()](auto&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto view = self->presentedView()) view->setFrame(self->frameOfPresentedViewInContainerView());
    });
}

void ModalPresentationController::cancel() {
    if (auto presented = presentedViewController()) presented->dismiss(true);
}

}  // namespace SiltraKit
