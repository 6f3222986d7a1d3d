/*
 * Checks how a tab bar controller carries its selection from one list to the next, and that
 * selecting a tab swaps both the shown view and the appearance callbacks. The fixture's tab bar
 * controller starts without a list, so each test that uses it sets one first or checks that state.
 * The last test covers the split view controller, which shows its children together instead of one
 * at a time.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UISplitViewController.hpp"
#include "Platform/UIKit/Presentation/UITabBarController.hpp"
#include "testing/RecordingViewController.hpp"

namespace {

using Testing::RecordingViewController;
using UIKit::UITabBarController;
using UIKit::UIViewController;
using List = std::vector<std::shared_ptr<UIViewController>>;

class UITabBarControllerTest : public testing::Test {
protected:
    // Declared ahead of the controllers because their initializers already use it.
    std::shared_ptr<RecordingViewController::Log> log = std::make_shared<RecordingViewController::Log>();
    std::shared_ptr<RecordingViewController> a = RecordingViewController::create("A", log);
    std::shared_ptr<RecordingViewController> b = RecordingViewController::create("B", log);
    std::shared_ptr<UITabBarController> tabs = UITabBarController::create();
};

TEST_F(UITabBarControllerTest, noListDiffersFromAnEmptyOne) {
    EXPECT_EQ(tabs->viewControllers(), std::nullopt);
    // An empty list is stored as a value and read back as such, not turned into nullopt. With
    // nothing to select, the index is nullopt too, not 0.
    tabs->setViewControllers(List{});
    EXPECT_EQ(tabs->viewControllers(), List{});
    EXPECT_EQ(tabs->selectedViewController(), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), std::nullopt);
}

TEST_F(UITabBarControllerTest, theFirstIsSelectedUntilAnotherIsAndASelectionSurvivesANewListThatKeepsIt) {
    tabs->setViewControllers(List{a, b});
    EXPECT_EQ(tabs->selectedViewController(), a);

    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->selectedViewController(), b);
    tabs->setSelectedIndex(7);  // out of range: ignored
    EXPECT_EQ(tabs->selectedIndex(), 1u);

    auto c = RecordingViewController::create("C", log);
    // The selection follows the controller, not the index: B was at 1 in {A, B} and is found at 0
    // in {B, C}.
    tabs->setViewControllers(List{b, c});
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(tabs->selectedViewController(), b);
    // B is not in this list, so it loses its parent and the selection falls back to the first
    // entry, C.
    tabs->setViewControllers(List{c});
    EXPECT_EQ(tabs->selectedViewController(), c);
    EXPECT_EQ(b->parent(), nullptr);

    // Taking the list away releases the children as well: C loses its parent and the selection is
    // cleared.
    tabs->setViewControllers(std::nullopt);
    EXPECT_EQ(tabs->selectedViewController(), nullptr);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(UITabBarControllerTest, switchingTabsSwapsTheShownViewAndTheAppearance) {
    tabs->setViewControllers(List{a, b});
    auto window = UIKit::UIWindow::create();
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    // Drops what A logged when the window was shown. B's load entries still turn up below, which
    // shows that being listed does not load a view; being selected does.
    log->clear();

    tabs->setSelectedViewController(b);

    EXPECT_EQ(tabs->view()->subviews(), std::vector{b->view()});
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.loadView", "B.viewDidLoad", "A.viewWillDisappear",
                                                  "B.viewWillAppear", "A.viewDidDisappear", "B.viewDidAppear"}));
}

TEST(UITabBarControllerDeathTest, onlyAControllerInTheListCanBeSelected) {
    auto tabs = UITabBarController::create();
    tabs->setViewControllers(List{UIViewController::create()});
    // This controller is in no list. Selecting it stops the process, whereas an index out of range
    // is ignored.
    EXPECT_DEATH(tabs->setSelectedViewController(UIViewController::create()),
                 "Only a view controller in the tab bar controller's list of view controllers can be selected");
}

TEST(UISplitViewController, showsEveryChildSideBySide) {
    auto primary = UIViewController::create(), secondary = UIViewController::create();
    auto split = UIKit::UISplitViewController::create();
    split->setViewControllers({primary, secondary});
    EXPECT_EQ(split->view()->subviews(), (std::vector{primary->view(), secondary->view()}));

    auto other = UIViewController::create();
    // The primary controller is in both lists and keeps its place. The secondary one is replaced,
    // so it has to lose its view's place and its parent.
    split->setViewControllers({primary, other});
    EXPECT_EQ(split->viewControllers(), (List{primary, other}));
    EXPECT_EQ(split->view()->subviews(), (std::vector{primary->view(), other->view()}));
    EXPECT_EQ(secondary->parent(), nullptr);
}

}  // namespace
