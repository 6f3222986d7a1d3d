/*
 * Builds presentation descriptors, which pair a modal style with a factory that
 * UITransitionDescriptor calls when UIKit asks it for a presentation controller.
 */
#include "SiltraKit/Sources/Siltra/Transitions/PresentationDescriptor.hpp"

#include "SiltraKit/Sources/Siltra/Transitions/Implementations/FadedBackgroundPresentation.hpp"

namespace SiltraKit {

std::shared_ptr<PresentationDescriptor> PresentationDescriptor::create(
    UIKit::UIModalPresentationStyle presentationStyle, MakePresentationController presentationController) {
    return std::shared_ptr<PresentationDescriptor>(
        new PresentationDescriptor(presentationStyle, std::move(presentationController)));
}

std::shared_ptr<PresentationDescriptor> PresentationDescriptor::fadedBackground(UIKit::CGFloat alpha,
                                                                                std::function<void()> onTap) {
    // The closure copies alpha and onTap, so it can run long after this call has returned, and
    // each run makes a new controller. Both values are set before the controller is handed out, so
    // its dimmer is made with this alpha.
    return create(UIKit::UIModalPresentationStyle::custom,
                  [alpha, onTap](const auto& presented, const auto& presenting) {
                      auto presentation = FadedBackgroundPresentation::create(presented, presenting);
                      presentation->setAlpha(alpha);
                      presentation->setOnTap(onTap);
                      return presentation;
                  });
}

std::shared_ptr<PresentationDescriptor> PresentationDescriptor::fadedBackground() {
    return fadedBackground(0.5);
}

}  // namespace SiltraKit
