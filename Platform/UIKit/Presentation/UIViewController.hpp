#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Application/UIResponder.hpp"
#include "Platform/UIKit/Presentation/UIModalPresentationStyle.hpp"
#include "Platform/UIKit/Presentation/UIModalTransitionStyle.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioning.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioningDelegate.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

class UINavigationController;
class UIPresentationController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerContextTransitioning;
class UIViewControllerTransitionCoordinator;

// Owns one view, made on first use, and takes part in presentation and containment. A presented
// controller is owned by the one that presents it; children are owned by their parent; the links back
// are weak.
class PLATFORM_API UIViewController : public UIResponder {
public:
    // Length of the built-in animated presentations, dismissals and navigation transitions.
    static constexpr double transitionDuration() { return 0.35; }

    static std::shared_ptr<UIViewController> create();
    ~UIViewController() override;

    std::shared_ptr<UIResponder> next() const override;

    // Loads the view on first use: loadView(), then viewDidLoad().
    std::shared_ptr<UIView> view();
    void setView(const std::shared_ptr<UIView>& view);
    bool isViewLoaded() const { return view_ != nullptr; }
    const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
    virtual void loadView();
    virtual void viewDidLoad();

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { setOnMainThread(title_, std::move(title)); }

    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    // Each controller hears every step once: a repeated begin or an end without a begin changes nothing.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // Presenting from a child presents from its outermost parent, which then owns the presentation.
    void present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                 std::function<void()> completion = {});
    // Dismisses what this controller (or its parent) presents, else this controller from its presenter.
    void dismiss(bool animated, std::function<void()> completion = {});
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const;
    // The controller of the presentation that shows this controller, while it is presented.
    const std::shared_ptr<UIPresentationController>& presentationController() const { return presentationController_; }
    // The transition this controller (or a parent) takes part in, while it runs.
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { setOnMainThread(modalPresentationStyle_, style); }
    UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { setOnMainThread(modalTransitionStyle_, style); }
    std::shared_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<UIViewControllerTransitioningDelegate>& delegate) {
        setOnMainThread(transitioningDelegate_, delegate);
    }

    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    // Calls the child's willMove(toParent: this); the caller calls didMove once the child is in place.
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Calls didMove(toParent: nullptr); the caller calls willMove(nullptr) before.
    void removeFromParent();
    virtual void willMove(const std::shared_ptr<UIViewController>& toParent);
    virtual void didMove(const std::shared_ptr<UIViewController>& toParent);
    // The nearest navigation controller among the parents.
    std::shared_ptr<UINavigationController> navigationController() const;

    // Traits: those its view inherits (or, before the view is loaded, the parent's), in the appearance
    // this controller overrides, if any; its view and the views below it read them.
    UITraitCollection traitCollection() const;
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideUserInterfaceStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);
    // Called once for each change of the traits, before the view hears of it; the new traits are current.
    virtual void traitCollectionDidChange(const UITraitCollection& previousTraitCollection);

protected:
    UIViewController() = default;

    // The children whose views show while this controller's does: all of them, unless a container
    // shows only some.
    virtual std::vector<std::shared_ptr<UIViewController>> visibleChildren() const;
    // Makes `controllers` the children in that order, with the containment callbacks for those that
    // come and go.
    void setChildren(const std::vector<std::shared_ptr<UIViewController>>& controllers);
    // Puts the view of `to` in place of the view of `from` inside this controller's view, with their
    // appearance callbacks while this controller is on screen. Either may be absent.
    void replaceChildView(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to,
                          bool animated);
    // Adds the views of the visible children to a view just loaded.
    void showVisibleChildViews();
    // The animator a container uses to change its shown child, if any (none: no animation of its own).
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> childTransitionAnimator(
        const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to);
    // Runs the animator, or the platform's own transition: the arriving view at its final frame (when
    // `placeArrivingView`), ending after the standard length when animated.
    static void runTransition(const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                              const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                              bool placeArrivingView);

private:
    friend class UIView;
    enum class AppearState { disappeared, appearing, appeared, disappearing };

    // What comes from above: the view's superview, else (for a view at the top of its tree) the device's;
    // before the view is loaded, the parent's.
    UITraitCollection inheritedTraits() const;
    // Tells this controller when its traits, from `inherited`, differ from what it was last told; gives them.
    UITraitCollection updateTraits(const UITraitCollection& inherited);

    bool isOnScreen() const;
    bool isInShownWindow() const;
    std::shared_ptr<UIViewController> outermostParent();
    std::shared_ptr<UIViewController> presentationOwner();
    void dismissPresented(bool animated, std::function<void()> completion);
    void embed(UIViewController& child);
    std::shared_ptr<UIPresentationController> makePresentationController(
        const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting);
    void setTransitionCoordinator(const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator,
                                  UIViewController& other);

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    AppearState appearState_ = AppearState::disappeared;
    bool appearanceAnimated_ = false;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    bool hidesPresenter_ = false;  // whether this presented controller took its presenter off screen
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::automatic;
    UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyle::coverVertical;
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate_;
    std::shared_ptr<UIPresentationController> presentationController_;
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::weak_ptr<UIViewController> parent_;
    UIUserInterfaceStyle overrideUserInterfaceStyle_ = UIUserInterfaceStyle::unspecified;
    UITraitCollection traits_ = UIView::rootTraits();  // as last told to the controller
};

}  // namespace UIKit
