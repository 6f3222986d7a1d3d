/*
 * Checks the life of a view controller: loading its view, presenting and dismissing others, and
 * containing children. Presentation tests mostly start from a shown window with A as root and
 * compare the shared log with the exact order of callbacks, where a completion handler leaves an
 * entry of its own. Animated cases move time by hand with a manual clock, so a test can look at
 * the state before and after a transition ends. Weak pointers check ownership, and death tests
 * check the misuses that stop the process.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UINavigationController.hpp"
#include "testing/RecordingViewController.hpp"

namespace {

using Testing::RecordingViewController;
using UIKit::UIModalPresentationStyle;
using UIKit::UIViewController;

// A shown window whose root controller A has appeared; the log starts empty.
class PresentationTest : public testing::Test {
protected:
    // The members below are built before this body runs, so the window, A and the log can be used
    // here. Showing the window loads A's view and makes it appear; clearing last keeps those
    // entries out of each test's expected log.
    PresentationTest() {
        window->setRootViewController(a);
        window->makeKeyAndVisible();
        log->clear();
    }

    // The handler writes to the same log as the controllers, so its place among their callbacks
    // can be checked. It holds its own reference to the log and does not depend on the fixture
    // when it runs.
    std::function<void()> recordCompletion() {
        return [log = log] { log->push_back("completion"); };
    }

    // Has to stay above the controllers, whose initializers take it.
    std::shared_ptr<RecordingViewController::Log> log = std::make_shared<RecordingViewController::Log>();
    std::shared_ptr<UIKit::UIWindow> window = UIKit::UIWindow::create(UIKit::CGRect(0, 0, 320, 480));
    std::shared_ptr<RecordingViewController> a = RecordingViewController::create("A", log);
    std::shared_ptr<RecordingViewController> b = RecordingViewController::create("B", log);
    std::shared_ptr<RecordingViewController> c = RecordingViewController::create("C", log);
};

TEST(UIViewController, loadsItsViewOnceOnFirstUse) {
    auto log = std::make_shared<RecordingViewController::Log>();
    auto controller = RecordingViewController::create("A", log);
    // Asked before the first call of view(), since that call is what loads the view. Asking about
    // it must not load it.
    EXPECT_FALSE(controller->isViewLoaded());

    auto view = controller->view();
    EXPECT_EQ(controller->view(), view);
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_EQ(*log, (RecordingViewController::Log{"A.loadView", "A.viewDidLoad"}));
    // The view's next responder is its controller, so events can pass from one to the other.
    EXPECT_EQ(view->next(), controller);
}

// The inner scope drops the strong references to both controllers. Had the view or the child held
// the controller strongly, the two would keep each other alive and the weak pointers would not
// expire.
TEST(UIViewController, neitherTheViewNorAChildKeepsTheControllerAlive) {
    std::weak_ptr<UIViewController> parent, child;
    std::weak_ptr<UIKit::UIView> view;
    {
        auto controller = UIViewController::create();
        auto inner = UIViewController::create();
        controller->addChild(inner);
        view = controller->view();
        parent = controller;
        child = inner;
    }
    EXPECT_TRUE(parent.expired());
    EXPECT_TRUE(child.expired());
    EXPECT_TRUE(view.expired());
}

TEST_F(PresentationTest, presentingLinksBothControllersAndShowsThePresentedViewInTheWindow) {
    a->present(b, false);

    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), a);
    EXPECT_EQ(b->view()->window(), window);
    EXPECT_EQ(b->view()->frame(), window->bounds());
}

TEST_F(PresentationTest, presentAndDismissCallBackInOrder) {
    struct Case {
        UIModalPresentationStyle style;
        RecordingViewController::Log present;
        RecordingViewController::Log dismiss;
    };
    // Under full screen the callbacks of A and B interleave: both hear "will" before either hears
    // "did", and the one leaving comes first. In every case the completion handler is last.
    const Case cases[] = {
        {UIModalPresentationStyle::fullScreen,
         {"B.loadView", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
          "B.viewDidAppear", "completion"},
         {"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear", "completion"}},
        // The presenter stays on screen under the other styles.
        {UIModalPresentationStyle::automatic,
         {"B.loadView", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "completion"},
         {"B.viewWillDisappear", "B.viewDidDisappear", "completion"}},
        {UIModalPresentationStyle::overFullScreen,
         {"B.loadView", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "completion"},
         {"B.viewWillDisappear", "B.viewDidDisappear", "completion"}},
    };
    for (const auto& test : cases) {
        // Each round needs a new controller, as a view is loaded once and the load entries would
        // be missing the second time. It is named B in the log to match the lists.
        auto presented = RecordingViewController::create("B", log);
        presented->setModalPresentationStyle(test.style);
        log->clear();
        a->present(presented, false, recordCompletion());
        EXPECT_EQ(*log, test.present) << static_cast<int>(test.style);

        log->clear();
        a->dismiss(false, recordCompletion());
        EXPECT_EQ(*log, test.dismiss) << static_cast<int>(test.style);
        EXPECT_EQ(a->presentedViewController(), nullptr);
        EXPECT_EQ(presented->presentingViewController(), nullptr);
        EXPECT_EQ(presented->view()->superview(), nullptr);
    }
}

TEST_F(PresentationTest, thePresentedControllerDismissesItselfThroughItsPresenter) {
    a->present(b, false);
    std::weak_ptr<UIViewController> presented = b;
    // From here on A's presentation is what keeps B alive, which the expiry check at the end
    // relies on.
    b.reset();

    // The pointer from lock() lasts until the end of this statement. It keeps B alive while B
    // dismisses itself and is gone before the expiry is checked.
    presented.lock()->dismiss(false);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_TRUE(presented.expired());
}

TEST_F(PresentationTest, dismissingThePresenterDismissesEverythingAboveItTopFirst) {
    a->present(b, false);
    b->present(c, false);
    log->clear();

    a->dismiss(false, recordCompletion());

    // C and B go in two rounds, each from the top down: first both "will" entries, then both "did"
    // entries. There is one completion for the whole chain, and A logs nothing because it stayed
    // on screen.
    EXPECT_EQ(*log, (RecordingViewController::Log{"C.viewWillDisappear", "B.viewWillDisappear", "C.viewDidDisappear",
                                                  "B.viewDidDisappear", "completion"}));
    EXPECT_EQ(b->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_EQ(window->subviews(), std::vector{a->view()});
}

TEST_F(PresentationTest, aPresenterThatLeftTheWindowDoesNotReappearWhenItsPresentationEnds) {
    // Full screen matters here: under it the end of the presentation would normally send A its
    // appearance callbacks. A is no longer the window's root by then, so only B may log.
    b->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    a->present(b, false);
    window->setRootViewController(c);
    log->clear();

    a->dismiss(false);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.viewWillDisappear", "B.viewDidDisappear"}));
    EXPECT_EQ(window->subviews(), std::vector{c->view()});
}

TEST_F(PresentationTest, aChildPresentsFromItsOutermostParent) {
    auto navigation = UIKit::UINavigationController::create(b);
    a->present(navigation, false);
    // C is pushed after the navigation controller was presented, so it has no presentation of its
    // own. What it reports below comes by way of its parent.
    navigation->pushViewController(c, false);

    auto d = RecordingViewController::create("D", log);
    c->present(d, false);

    // The presentation of D is recorded on the navigation controller, the outermost parent, though
    // C was asked. C reports the same D as presented, and A as its presenter, because A presented
    // the navigation controller.
    EXPECT_EQ(navigation->presentedViewController(), d);
    EXPECT_EQ(c->presentedViewController(), d);
    EXPECT_EQ(d->presentingViewController(), navigation);
    EXPECT_EQ(c->presentingViewController(), a);

    c->dismiss(false);  // what presents over its parent goes first
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(a->presentedViewController(), navigation);
    c->dismiss(false);  // then the parent itself
    EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST_F(PresentationTest, aSecondPresentationFromTheSameControllerIsIgnored) {
    a->present(b, false);
    log->clear();
    // The ignored call drops its completion handler too, which the empty log shows. A caller can't
    // count on the handler to learn that the call had no effect.
    a->present(c, false, recordCompletion());

    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_TRUE(log->empty());
}

TEST_F(PresentationTest, dismissingWhatPresentsNothingAndIsNotPresentedDoesNothing) {
    a->dismiss(false, recordCompletion());
    EXPECT_TRUE(log->empty());
}

TEST_F(PresentationTest, presentedControllersOutsideAWindowAreNeverOnScreen) {
    auto detached = RecordingViewController::create("X", log);
    // X is in no window, so B's view is loaded and the completion runs, but no appearance callback
    // is sent.
    detached->present(b, false, recordCompletion());

    EXPECT_EQ(detached->presentedViewController(), b);
    EXPECT_EQ(b->view()->window(), nullptr);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.loadView", "B.viewDidLoad", "completion"}));
}

TEST_F(PresentationTest, anAnimatedPresentationEndsAfterTheTransition) {
    Dispatch::ManualClock clock;
    b->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    a->present(b, true, recordCompletion());

    EXPECT_EQ(a->presentedViewController(), b);  // linked at once
    EXPECT_EQ(log->back(), "B.viewWillAppear animated");
    // Stops 0.01 short of the end, where nothing more may have been logged. The next step of 0.01
    // completes the duration and brings the remaining entries in one go.
    clock.advance(UIViewController::transitionDuration() - 0.01);
    EXPECT_EQ(log->back(), "B.viewWillAppear animated");
    clock.advance(0.01);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.loadView", "B.viewDidLoad", "A.viewWillDisappear animated",
                                                  "B.viewWillAppear animated", "A.viewDidDisappear animated",
                                                  "B.viewDidAppear animated", "completion"}));

    log->clear();
    a->dismiss(true, recordCompletion());
    // The links are cut when the dismissal starts, while the view stays in the window for the
    // transition. Code that looks at the links alone would take B for gone too early.
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->view()->window(), window);  // the view leaves when the transition ends
    clock.advance(UIViewController::transitionDuration());
    EXPECT_EQ(b->view()->superview(), nullptr);
    EXPECT_EQ(log->back(), "completion");
}

TEST_F(PresentationTest, aDismissalTheUserGivesUpLeavesTheControllerPresented) {
    struct Case {
        UIModalPresentationStyle style;
        RecordingViewController::Log dismiss;
    };
    // When the dismissal is given up, the "will" callbacks are followed by their opposites and
    // only then by "did" callbacks for the state returned to. No "did" entry exists for the
    // abandoned direction, and the completion handler is not called.
    const Case cases[] = {
        {UIModalPresentationStyle::fullScreen,
         {"B.viewWillDisappear animated", "A.viewWillAppear animated", "A.viewWillDisappear animated",
          "B.viewWillAppear animated", "A.viewDidDisappear animated", "B.viewDidAppear animated"}},
        {UIModalPresentationStyle::automatic,
         {"B.viewWillDisappear animated", "B.viewWillAppear animated", "B.viewDidAppear animated"}},
    };
    for (const auto& test : cases) {
        Dispatch::ManualClock clock;
        auto presented = RecordingViewController::create("B", log);
        presented->setModalPresentationStyle(test.style);
        a->present(presented, false);
        // Kept to compare later: giving up the dismissal must leave the same presentation
        // controller in place, not a new one.
        auto presentation = presented->presentationController();
        log->clear();
        a->dismiss(true, recordCompletion());
        // The user lets go of the sheet before the dismissal is through.
        presented->transitionCoordinator()->context()->setTransitionWasCancelled(true);
        // The cancelled flag is set while the transition is still running; this then takes the
        // transition to its end, where the outcome is settled. Afterwards the controller has no
        // transition coordinator.
        clock.advance(UIViewController::transitionDuration());

        EXPECT_EQ(*log, test.dismiss) << static_cast<int>(test.style);
        EXPECT_EQ(a->presentedViewController(), presented);
        EXPECT_EQ(presented->presentingViewController(), a);
        EXPECT_EQ(presented->presentationController(), presentation);
        EXPECT_EQ(presented->view()->window(), window);
        EXPECT_EQ(presented->transitionCoordinator(), nullptr);

        // A dismissal carried through still takes it away.
        log->clear();
        // Also readies A for the next round, since a presentation from a controller that still
        // presents another would be ignored.
        a->dismiss(false, recordCompletion());
        EXPECT_EQ(log->back(), "completion");
        EXPECT_EQ(a->presentedViewController(), nullptr);
        EXPECT_EQ(presented->view()->superview(), nullptr);
    }
}

TEST_F(PresentationTest, aControllerPresentedAgainDuringItsDismissalKeepsItsView) {
    Dispatch::ManualClock clock;
    a->present(b, false);
    a->dismiss(true);
    // Made while the animated dismissal is still under way. Advancing the clock then passes the
    // time at which that dismissal would have taken B's view out, and it must not do so to the new
    // presentation.
    a->present(b, false);

    clock.advance(UIViewController::transitionDuration());
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->view()->window(), window);
}

TEST_F(PresentationTest, withAnimationsDisabledAnAnimatedPresentationEndsOnTheNextTurnOfTheMainQueue) {
    Dispatch::ManualClock clock;
    // Asking for animation still makes the end asynchronous even with animations disabled. The
    // completion is not run inside the call, and the main queue brings it without any advance of
    // the clock.
    UIKit::UIView::performWithoutAnimation([&] { a->present(b, true, recordCompletion()); });
    EXPECT_NE(log->back(), "completion");

    Dispatch::MainQueue::drain();
    EXPECT_EQ(log->back(), "completion");
}

TEST_F(PresentationTest, presentedControllersLiveOnlyWhilePresented) {
    std::weak_ptr<UIViewController> presented = b, presenter = a;
    a->present(b, false);
    // Leaves the presenter as B's owner, so B is still alive here.
    b.reset();
    EXPECT_FALSE(presented.expired());

    // The window held A as its root, so it has to let go before a.reset() can free A. B goes with
    // A, and the links back from B must not have kept A alive.
    window->setRootViewController(nullptr);
    a.reset();
    EXPECT_TRUE(presenter.expired());
    EXPECT_TRUE(presented.expired());
}

TEST(UIViewControllerDeathTest, presentingAnActiveControllerOrAChildStopsTheProcess) {
    auto root = UIViewController::create(), presented = UIViewController::create(), child = UIViewController::create();
    // The links are set up once for all four checks. Each EXPECT_DEATH works in a child process,
    // so no attempt changes what the next one finds.
    root->present(presented, false);
    presented->addChild(child);

    EXPECT_DEATH(presented->present(root, false), "Application tried to present modally an active controller");
    EXPECT_DEATH(root->present(root, false), "Application tried to present modally an active controller");
    EXPECT_DEATH(UIViewController::create()->present(presented, false),
                 "Application tried to present modally an active controller");
    // The root already presents another controller, and such a call is otherwise ignored. That it
    // stops the process shows that the argument is checked before the call can be ignored.
    EXPECT_DEATH(root->present(child, false),
                 "Application tried to present modally a view controller that has a parent view controller");
}

// Records the containment callbacks in order, each with the parent it was given; null means no
// parent. The overrides only record and don't call the base class.
class ContainmentRecorder : public UIViewController {
public:
    static std::shared_ptr<ContainmentRecorder> create() {
        // The constructor is private, so std::make_shared could not reach it and the object is
        // created with new in here. Every recorder is thus owned by a shared pointer from the
        // start.
        return std::shared_ptr<ContainmentRecorder>(new ContainmentRecorder());
    }
    void willMove(const std::shared_ptr<UIViewController>& toParent) override { calls.push_back({"will", toParent}); }
    void didMove(const std::shared_ptr<UIViewController>& toParent) override { calls.push_back({"did", toParent}); }

    // The entries hold their parents strongly. A test should take the recorder out of its parent
    // before it ends, or the two could keep each other alive.
    std::vector<std::pair<std::string, std::shared_ptr<UIViewController>>> calls;

private:
    ContainmentRecorder() = default;
};

TEST(UIViewController, addChildAndRemoveFromParentCallTheirHalvesOfTheContainmentCallbacks) {
    auto first = UIViewController::create(), second = UIViewController::create();
    auto child = ContainmentRecorder::create();

    first->addChild(child);
    EXPECT_EQ(child->parent(), first);
    second->addChild(child);  // leaves the first parent
    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(second->children(), std::vector<std::shared_ptr<UIViewController>>{child});
    child->removeFromParent();

    using Call = std::pair<std::string, std::shared_ptr<UIViewController>>;
    // addChild sends only willMove and removeFromParent only didMove with null; the other halves
    // are left to the caller. Moving to the second parent first removes the child from the first,
    // which gives the {"did", null} between the two "will" entries.
    EXPECT_EQ(child->calls, (std::vector<Call>{{"will", first}, {"did", nullptr}, {"will", second}, {"did", nullptr}}));
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(UIViewControllerDeathTest, aControllerCannotContainItself) {
    auto parent = UIViewController::create(), child = UIViewController::create();
    parent->addChild(child);
    // The parent already contains the child, so the reverse link would close a loop that any walk
    // up the parents could not leave.
    EXPECT_DEATH(child->addChild(parent), "A view controller can't be a child of itself or of its own children");
}

TEST(UIViewController, navigationControllerIsTheNearestOneAmongTheParents) {
    auto inner = UIViewController::create();
    // Nests three levels: the outer navigation controller holds another one, which holds the inner
    // controller.
    auto outer = UIKit::UINavigationController::create(UIKit::UINavigationController::create(inner));
    auto nearest = inner->navigationController();

    EXPECT_EQ(nearest, outer->topViewController());
    // The search starts at the parent, not at the controller itself. A navigation controller
    // therefore gets the one around it, and the outermost gets null.
    EXPECT_EQ(nearest->navigationController(), outer);
    EXPECT_EQ(outer->navigationController(), nullptr);
}

}  // namespace
