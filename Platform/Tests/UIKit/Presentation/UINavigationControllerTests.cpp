/*
 * Checks that a navigation controller keeps its stack, its children's parent links, its shown view
 * and the appearance callbacks in step. The fixture starts with A already on the stack as root,
 * while B and C are free for a test to push. A, B and C write into one shared log, so a single
 * list gives the order of callbacks across controllers. One test puts the navigation controller in
 * a window, because it checks what the controllers are told on screen.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UIAlertController.hpp"
#include "Platform/UIKit/Presentation/UINavigationController.hpp"
#include "testing/RecordingViewController.hpp"

namespace {

using Testing::RecordingViewController;
using UIKit::UINavigationController;
using UIKit::UIViewController;
using Stack = std::vector<std::shared_ptr<UIViewController>>;

class UINavigationControllerTest : public testing::Test {
protected:
    // Members are initialized in the order of declaration: the log has to come before the
    // controllers that take it, and A before the navigation controller that takes A as its root.
    std::shared_ptr<RecordingViewController::Log> log = std::make_shared<RecordingViewController::Log>();
    std::shared_ptr<RecordingViewController> a = RecordingViewController::create("A", log);
    std::shared_ptr<RecordingViewController> b = RecordingViewController::create("B", log);
    std::shared_ptr<RecordingViewController> c = RecordingViewController::create("C", log);
    std::shared_ptr<UINavigationController> navigation = UINavigationController::create(a);
};

TEST_F(UINavigationControllerTest, pushAndPopChangeTheStackAndItsParents) {
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    EXPECT_EQ(navigation->viewControllers(), (Stack{a, b, c}));
    EXPECT_EQ(navigation->topViewController(), c);
    EXPECT_EQ(c->navigationController(), navigation);

    // A pop returns the one controller it removed, and popping to the root returns a list of them.
    // From A, B, C the first call gives C, so just B is left for the second to return.
    EXPECT_EQ(navigation->popViewController(false), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(navigation->popToRootViewController(false), Stack{b});
    EXPECT_EQ(navigation->viewControllers(), Stack{a});

    // The root stays.
    EXPECT_EQ(navigation->popViewController(false), nullptr);
    EXPECT_TRUE(navigation->popToRootViewController(false).empty());
    EXPECT_EQ(navigation->topViewController(), a);
}

TEST_F(UINavigationControllerTest, setViewControllersReplacesTheWholeStack) {
    navigation->setViewControllers({c, b});
    EXPECT_EQ(navigation->viewControllers(), (Stack{c, b}));
    EXPECT_EQ(a->parent(), nullptr);

    // Popping stops at the root, but an empty list is accepted here and empties the stack, after
    // which both accessors give null.
    navigation->setViewControllers({});
    EXPECT_EQ(navigation->topViewController(), nullptr);
    EXPECT_EQ(navigation->visibleViewController(), nullptr);
}

TEST_F(UINavigationControllerTest, theVisibleControllerIsWhatPresentsOverTheStackElseTheTop) {
    navigation->pushViewController(b, false);
    EXPECT_EQ(navigation->visibleViewController(), b);

    auto alert = UIKit::UIAlertController::create("Title", std::nullopt, UIKit::UIAlertController::Style::alert);
    // The alert is presented, not pushed, so the stack is unchanged and B stays its top while the
    // visible controller moves on to the alert.
    b->present(alert, false);
    EXPECT_EQ(navigation->visibleViewController(), alert);
    EXPECT_EQ(navigation->topViewController(), b);
}

TEST_F(UINavigationControllerTest, onlyTheTopViewShowsInTheNavigationView) {
    auto view = navigation->view();
    EXPECT_EQ(view->subviews(), std::vector{a->view()});

    navigation->pushViewController(b, false);
    EXPECT_EQ(view->subviews(), std::vector{b->view()});
    navigation->popViewController(false);
    EXPECT_EQ(view->subviews(), std::vector{a->view()});
}

TEST_F(UINavigationControllerTest, onScreenTheTopControllersAppearAndDisappear) {
    Dispatch::ManualClock clock;
    auto window = UIKit::UIWindow::create();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    EXPECT_EQ(*log,
              (RecordingViewController::Log{"A.loadView", "A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"}));

    log->clear();
    // B's view is loaded before A hears that it will disappear. The two "did" callbacks are
    // missing from the log at this point, because an animated push ends only once the manual clock
    // has been advanced.
    navigation->pushViewController(b, true);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.loadView", "B.viewDidLoad", "A.viewWillDisappear animated",
                                                  "B.viewWillAppear animated"}));
    EXPECT_EQ(a->view()->superview(), navigation->view());  // until the transition ends
    clock.advance(UIViewController::transitionDuration());
    EXPECT_EQ(log->back(), "B.viewDidAppear animated");
    EXPECT_EQ(a->view()->superview(), nullptr);

    log->clear();
    // Without animation the four callbacks have all run when the call returns, with no help from
    // the clock. There are no load entries, since A kept its view while B covered it.
    navigation->popViewController(false);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear",
                                                  "A.viewDidAppear"}));
}

TEST_F(UINavigationControllerTest, theStackIsOwnedOnlyByTheNavigationController) {
    std::weak_ptr<UIViewController> root = a, owner = navigation;
    // Both fixture references have to go: this one would keep the root alive by itself, and the
    // navigation controller holds the root through its stack. The root can expire only if nothing
    // else holds either of them.
    a.reset();
    navigation.reset();
    EXPECT_TRUE(owner.expired());
    EXPECT_TRUE(root.expired());
}

TEST(UINavigationControllerDeathTest, aControllerGoesOnTheStackOnlyOnce) {
    auto root = UIViewController::create();
    auto navigation = UINavigationController::create(root);
    // The root went on the stack in create, so this push is its second time. EXPECT_DEATH runs the
    // statement in a child process and matches the text against what that process writes to
    // stderr.
    EXPECT_DEATH(navigation->pushViewController(root, false),
                 "Pushing the same view controller instance more than once is not supported");
}

}  // namespace
