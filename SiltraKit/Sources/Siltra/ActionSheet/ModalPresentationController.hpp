#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"

namespace SiltraKit {

// The bottom sheet's presentation: the presented view as a full-width slice at the bottom of the
// container, as high as its compressed fitting height, over a 40 % black dimmer that dismisses on a tap.
class SILTRAKIT_API ModalPresentationController : public UIKit::UIPresentationController {
public:
    static std::shared_ptr<ModalPresentationController> create(
        const std::shared_ptr<UIKit::UIViewController>& presentedViewController,
        const std::shared_ptr<UIKit::UIViewController>& presenting);
    ~ModalPresentationController() override;

    UIKit::CGRect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    // A dismissal given up leaves the sheet presented: the dimming comes back.
    void dismissalTransitionDidEnd(bool completed) override;
    void viewWillTransition(UIKit::CGSize to,
                            const std::shared_ptr<UIKit::UIViewControllerTransitionCoordinator>& with) override;

    // Made when the first presentation transition begins.
    const std::shared_ptr<UIKit::UIView>& dimmingView() const { return dimmingView_; }

private:
    using UIPresentationController::UIPresentationController;
    void cancel();

    std::shared_ptr<UIKit::UIView> dimmingView_;
};

}  // namespace SiltraKit
