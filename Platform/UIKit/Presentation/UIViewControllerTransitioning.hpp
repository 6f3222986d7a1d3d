#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

class UIView;
class UIViewController;

// What an animator is handed for one transition: the container, the two controllers and their views,
// and the call that ends the transition.
class PLATFORM_API UIViewControllerContextTransitioning : public Foundation::NSObject {
public:
    enum class Key { from, to };

    // `toFinalFrame` is where the arriving controller's view ends (none: the container's bounds);
    // `onComplete` runs once, when an animator reports the end.
    static std::shared_ptr<UIViewControllerContextTransitioning> create(
        std::shared_ptr<UIView> containerView, std::shared_ptr<UIViewController> from,
        std::shared_ptr<UIViewController> to, bool animated, std::optional<CoreGraphics::CGRect> toFinalFrame = {},
        std::function<void(bool didComplete)> onComplete = {});
    ~UIViewControllerContextTransitioning() override;

    const std::shared_ptr<UIView>& containerView() const { return container_; }
    std::shared_ptr<UIViewController> viewController(Key forKey) const { return forKey == Key::from ? from_ : to_; }
    std::shared_ptr<UIView> view(Key forKey) const;
    bool isAnimated() const { return animated_; }
    bool transitionWasCancelled() const { return cancelled_; }
    // An interactive transition the user gave up; tests set it.
    void setTransitionWasCancelled(bool cancelled) { cancelled_ = cancelled; }
    // The arriving controller's final frame; the leaving one ends nowhere (a zero rectangle).
    CoreGraphics::CGRect finalFrame(const std::shared_ptr<UIViewController>& for_) const;
    void completeTransition(bool didComplete);
    // What the animator reported, once it has.
    std::optional<bool> completion() const { return completed_; }

private:
    UIViewControllerContextTransitioning() = default;

    std::shared_ptr<UIView> container_;
    std::shared_ptr<UIViewController> from_, to_;
    bool animated_ = false;
    bool cancelled_ = false;
    std::optional<CoreGraphics::CGRect> toFinalFrame_;
    std::function<void(bool)> onComplete_;
    std::optional<bool> completed_;
};

// Lets others animate along with a transition and hear its end. Animations given before the transition
// starts run when it starts; later ones run at once.
class PLATFORM_API UIViewControllerTransitionCoordinator : public Foundation::NSObject {
public:
    using Step = std::function<void(UIViewControllerContextTransitioning& context)>;

    static std::shared_ptr<UIViewControllerTransitionCoordinator> create(
        std::shared_ptr<UIViewControllerContextTransitioning> context);
    ~UIViewControllerTransitionCoordinator() override;

    bool animate(Step alongsideTransition, Step completion = {});
    const std::shared_ptr<UIViewControllerContextTransitioning>& context() const { return context_; }

    // Run by whoever drives the transition: the animations, then at its end the completions.
    void runAnimations();
    void finish();

private:
    UIViewControllerTransitionCoordinator() = default;

    std::shared_ptr<UIViewControllerContextTransitioning> context_;
    std::vector<Step> animations_, completions_;
    bool started_ = false;
};

// An animator of a transition. It must end every transition it is given with completeTransition.
class PLATFORM_API UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;
    virtual double transitionDuration(const UIViewControllerContextTransitioning* using_) = 0;
    virtual void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& using_) = 0;
};

}  // namespace UIKit
