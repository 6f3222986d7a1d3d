#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIModalPresentationStyle.hpp"
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace SiltraKit {

// How a modal presentation is made: the style the presented controller gets and the presentation
// controller of each presentation.
class SILTRAKIT_API PresentationDescriptor {
public:
    using MakePresentationController = std::function<std::shared_ptr<UIKit::UIPresentationController>(
        const std::shared_ptr<UIKit::UIViewController>& presented,
        const std::shared_ptr<UIKit::UIViewController>& presenting)>;

    static std::shared_ptr<PresentationDescriptor> create(UIKit::UIModalPresentationStyle presentationStyle,
                                                          MakePresentationController presentationController);
    // A custom presentation over a black dimmer at that alpha; a tap on the dimmer runs onTap, then dismisses.
    static std::shared_ptr<PresentationDescriptor> fadedBackground(
        UIKit::CGFloat alpha, std::function<void()> onTap = [] {});
    // The same at alpha 0.5; a new descriptor at every call.
    static std::shared_ptr<PresentationDescriptor> fadedBackground();

    UIKit::UIModalPresentationStyle presentationStyle() const { return presentationStyle_; }
    const MakePresentationController& presentationController() const { return presentationController_; }

private:
    PresentationDescriptor(UIKit::UIModalPresentationStyle style, MakePresentationController make)
        : presentationStyle_(style), presentationController_(std::move(make)) {}

    UIKit::UIModalPresentationStyle presentationStyle_;
    MakePresentationController presentationController_;
};

}  // namespace SiltraKit
