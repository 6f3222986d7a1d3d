#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"

namespace SiltraKit {

// Puts a black dimmer at index 0 of the container, fades it with the transition and dismisses on a tap.
class SILTRAKIT_API FadedBackgroundPresentation : public UIKit::UIPresentationController {
public:
    static std::shared_ptr<FadedBackgroundPresentation> create(
        const std::shared_ptr<UIKit::UIViewController>& presentedViewController,
        const std::shared_ptr<UIKit::UIViewController>& presenting);
    ~FadedBackgroundPresentation() override;

    // Made on first use, black at the alpha of that moment.
    const std::shared_ptr<UIKit::UIView>& dimmer();
    UIKit::CGFloat alpha() const { return alpha_; }
    void setAlpha(UIKit::CGFloat alpha) { alpha_ = alpha; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    void containerViewWillLayoutSubviews() override;

private:
    using UIPresentationController::UIPresentationController;
    void dimmerTapped(UIKit::UITapGestureRecognizer& sender);
    // Alongside the presenting controller's transition when there is one, else at once.
    void updateDimmer(UIKit::CGFloat alpha);

    std::shared_ptr<UIKit::UIView> dimmer_;
    UIKit::CGFloat alpha_ = 0.5;
    std::function<void()> onTap_ = [] {};
};

}  // namespace SiltraKit
