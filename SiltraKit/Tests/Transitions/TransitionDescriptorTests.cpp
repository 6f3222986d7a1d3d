/*
 * Checks view controller transitions from the single animator up to whole presentations, pushes
 * and tab switches. Stage runs an animator alone on a bare container, while Screen puts
 * controllers in a real window so that the platform asks the descriptor for its parts. In the
 * animated cases a manual clock stands in for time: views hold their end values as soon as the
 * animation starts, but the completion waits until the clock is advanced. That is why frames are
 * read before the clock moves, and completions and removed views after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/Transitions/Implementations/FadedBackgroundPresentation.hpp"
#include "SiltraKit/Sources/Siltra/Transitions/UITransitionDescriptor.hpp"

namespace {

using namespace SiltraKit;
using UIKit::CGRect;
using UIKit::UIViewController;
using UIKit::UIViewControllerContextTransitioning;

// Both views start out filling the 400 by 800 container, but the constructor adds neither of them
// to it. A test that finds a view inside the container thus sees the work of the transition.
struct Stage {
    std::shared_ptr<UIKit::UIView> container = UIKit::UIView::create({0, 0, 400, 800});
    std::shared_ptr<UIViewController> from = UIViewController::create(), to = UIViewController::create();
    Stage() {
        from->view()->setFrame(container->bounds());
        to->view()->setFrame(container->bounds());
    }
    std::shared_ptr<UIViewControllerContextTransitioning> context(bool animated = true) {
        return UIViewControllerContextTransitioning::create(container, from, to, animated);
    }
};

TEST(AnimatorDescriptor, SlidesEndWhereTheEdgeSays) {
    struct Case {
        Edge edge;
        std::optional<double> in;  // none: out
        CGRect end;
    };
    // A slide in takes the given fraction of the container along its edge's axis and rests against
    // that edge: right at 0.25 is 400 * 0.25 = 100 wide and starts at 400 - 100 = 300. A slide out
    // keeps the size and shifts the view by the container's full width or height, so left ends at
    // x = -400.
    std::vector<Case> cases{
        {Edge::left, 1, {0, 0, 400, 800}},
        {Edge::left, 0.75, {0, 0, 300, 800}},
        {Edge::right, 0.25, {300, 0, 100, 800}},
        {Edge::top, 0.5, {0, 0, 400, 400}},
        {Edge::bottom, 0.5, {0, 400, 400, 400}},
        {Edge::left, std::nullopt, {-400, 0, 400, 800}},
        {Edge::right, std::nullopt, {400, 0, 400, 800}},
        {Edge::top, std::nullopt, {0, -800, 400, 800}},
        {Edge::bottom, std::nullopt, {0, 800, 400, 800}},
    };
    for (const auto& c : cases) {
        Dispatch::ManualClock clock;
        Stage stage;
        auto direction = c.in ? AnimatorDescriptor::Direction::in(*c.in) : AnimatorDescriptor::Direction::out();
        auto animator = AnimatorDescriptor::slide(direction, c.edge);
        auto context = stage.context();
        animator->animateTransition(context);
        // Sliding in moves the arriving controller's view, sliding out the leaving one's.
        auto moved = c.in ? stage.to : stage.from;
        EXPECT_EQ(moved->view()->frame(), c.end) << static_cast<int>(c.edge) << " " << c.in.value_or(-1);
        EXPECT_EQ(moved->view()->superview(), stage.container);
        EXPECT_EQ(moved->view()->alpha(), 1);
        // The frame is already final here, yet nothing has been reported to the context; that
        // takes the full 0.3 seconds.
        EXPECT_FALSE(context->completion());
        clock.advance(0.3);
        EXPECT_EQ(context->completion(), true);
    }
}

TEST(AnimatorDescriptor, DurationsFollowTheContext) {
    Stage stage;
    auto notAnimated = stage.context(false);
    // Without a context the animator gives its normal duration; only a context that says it is not
    // animated brings it down to 0.
    EXPECT_EQ(AnimatorDescriptor::fade()->transitionDuration(nullptr), 0.3);
    EXPECT_EQ(AnimatorDescriptor::slide(AnimatorDescriptor::Direction::out(), Edge::top)
                  ->transitionDuration(stage.context().get()),
              0.3);
    EXPECT_EQ(AnimatorDescriptor::fade()->transitionDuration(notAnimated.get()), 0);
    EXPECT_EQ(AnimatorDescriptor::none()->transitionDuration(nullptr), 0);
}

TEST(AnimatorDescriptor, CancelledTransitionCleansUpThenReportsNotCompleted) {
    Dispatch::ManualClock clock;
    Stage stage;
    std::vector<std::string> steps;
    // The four functions give the duration, the setup, the animated change and the cleanup. Each
    // of the last three logs its name, so the order can be checked in one list.
    auto animator = AnimatorDescriptor::create([] { return 0.2; }, [&](auto&) { steps.push_back("setup"); },
                                               [&](auto&) { steps.push_back("transition"); },
                                               [&](auto&) { steps.push_back("cleanUp"); });
    auto context =
        UIViewControllerContextTransitioning::create(stage.container, stage.from, stage.to, true, {},
                                                     [&](bool done) { steps.push_back(done ? "done" : "not done"); });
    // Cancelling before the start does not skip any step. Cleanup still runs, and it runs before
    // the context is told false, so whoever hears the completion finds the work finished.
    context->setTransitionWasCancelled(true);
    animator->animateTransition(context);
    // After the reset below, nothing in the test owns the animator, so the weak pointer shows
    // whether the pending completion does. Once the completion has run it must let go, or the
    // animator would leak.
    std::weak_ptr<AnimatorDescriptor> weak = animator;
    animator.reset();
    EXPECT_FALSE(weak.expired());  // the completion keeps it until the end
    clock.advance(0.2);
    EXPECT_EQ(steps, std::vector<std::string>({"setup", "transition", "cleanUp", "not done"}));
    EXPECT_TRUE(weak.expired());
}

TEST(Percent, AcceptsTheClosedUnitRangeOnly) {
    EXPECT_TRUE(Percent::make(0));
    EXPECT_TRUE(Percent::make(1));
    EXPECT_FALSE(Percent::make(-0.01));
    EXPECT_FALSE(Percent::make(1.0001));
    // Comparisons with NaN are false, so a check that merely rejects values below 0 or above 1
    // would let it through.
    EXPECT_FALSE(Percent::make(std::nan("")));
    EXPECT_EQ(Percent::seventyFive().cgFloat(), 0.75);
    EXPECT_EQ(Percent::hundred().value, 1.0);
}

// A window with a root controller, ready to present the menu. Members are built in the order
// declared and destroyed in reverse, so the clock exists before the window and outlives it.
struct Screen {
    Dispatch::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIViewController> root = UIViewController::create();
    std::shared_ptr<UIViewController> menu = UIViewController::create();
    explicit Screen(UIKit::CGSize size = {400, 800}) : window(UIKit::UIWindow::create({{0, 0}, size})) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
};

TEST(UITransitionDescriptor, HamburgerSlidesInOverADimmerThatDismissesOnTap) {
    Screen screen;
    // The descriptor is made in an inner scope and watched weakly, so that the presentation is its
    // only possible owner afterwards.
    std::weak_ptr<UITransitionDescriptor> descriptor;
    {
        auto made = UITransitionDescriptor::hamburger(Percent::seventyFive());
        descriptor = made;
        present(*screen.root, screen.menu, made, true, {});
    }
    EXPECT_FALSE(descriptor.expired());  // the presented controller keeps it
    EXPECT_EQ(screen.menu->modalPresentationStyle(), UIKit::UIModalPresentationStyle::custom);
    auto container = screen.menu->presentationController()->containerView();
    // The first subview is the rearmost, so the dimmer lies behind the menu.
    auto dimmer = container->subviews().front();
    EXPECT_EQ(dimmer->accessibilityIdentifier(), "faded_background");
    EXPECT_EQ(dimmer->backgroundColor(), UIKit::UIColor::black().withAlphaComponent(0.5));
    EXPECT_EQ(dimmer->alpha(), 1);
    // Seventy-five percent of the 400 point width gives 300, which leaves a strip of 100 points
    // where the dimmer can be tapped.
    EXPECT_EQ(screen.menu->view()->frame(), CGRect(0, 0, 300, 800));
    screen.clock.advance(0.3);
    EXPECT_EQ(dimmer->frame(), container->bounds());  // after the layout that ends the presentation

    auto tap = std::dynamic_pointer_cast<UIKit::UITapGestureRecognizer>(dimmer->gestureRecognizers().front());
    // A tap without a point lands in the middle, at x = 200, inside the menu's 300 points. The
    // second tap, at x = 399, falls on the open strip and starts the dismissal.
    EXPECT_FALSE(UIKit::UserActions::tap(tap)) << "the menu covers the dimmer's middle";
    EXPECT_TRUE(UIKit::UserActions::tap(tap, UIKit::CGPoint{dimmer->bounds().maxX() - 1, dimmer->bounds().midY()}));
    EXPECT_EQ(screen.root->presentedViewController(), nullptr);
    EXPECT_EQ(dimmer->alpha(), 0);
    // The menu leaves by the container's width of 400, not by its own 300. The root reports no
    // presented controller at once, but the container stays in place until the animation is over.
    EXPECT_EQ(screen.menu->view()->frame(), CGRect(-400, 0, 300, 800));
    screen.clock.advance(0.3);
    EXPECT_EQ(container->superview(), nullptr);
}

TEST(UITransitionDescriptor, SlidesPresentOnTheirEdgeOverTheWholeScreenDimmed) {
    struct Case {
        UIKit::CGSize screen;
        Edge edge;
        double fraction;
        CGRect in, out;
    };
    // On the 375 by 667 screen, bottom at 0.5 is 667 / 2 = 333.5 high and starts at y = 333.5;
    // going out adds the whole height, 333.5 + 667 = 1000.5. Right at 0.25 of 320 is 80 wide at x
    // = 240, and goes out to 240 + 320 = 560.
    std::vector<Case> cases{
        {{375, 667}, Edge::bottom, 0.5, {0, 333.5, 375, 333.5}, {0, 1000.5, 375, 333.5}},
        {{320, 568}, Edge::bottom, 0.5, {0, 284, 320, 284}, {0, 852, 320, 284}},
        {{375, 667}, Edge::left, 0.75, {0, 0, 281.25, 667}, {-375, 0, 281.25, 667}},
        {{320, 568}, Edge::right, 0.25, {240, 0, 80, 568}, {560, 0, 80, 568}},
        {{320, 568}, Edge::top, 1, {0, 0, 320, 568}, {0, -568, 320, 568}},
    };
    for (const auto& c : cases) {
        Screen screen(c.screen);
        // The percent is dereferenced without a check, so every fraction in the table must stay
        // between 0 and 1.
        present(*screen.root, screen.menu, UITransitionDescriptor::slide(*Percent::make(c.fraction), c.edge), true, {});
        // The presentation has to finish before the dismissal further down begins; this also lets
        // the layout run that gives the container and dimmer their frames.
        screen.clock.advance(0.3);
        auto label = std::to_string(c.screen.width) + " " + std::to_string(static_cast<int>(c.edge));
        auto container = screen.menu->presentationController()->containerView();
        EXPECT_EQ(container->frame(), CGRect({0, 0}, c.screen)) << label;
        EXPECT_EQ(container->subviews().front()->frame(), container->bounds()) << label;
        EXPECT_EQ(screen.menu->view()->frame(), c.in) << label;
        screen.root->dismiss(true);
        EXPECT_EQ(screen.menu->view()->frame(), c.out) << label;
        screen.clock.advance(0.3);
    }
}

TEST(UITransitionDescriptor, FadeAndNonePresentFullScreenWithThePlatformsPresentation) {
    // Both factories have the same signature, so one loop can go through pointers to them.
    for (auto make : {&UITransitionDescriptor::fade, &UITransitionDescriptor::none}) {
        Screen screen;
        present(*screen.root, screen.menu, make(), false, {});
        screen.clock.advance(0.3);
        EXPECT_EQ(screen.menu->modalPresentationStyle(), UIKit::UIModalPresentationStyle::fullScreen);
        const auto& controller = *screen.menu->presentationController();
        // typeid of a reference to a polymorphic object gives its real class, so a subclass such
        // as the faded background presentation would fail here where a cast would succeed.
        EXPECT_EQ(typeid(controller), typeid(UIKit::UIPresentationController));
        EXPECT_EQ(screen.menu->view()->superview(), screen.menu->presentationController()->containerView());
        EXPECT_EQ(screen.menu->view()->alpha(), 1);
    }
}

TEST(UITransitionDescriptor, PresentingAgainKeepsOnlyTheSecondDescriptor) {
    Screen screen;
    std::weak_ptr<UITransitionDescriptor> first;
    {
        auto made = UITransitionDescriptor::fade();
        first = made;
        present(*screen.root, screen.menu, made, false, {});
    }
    // The menu must be dismissed before it can be presented again. The dismissal alone is not what
    // is tested: the second present has to replace the descriptor the menu held, not add to it.
    screen.root->dismiss(false);
    present(*screen.root, screen.menu, UITransitionDescriptor::none(), false, {});
    EXPECT_TRUE(first.expired());
}

TEST(UITransitionDescriptor, PushedDescriptorAnimatesLaterPopsToo) {
    Screen screen;
    auto top = UIViewController::create();
    auto navigation = UIKit::UINavigationController::create(screen.menu);
    screen.window->setRootViewController(navigation);
    navigation->view()->setFrame({0, 0, 400, 800});
    // The descriptor is a temporary, so it lives on only if the push stores it somewhere.
    pushViewController(*navigation, top, UITransitionDescriptor::slide(Percent::hundred(), Edge::right), true);
    EXPECT_NE(navigation->delegate(), nullptr);  // kept by the navigation controller
    EXPECT_EQ(top->view()->frame(), CGRect(0, 0, 400, 800));
    screen.clock.advance(0.3);
    // The pop names no descriptor. The one from the push is still the navigation controller's
    // delegate, so the top view slides back out to the right, to x = 400.
    navigation->popViewController(true);
    EXPECT_EQ(top->view()->frame(), CGRect(400, 0, 400, 800));
    screen.clock.advance(0.3);
    EXPECT_EQ(top->view()->superview(), nullptr);

    // An operation that is neither push nor pop gets no animator, even from a descriptor that has
    // one.
    auto descriptor = UITransitionDescriptor::fade();
    EXPECT_EQ(descriptor->animationControllerFor(*navigation, UIKit::UINavigationControllerDelegate::Operation::none,
                                                 top, screen.menu),
              nullptr);
}

TEST(UITransitionDescriptor, TabSwitchesUseTheAnimatorInBothWays) {
    Screen screen;
    auto tabs = UIKit::UITabBarController::create();
    auto other = UIViewController::create();
    tabs->setViewControllers(std::vector{screen.menu, other});
    screen.window->setRootViewController(tabs);
    tabs->view()->setFrame({0, 0, 400, 800});
    auto descriptor = UITransitionDescriptor::slide(*Percent::make(0.5), Edge::bottom);
    // The test itself holds the descriptor for as long as the tabs use it as their delegate.
    tabs->setDelegate(descriptor);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(other->view()->frame(), CGRect(0, 400, 400, 400));
    screen.clock.advance(0.3);
    // Going back to the first tab slides the arriving view in from the bottom just as going
    // forward did: half of 800 gives a height of 400 at y = 400. There is no reversed slide for
    // the lower index, and the last check confirms that the to() animator is handed out.
    tabs->setSelectedIndex(0);
    EXPECT_EQ(screen.menu->view()->frame(), CGRect(0, 400, 400, 400));
    EXPECT_EQ(descriptor->animationControllerForTransitionFrom(*tabs, other, screen.menu), descriptor->to());
}

}  // namespace

namespace {

using namespace SiltraKit;

// The controllers are never presented, so there is no coordinator to animate alongside and no
// container to hold the dimmer. The alpha must then be set directly, and the dimmer stays without
// a superview.
TEST(PresentationDescriptor, FadedBackgroundWithoutATransitionSetsTheDimmerAtOnce) {
    auto presented = UIKit::UIViewController::create(), presenting = UIKit::UIViewController::create();
    auto descriptor = PresentationDescriptor::fadedBackground(0.8);
    EXPECT_EQ(descriptor->presentationStyle(), UIKit::UIModalPresentationStyle::custom);
    // presentationController() returns a factory, which is called here with the presented and the
    // presenting controller. The cast gives null for another class, and the ASSERT stops the test
    // before that is dereferenced.
    auto presentation = std::dynamic_pointer_cast<FadedBackgroundPresentation>(
        descriptor->presentationController()(presented, presenting));
    ASSERT_NE(presentation, nullptr);
    presentation->presentationTransitionWillBegin();  // no container, no coordinator
    EXPECT_EQ(presentation->dimmer()->alpha(), 1);
    EXPECT_EQ(presentation->dimmer()->superview(), nullptr);
    presentation->dismissalTransitionWillBegin();
    EXPECT_EQ(presentation->dimmer()->alpha(), 0);
    EXPECT_EQ(PresentationDescriptor::fadedBackground()->presentationStyle(), UIKit::UIModalPresentationStyle::custom);
}

TEST(PresentationDescriptor, ATapRunsOnTapBeforeTheDismissalBegins) {
    Dispatch::ManualClock clock;
    auto window = UIKit::UIWindow::create({0, 0, 400, 800});
    auto root = UIKit::UIViewController::create(), menu = UIKit::UIViewController::create();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // Written by the tap callback while it runs. Had the dismissal begun first, the root would no
    // longer report the menu as presented and this would stay false.
    bool presentedAtTap = false;
    auto descriptor = UITransitionDescriptor::create(AnimatorDescriptor::none(), AnimatorDescriptor::none(),
                                                     PresentationDescriptor::fadedBackground(0.8, [&] {
                                                         presentedAtTap = root->presentedViewController() == menu;
                                                     }));
    present(*root, menu, descriptor, false, {});
    Dispatch::MainQueue::drain();  // the presentation ends, and its container lays out
    auto dimmer = menu->presentationController()->containerView()->subviews().front();
    EXPECT_EQ(dimmer->backgroundColor(), UIKit::UIColor::black().withAlphaComponent(0.8));
    EXPECT_EQ(dimmer->alpha(), 1);
    menu->view()->setFrame({0, 0, 300, 800});  // a menu, leaving the dimmer's right side showing
    // The point is at x = 399, beyond the menu's 300 points, so the tap reaches the dimmer.
    EXPECT_TRUE(UIKit::UserActions::tap(
        std::dynamic_pointer_cast<UIKit::UITapGestureRecognizer>(dimmer->gestureRecognizers().front()),
        UIKit::CGPoint{dimmer->bounds().maxX() - 1, dimmer->bounds().midY()}));
    EXPECT_TRUE(presentedAtTap);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(dimmer->alpha(), 0);
}

}  // namespace
