/*
 * Manages a controller's lazily loaded view, its traits, its appearance state, its children and
 * its modal presentations. Container subclasses choose which children are visible; appearance
 * changes pass down to those, and swapping a child's view runs through the same transition code as
 * presenting. Presentations are linked at the outermost parent, strongly to the presented
 * controller and weakly back. Presenting and dismissing both set up the links, announce the
 * appearance change, run an animator or the default animation, and finish in a closure that
 * settles or undoes the result.
 */
#include "Platform/UIKit/Presentation/UIViewController.hpp"

#include <algorithm>
#include <utility>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UINavigationController.hpp"
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"
#include "Platform/UIKit/Views/AppearanceTransition.hpp"

namespace UIKit {

namespace {

bool contains(const std::vector<std::shared_ptr<UIViewController>>& controllers, const UIViewController* controller) {
    return std::any_of(controllers.begin(), controllers.end(),
                       [&](const auto& candidate) { return candidate.get() == controller; });
}

// Only these styles take the presenter's view off screen; the others show the presented view over it.
bool hidesPresenter(UIModalPresentationStyle style) {
    return style == UIModalPresentationStyle::fullScreen || style == UIModalPresentationStyle::currentContext;
}

}  // namespace

std::shared_ptr<UIViewController> UIViewController::create() {
    return std::shared_ptr<UIViewController>(new UIViewController());
}

UIViewController::~UIViewController() = default;

// Events go on to the view's superview, or to the parent controller when the view is not loaded or
// has no superview.
std::shared_ptr<UIResponder> UIViewController::next() const {
    if (view_) {
        if (auto superview = view_->superview()) return superview;
    }
    return parent();
}

std::shared_ptr<UIView> UIViewController::view() {
    if (!view_) {
        loadView();
        if (!view_) Base::fatalError("loadView() must set the view controller's view");
        // The view is set by now, so viewDidLoad can call view() without loading it again.
        viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(const std::shared_ptr<UIView>& view) {
    checkMainThread();
    auto old = std::exchange(view_, view);
    if (old) {
        // Each view's link is changed before its traits are updated, so the update runs with the
        // new relation in place.
        old->viewController_.reset();
        old->updateTraits();
    }
    if (view_) {
        view_->viewController_ = weakAs<UIViewController>();
        view_->updateTraits();
    }
}

UITraitCollection UIViewController::inheritedTraits() const {
    if (view_) {
        // A loaded view takes its traits from where it sits among the views, even if that is not
        // below the parent's view. The parent is asked only while there is no view.
        auto superview = view_->superview();
        return superview ? superview->traitsBelow(superview->traitCollection()) : UIView::rootTraits();
    }
    auto parent = this->parent();
    return parent ? parent->traitCollection() : UIView::rootTraits();
}

UITraitCollection UIViewController::traitCollection() const {
    // Worked out afresh on each call; traits_ holds what was last reported and serves to detect
    // changes.
    return inheritedTraits().overriding(overrideUserInterfaceStyle_);
}

void UIViewController::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
    checkMainThread();
    overrideUserInterfaceStyle_ = style;
    if (view_) {
        // With a view the update starts there; without one only this controller's own traits are
        // refreshed.
        view_->updateTraits();
    } else {
        updateTraits(inheritedTraits());
    }
}

void UIViewController::traitCollectionDidChange(const UITraitCollection&) {}

UITraitCollection UIViewController::updateTraits(const UITraitCollection& inherited) {
    auto traits = inherited.overriding(overrideUserInterfaceStyle_);
    if (traits != traits_) {
        // Replaced before the callback, so a nested update with the same traits finds no
        // difference and stops.
        auto previous = std::exchange(traits_, traits);
        traits.performAsCurrent([&] { traitCollectionDidChange(previous); });
    }
    return traits;
}

void UIViewController::loadView() {
    // As large as the screen, as the platform makes it, so a view laid out as it loads has room.
    setView(UIView::create(UIScreen::main()->bounds()));
}

void UIViewController::viewDidLoad() {}

void UIViewController::viewWillAppear(bool) {}
void UIViewController::viewDidAppear(bool) {}
void UIViewController::viewWillDisappear(bool) {}
void UIViewController::viewDidDisappear(bool) {}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    bool visible = isOnScreen();
    // A controller that is still appearing counts as on screen. A repeated begin is therefore
    // ignored, while a reversal goes through: appearing turns into disappearing, and the next end
    // reports only the disappearance.
    if (isAppearing == visible) return;
    appearState_ = isAppearing ? AppearState::appearing : AppearState::disappearing;
    // Kept for endAppearanceTransition, which is not told whether the change was animated.
    appearanceAnimated_ = animated;
    if (isAppearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (const auto& child : visibleChildren()) child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    if (appearState_ == AppearState::appearing) {
        // The settled state is stored before the callback, so a transition begun inside the
        // callback starts from it.
        appearState_ = AppearState::appeared;
        viewDidAppear(appearanceAnimated_);
    } else if (appearState_ == AppearState::disappearing) {
        appearState_ = AppearState::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        // An end without a matching begin changes nothing and is not passed on to the children.
        return;
    }
    for (const auto& child : visibleChildren()) child->endAppearanceTransition();
}

bool UIViewController::isOnScreen() const {
    return appearState_ == AppearState::appearing || appearState_ == AppearState::appeared;
}

bool UIViewController::isInShownWindow() const {
    // Asks the window instead of the appearance state, because a presenter hidden by a full-screen
    // presentation counts as disappeared while its window is still shown.
    auto window = view_ ? view_->window() : nullptr;
    return window && !window->isHidden();
}

std::shared_ptr<UIViewController> UIViewController::outermostParent() {
    auto controller = sharedAs<UIViewController>();
    while (auto parent = controller->parent()) controller = parent;
    return controller;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& viewController, bool animated,
                               std::function<void()> completion) {
    checkMainThread();
    // A child of a navigation controller thus presents from that controller, or from whatever
    // contains it in turn.
    auto context = outermostParent();
    // Either would leave a controller with two owners, or owning itself through the presentation chain.
    if (viewController->parent()) {
        Base::fatalError("Application tried to present modally a view controller that has a parent view controller");
    }
    if (viewController == context || viewController->presented_ || viewController->presenting_.lock()) {
        Base::fatalError("Application tried to present modally an active controller");
    }
    if (context->presented_) return;  // one presentation per context; the platform ignores a second one

    context->presented_ = viewController;
    // The link back is weak, so presenter and presented controller do not keep each other alive.
    viewController->presenting_ = context;
    viewController->view();  // loaded before it hears of appearing
    auto presentation = makePresentationController(viewController, context);
    viewController->presentationController_ = presentation;
    auto window = context->view_ ? context->view_->window() : nullptr;
    // Without a window the container takes the screen's size and is added nowhere, but the rest of
    // the presentation still runs.
    presentation->makeContainerView(window ? window->bounds() : UIScreen::main()->bounds());
    auto container = presentation->containerView();
    if (window) window->addSubview(container);

    AppearanceTransition transition;
    // If the presenter is off screen the transition stays empty, so neither controller gets
    // appearance calls.
    if (context->isOnScreen()) {
        viewController->hidesPresenter_ = hidesPresenter(viewController->modalPresentationStyle_);
        if (viewController->hidesPresenter_) transition.leaving.push_back(context);
        transition.arriving.push_back(viewController);
    }
    transition.begin(animated);
    auto delegate = viewController->transitioningDelegate();
    auto animator =
        delegate ? delegate->animationControllerForPresented(viewController, context, sharedAs<UIViewController>())
                 : nullptr;
    // The closure below needs the coordinator, which needs the context, which needs the closure.
    // This shared box breaks the circle: the closure copies the pointer to it, and the box is
    // filled once the context exists.
    auto coordinator = std::make_shared<std::shared_ptr<UIViewControllerTransitionCoordinator>>();
    // Runs when the context completes. Its copies keep the controllers, the presentation and the
    // container alive until then.
    auto ended = [=, completion = std::move(completion)](bool completed) {
        (*coordinator)->finish();
        presentation->presentationTransitionDidEnd(completed);
        context->setTransitionCoordinator(nullptr, *viewController);
        // A presentation that was given up is unlinked only if it is still the one the presenter
        // holds.
        if (!completed && context->presented_ == viewController) {
            context->presented_.reset();
            viewController->presenting_.reset();
            viewController->presentationController_.reset();
            container->removeFromSuperview();
        } else {
            // Laid out at once, so the presentation's layout hooks run again after it has heard
            // that the transition ended.
            container->setNeedsLayout();
            container->layoutIfNeeded();
        }
        transition.end();
        // Comes last, after the appearance transition has ended, and also runs when the
        // presentation was given up.
        if (completion) completion();
    };
    auto transitionContext = UIViewControllerContextTransitioning::create(
        container, context, viewController, animated, presentation->frameOfPresentedViewInContainerView(), ended);
    *coordinator = UIViewControllerTransitionCoordinator::create(transitionContext);
    // Set before the hook below, so the hook can find the coordinator on either controller and add
    // animations before they are run.
    context->setTransitionCoordinator(*coordinator, *viewController);
    presentation->presentationTransitionWillBegin();
    (*coordinator)->runAnimations();
    runTransition(animator, transitionContext, true);
}

std::shared_ptr<UIPresentationController> UIViewController::makePresentationController(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting) {
    auto delegate = presented->transitioningDelegate();
    // The delegate is asked only for the custom style; if it returns null, the default
    // presentation is used.
    if (delegate && presented->modalPresentationStyle_ == UIModalPresentationStyle::custom) {
        if (auto custom = delegate->presentationController(presented, presenting, sharedAs<UIViewController>())) {
            return custom;
        }
    }
    return UIPresentationController::create(presented, presenting);
}

void UIViewController::setTransitionCoordinator(
    const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator, UIViewController& other) {
    // Both sides of a presentation share one coordinator; passing null clears it on both.
    transitionCoordinator_ = coordinator;
    other.transitionCoordinator_ = coordinator;
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator() const {
    // A child without a coordinator of its own finds the one its nearest ancestor is using.
    if (transitionCoordinator_) return transitionCoordinator_;
    auto parent = this->parent();
    return parent ? parent->transitionCoordinator() : nullptr;
}

void UIViewController::runTransition(const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                                     const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                                     bool placeArrivingView) {
    // An animator takes over everything that follows, including placing the arriving view and
    // completing the context.
    if (animator) return animator->animateTransition(context);
    if (placeArrivingView && context->containerView()) {
        auto to = context->viewController(UIViewControllerContextTransitioning::Key::to);
        auto view = to->view();
        view->setFrame(context->finalFrame(to));
        context->containerView()->addSubview(view);
    }
    // Completes before returning, so an unanimated presentation without an animator has run its
    // completion by the time present returns.
    if (!context->isAnimated()) return context->completeTransition(true);
    UIView::animate(transitionDuration(), {},
                    [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    // Presentations are linked at the outermost parent, so a child finds them by asking upwards.
    if (presented_) return presented_;
    auto parent = this->parent();
    return parent ? parent->presentedViewController() : nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    if (auto presenting = presenting_.lock()) return presenting;
    auto parent = this->parent();
    return parent ? parent->presentingViewController() : nullptr;
}

std::shared_ptr<UIViewController> UIViewController::presentationOwner() {
    for (auto controller = sharedAs<UIViewController>(); controller; controller = controller->parent()) {
        // If A presents B and B presents C, asking B gives B, which dismisses C. Asking C finds
        // nothing presented on it and gives its presenter B, with the same result. Asking A
        // dismisses both.
        if (controller->presented_) return controller;
    }
    return presentingViewController();
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    checkMainThread();
    // With nothing presented there is no owner; nothing happens and the completion is not called.
    if (auto owner = presentationOwner()) owner->dismissPresented(animated, std::move(completion));
}

void UIViewController::dismissPresented(bool animated, std::function<void()> completion) {
    AppearanceTransition transition;
    // What links the chain, so that a dismissal the user gives up can restore it.
    struct Link {
        std::shared_ptr<UIViewController> controller, presented, presenting;
        std::shared_ptr<UIPresentationController> presentation;
        bool hidesPresenter;
    };
    std::vector<Link> dismissed;
    for (auto controller = presented_; controller; controller = controller->presented_) {
        // Topmost first: if A presented B and B presented C, dismissing from A makes this C, B,
        // while the list of links below runs B, C.
        transition.leaving.insert(transition.leaving.begin(), controller);
        dismissed.push_back({controller, controller->presented_, controller->presenting_.lock(),
                             controller->presentationController_, controller->hidesPresenter_});
    }
    // A presenter that has left its window meanwhile stays off screen.
    if (presented_->hidesPresenter_ && isInShownWindow()) transition.arriving.push_back(sharedAs<UIViewController>());
    // The controller presented directly by this one supplies the container and the animator for
    // the whole chain.
    auto leaving = presented_;
    auto presentation = leaving->presentationController_;
    auto delegate = leaving->transitioningDelegate();
    auto animator = delegate ? delegate->animationControllerForDismissed(leaving) : nullptr;
    // The links are cut before the appearance calls begin, so a callback already sees the chain as
    // gone and can present anew. The saved links keep the controllers alive meanwhile.
    for (const auto& controller : transition.leaving) {
        controller->presented_.reset();
        controller->presenting_.reset();
        controller->hidesPresenter_ = false;
    }
    presented_.reset();
    transition.begin(animated);
    auto self = sharedAs<UIViewController>();
    auto coordinator = std::make_shared<std::shared_ptr<UIViewControllerTransitionCoordinator>>();
    auto ended = [=, completion = std::move(completion)](bool completed) {
        (*coordinator)->finish();
        presentation->dismissalTransitionDidEnd(completed);
        self->setTransitionCoordinator(nullptr, *leaving);
        // The chain is restored only if nothing else was presented here meanwhile and the leaving
        // controller still has the same presentation.
        if (!completed && !self->presented_ && leaving->presentationController_ == presentation) {
            // Given up (an interactive dismissal the user let go of): everything stays presented and on
            // screen, and what was to appear goes again.
            self->presented_ = leaving;
            // Puts back the links as saved, including which presenters were hidden.
            for (const auto& link : dismissed) {
                link.controller->presented_ = link.presented;
                link.controller->presenting_ = link.presenting;
                link.controller->hidesPresenter_ = link.hidesPresenter;
            }
            AppearanceTransition back{.leaving = transition.arriving, .arriving = transition.leaving};
            // Begins and ends at once with the roles swapped: controllers that were disappearing
            // appear again, and a presenter that was appearing disappears.
            back.begin(animated);
            back.end();
            // The original transition is not ended and the completion is not called, since nothing
            // was dismissed.
            return;
        }
        for (const auto& link : dismissed) {
            // Presented again meanwhile, it keeps its view where it is.
            const auto& controller = link.controller;
            // A different presentation controller shows that it was presented again while this
            // dismissal ran.
            if (controller->presentationController_ != link.presentation) continue;
            if (controller->view_) controller->view_->removeFromSuperview();
            if (link.presentation->containerView()) link.presentation->containerView()->removeFromSuperview();
            controller->presentationController_.reset();
        }
        // Ended after the views are removed, so viewDidDisappear finds them gone from their
        // containers.
        transition.end();
        if (completion) completion();
    };
    auto context = UIViewControllerContextTransitioning::create(presentation->containerView(), leaving, self, animated,
                                                                std::nullopt, ended);
    *coordinator = UIViewControllerTransitionCoordinator::create(context);
    setTransitionCoordinator(*coordinator, *leaving);
    presentation->dismissalTransitionWillBegin();
    (*coordinator)->runAnimations();
    // The presenter's view was never taken out of its place, so there is no arriving view to put
    // into the container.
    runTransition(animator, context, false);
}

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    checkMainThread();
    // The walk starts at this controller, so it catches adding itself as well as adding an
    // ancestor.
    for (auto ancestor = sharedAs<UIViewController>(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child) Base::fatalError("A view controller can't be a child of itself or of its own children");
    }
    if (child->parent().get() == this) return;
    // Leaving the former parent comes first, so a child is never listed under both.
    child->removeFromParent();
    child->willMove(sharedAs<UIViewController>());
    children_.push_back(child);
    // Only willMove has been sent so far; didMove is left to the caller, and setChildren sends it
    // once its list is final.
    child->parent_ = weakAs<UIViewController>();
}

void UIViewController::removeFromParent() {
    checkMainThread();
    auto parent = this->parent();
    if (!parent) return;
    auto self = sharedAs<UIViewController>();  // the parent may hold the last reference
    std::erase(parent->children_, self);
    parent_.reset();
    // Sent after the link is cleared, so parent() is already null inside the callback. The
    // matching willMove is up to the caller.
    didMove(nullptr);
}

void UIViewController::willMove(const std::shared_ptr<UIViewController>&) {}

void UIViewController::didMove(const std::shared_ptr<UIViewController>&) {}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    // Starts at the parent, so a navigation controller does not return itself.
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(ancestor)) return navigation;
    }
    return nullptr;
}

std::vector<std::shared_ptr<UIViewController>> UIViewController::visibleChildren() const {
    // Every child by default; containers that show one at a time override this.
    return children_;
}

void UIViewController::setChildren(const std::vector<std::shared_ptr<UIViewController>>& controllers) {
    checkMainThread();
    // Loops over a copy, because removeFromParent erases from the list.
    for (const auto& child : std::vector(children_)) {
        if (contains(controllers, child.get())) continue;
        child->willMove(nullptr);
        child->removeFromParent();
    }
    std::vector<std::shared_ptr<UIViewController>> added;
    for (const auto& controller : controllers) {
        // A child that stays gets no move callbacks.
        if (controller->parent().get() == this) continue;
        addChild(controller);
        added.push_back(controller);
    }
    // Adding only appends, so the requested order is set here: from A, B to B, C, A the list is
    // first A, B, C and becomes B, C, A.
    children_ = controllers;
    // Sent last, so each newcomer's callback sees the complete list in its final order.
    for (const auto& controller : added) controller->didMove(sharedAs<UIViewController>());
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> UIViewController::childTransitionAnimator(
    const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&) {
    return nullptr;
}

void UIViewController::replaceChildView(const std::shared_ptr<UIViewController>& from,
                                        const std::shared_ptr<UIViewController>& to, bool animated) {
    // Off screen the views are still swapped, but the empty transition sends no appearance calls.
    auto transition = isOnScreen() ? AppearanceTransition::between(from, to) : AppearanceTransition{};
    auto removeLeaving = [self = sharedAs<UIViewController>(), from] {
        // Unless it came back meanwhile, the leaving child's view goes.
        if (!from || !from->view_ || contains(self->visibleChildren(), from.get())) return;
        // Skipped if the view has been moved elsewhere meanwhile, so it is not pulled out of its
        // new place.
        if (self->view_ && from->view_->superview() == self->view_) from->view_->removeFromSuperview();
    };
    // An animator is requested only with a loaded view and a controller on each side, so adding a
    // first child or removing the last one goes without.
    auto animator = view_ && from && to ? childTransitionAnimator(from, to) : nullptr;
    if (!animator) {
        // Without a loaded view nothing is placed; showVisibleChildViews does it when the view
        // loads.
        if (view_ && to) embed(*to);
        return transition.run(animated, removeLeaving);
    }
    // The animator places the arriving view in this controller's view, which is the container.
    transition.begin(animated);
    auto context = UIViewControllerContextTransitioning::create(view_, from, to, animated, view_->bounds(),
                                                                [transition, removeLeaving](bool) {
                                                                    // Removal comes before the end of the transition, so
                                                                    // the leaving child's viewDidDisappear finds its
                                                                    // view already gone.
                                                                    removeLeaving();
                                                                    transition.end();
                                                                });
    runTransition(animator, context, true);
}

void UIViewController::showVisibleChildViews() {
    for (const auto& child : visibleChildren()) embed(*child);
}

void UIViewController::embed(UIViewController& child) {
    auto view = child.view();
    // Fills this controller's view, which must be loaded by now: replaceChildView checks that
    // first, and the containers' loadView sets it before placing children.
    view->setFrame(view_->bounds());
    view_->addSubview(view);
}

}  // namespace UIKit
