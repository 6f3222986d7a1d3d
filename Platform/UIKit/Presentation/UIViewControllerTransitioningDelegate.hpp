#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"

namespace UIKit {

class UIPresentationController;
class UIViewController;
class UIViewControllerAnimatedTransitioning;

// Supplies the presentation controller (for the custom style) and the animators of a presented
// controller; every answer is optional, and none means the platform's own.
class PLATFORM_API UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;
    virtual std::shared_ptr<UIPresentationController> presentationController(
        const std::shared_ptr<UIViewController>& forPresented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source);
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source);
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>& dismissed);
};

}  // namespace UIKit
