/*
 * Dims the container behind a presented controller with one black view, made at the first call of
 * dimmer() and reused by the callbacks after it. The start of the presentation inserts the view
 * and fades it to 1, layout passes stretch it over the container, and the start of the dismissal
 * fades it to 0. A tap on it starts that dismissal.
 */
#include "SiltraKit/Sources/Siltra/Transitions/Implementations/FadedBackgroundPresentation.hpp"

#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace SiltraKit {

std::shared_ptr<FadedBackgroundPresentation> FadedBackgroundPresentation::create(
    const std::shared_ptr<UIKit::UIViewController>& presentedViewController,
    const std::shared_ptr<UIKit::UIViewController>& presenting) {
    return std::shared_ptr<FadedBackgroundPresentation>(
        new FadedBackgroundPresentation(presentedViewController, presenting));
}

FadedBackgroundPresentation::~FadedBackgroundPresentation() = default;

const std::shared_ptr<UIKit::UIView>& FadedBackgroundPresentation::dimmer() {
    if (!dimmer_) {
        dimmer_ = UIKit::UIView::create();
        // Two alphas multiply here: the colour's sets the strength and the view's runs the fade.
        // With alpha_ at 0.5 the dimming goes from 0.5 × 0 to 0.5 × 1. A setAlpha call after this
        // point leaves the existing view as it is.
        dimmer_->setBackgroundColor(UIKit::UIColor::black().withAlphaComponent(alpha_));
        dimmer_->setAlpha(0);
        dimmer_->addGestureRecognizer(UIKit::UITapGestureRecognizer::create(
            sharedAs<FadedBackgroundPresentation>(), UIKIT_GESTURE_ACTION(FadedBackgroundPresentation, dimmerTapped)));
        dimmer_->setAccessibilityIdentifier("faded_background");
    }
    return dimmer_;
}

void FadedBackgroundPresentation::presentationTransitionWillBegin() {
    dimmer()->setAlpha(0);
    if (auto container = containerView()) container->insertSubview(dimmer(), 0);
    updateDimmer(1);
}

void FadedBackgroundPresentation::dismissalTransitionWillBegin() {
    updateDimmer(0);
}

void FadedBackgroundPresentation::containerViewWillLayoutSubviews() {
    if (auto container = containerView()) dimmer()->setFrame(container->bounds());
}

void FadedBackgroundPresentation::updateDimmer(UIKit::CGFloat alpha) {
    auto presenting = presentingViewController();
    auto coordinator = presenting ? presenting->transitionCoordinator() : nullptr;
    if (!coordinator) return dimmer()->setAlpha(alpha);
    // The closure holds its own shared pointer to the view, so the view lives at least as long as
    // the closure.
    coordinator->animate([dimmer = dimmer(), alpha](auto&) { dimmer->setAlpha(alpha); });
}

void FadedBackgroundPresentation::dimmerTapped(UIKit::UITapGestureRecognizer&) {
    // Runs before the dismissal starts. It must hold a callable, since calling an empty
    // std::function throws.
    onTap_();
    if (auto presenting = presentingViewController()) presenting->dismiss(true);
}

}  // namespace SiltraKit
