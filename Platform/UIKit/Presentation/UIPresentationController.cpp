/*
 * Provides the default presentation, in which the presented view fills a container view. The
 * container is made with a link back to its presentation controller and reports each layout pass
 * to it, before and after the container's own layout. Subclasses change the result by overriding
 * the frame, the presented view or the hooks.
 */
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"

#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

namespace {

class ContainerView : public UIView {
public:
    static std::shared_ptr<ContainerView> create(CGRect frame, const std::shared_ptr<UIPresentationController>& owner) {
        auto view = finishCreating(new ContainerView(frame));
        view->owner_ = owner;
        return view;
    }
    void layoutSubviews() override {
        // Locked once for the whole pass, so the controller stays alive between the two calls and
        // hears both or neither.
        auto owner = owner_.lock();
        if (owner) owner->containerViewWillLayoutSubviews();
        UIView::layoutSubviews();
        if (owner) owner->containerViewDidLayoutSubviews();
    }

private:
    using UIView::UIView;
    // Weak because the controller owns the container; a strong link would keep both alive for
    // good.
    std::weak_ptr<UIPresentationController> owner_;
};

}  // namespace

std::shared_ptr<UIPresentationController> UIPresentationController::create(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting) {
    return std::shared_ptr<UIPresentationController>(new UIPresentationController(presented, presenting));
}

UIPresentationController::UIPresentationController(const std::shared_ptr<UIViewController>& presented,
                                                   const std::shared_ptr<UIViewController>& presenting)
    : presented_(presented), presenting_(presenting) {}

UIPresentationController::~UIPresentationController() = default;

std::shared_ptr<UIView> UIPresentationController::presentedView() const {
    // Asking for the view loads it if needed; the result is null once the controller is gone.
    auto presented = presentedViewController();
    return presented ? presented->view() : nullptr;
}

CGRect UIPresentationController::frameOfPresentedViewInContainerView() const {
    // Bounds rather than frame, since the presented view is placed inside the container. Zero
    // until a container has been made.
    return container_ ? container_->bounds() : CGRect::zero();
}

void UIPresentationController::viewWillTransition(CGSize,
                                                  const std::shared_ptr<UIViewControllerTransitionCoordinator>&) {}

void UIPresentationController::makeContainerView(CGRect frame) {
    container_ = ContainerView::create(frame, sharedAs<UIPresentationController>());
}

}  // namespace UIKit
