#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioning.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

class UIViewController;

// Manages one presentation: its container view (the window's size), where the presented view goes and
// what else the container shows. The presented controller keeps it until the dismissal ends; it links
// back to both controllers weakly.
class PLATFORM_API UIPresentationController : public Foundation::NSObject {
public:
    static std::shared_ptr<UIPresentationController> create(const std::shared_ptr<UIViewController>& presented,
                                                            const std::shared_ptr<UIViewController>& presenting);
    ~UIPresentationController() override;

    std::shared_ptr<UIViewController> presentedViewController() const { return presented_.lock(); }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    // Set by the presentation when it begins.
    const std::shared_ptr<UIView>& containerView() const { return container_; }
    virtual std::shared_ptr<UIView> presentedView() const;
    // Where the presented view ends: by default the whole container.
    virtual CGRect frameOfPresentedViewInContainerView() const;

    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd(bool) {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd(bool) {}
    // Around each layout pass of the container.
    virtual void containerViewWillLayoutSubviews() {}
    virtual void containerViewDidLayoutSubviews() {}
    // The container is about to take a new size, animated along the coordinator.
    virtual void viewWillTransition(CGSize to, const std::shared_ptr<UIViewControllerTransitionCoordinator>& with);

protected:
    UIPresentationController(const std::shared_ptr<UIViewController>& presented,
                             const std::shared_ptr<UIViewController>& presenting);

private:
    friend class UIViewController;
    // A container whose layout passes the controller hears.
    void makeContainerView(CGRect frame);

    std::weak_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<UIView> container_;
};

}  // namespace UIKit
