/*
 * Declares one object that answers for modal, navigation and tab transitions, and the two
 * functions that put it to use. A descriptor comes from create, directly or through a preset, and
 * its animators and presentation are not replaced afterwards. Callers hand it to present or
 * pushViewController, which install it as the delegate before starting the transition. The object
 * records nothing about a running transition; its answers depend on its three pointers and the
 * arguments of the call.
 */
#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Presentation/UINavigationController.hpp"
#include "Platform/UIKit/Presentation/UITabBarController.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioningDelegate.hpp"
#include "SiltraKit/Sources/Siltra/Transitions/AnimatorDescriptor.hpp"
#include "SiltraKit/Sources/Siltra/Transitions/PresentationDescriptor.hpp"

namespace SiltraKit {

// Everything a custom transition needs, as one delegate: the animator in (presenting, pushing, switching
// tabs), the animator out (dismissing, popping) and how a presentation is made (none: full screen).
class SILTRAKIT_API UITransitionDescriptor : public Foundation::NSObject,
                                             public UIKit::UIViewControllerTransitioningDelegate,
                                             public UIKit::UINavigationControllerDelegate,
                                             public UIKit::UITabBarControllerDelegate {
public:
    // Each argument may be null: without an animator UIKit uses its own transition, and without a
    // presentation it uses its own presentation controller. The descriptor shares ownership of
    // whatever pointers the caller keeps.
    static std::shared_ptr<UITransitionDescriptor> create(std::shared_ptr<AnimatorDescriptor> to,
                                                          std::shared_ptr<AnimatorDescriptor> from,
                                                          std::shared_ptr<PresentationDescriptor> presentation);
    ~UITransitionDescriptor() override;

    // New descriptors at every call.
    static std::shared_ptr<UITransitionDescriptor> fade();
    // The animators here are real objects rather than null, which would bring back UIKit's
    // standard animation.
    static std::shared_ptr<UITransitionDescriptor> none();
    // Slides in from the left to fill the fraction, over a faded background.
    static std::shared_ptr<UITransitionDescriptor> hamburger(Percent displayPercentage);
    // The general form of hamburger, which passes Edge::left. Only the way in uses
    // displayPercentage; the way out needs the edge alone.
    static std::shared_ptr<UITransitionDescriptor> slide(Percent displayPercentage, Edge edge);

    // Read by present and set on the controller. UIKit asks for a presentation controller of one's
    // own when the style is custom, as it is for slide and hamburger; fade and none carry no
    // presentation.
    UIKit::UIModalPresentationStyle presentationStyle() const;
    const std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning>& to() const { return to_; }
    const std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning>& from() const { return from_; }

    // Runs the presentation's factory at each call and caches nothing. The source matters only
    // when presenting is null.
    std::shared_ptr<UIKit::UIPresentationController> presentationController(
        const std::shared_ptr<UIKit::UIViewController>& forPresented,
        const std::shared_ptr<UIKit::UIViewController>& presenting,
        const std::shared_ptr<UIKit::UIViewController>& source) override;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIKit::UIViewController>& presented,
        const std::shared_ptr<UIKit::UIViewController>& presenting,
        const std::shared_ptr<UIKit::UIViewController>& source) override;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIKit::UIViewController>& dismissed) override;
    // The choice rests on the operation alone: push gives to_, pop gives from_ and none gives
    // null. The two controllers are ignored.
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animationControllerFor(
        UIKit::UINavigationController& navigationController, Operation operation,
        const std::shared_ptr<UIKit::UIViewController>& from,
        const std::shared_ptr<UIKit::UIViewController>& to) override;
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> animationControllerForTransitionFrom(
        UIKit::UITabBarController& tabBarController, const std::shared_ptr<UIKit::UIViewController>& from,
        const std::shared_ptr<UIKit::UIViewController>& to) override;

private:
    // Private, so that instances come from create already owned by a shared_ptr, the form in which
    // present and pushViewController take them.
    UITransitionDescriptor() = default;

    // Held as the interface type that the overrides return, so to() and from() can hand out
    // references without a conversion. Either may be null.
    std::shared_ptr<UIKit::UIViewControllerAnimatedTransitioning> to_, from_;
    // May be null, so presentationStyle and presentationController both test it before use.
    std::shared_ptr<PresentationDescriptor> presentation_;
};

// Presents with the descriptor, which the presented controller then keeps.
SILTRAKIT_API void present(UIKit::UIViewController& presenter,
                           const std::shared_ptr<UIKit::UIViewController>& controller,
                           const std::shared_ptr<UITransitionDescriptor>& using_, bool animated,
                           std::function<void()> completion);
// Pushes with the descriptor, which becomes (and stays) the navigation controller's delegate, kept by it.
SILTRAKIT_API void pushViewController(UIKit::UINavigationController& navigationController,
                                      const std::shared_ptr<UIKit::UIViewController>& controller,
                                      const std::shared_ptr<UITransitionDescriptor>& using_, bool animated);

}  // namespace SiltraKit
