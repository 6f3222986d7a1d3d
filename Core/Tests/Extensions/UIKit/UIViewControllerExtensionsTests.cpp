#include <gtest/gtest.h>

#include "Core/Sources/Core/Extensions/UIKit/UIViewControllerExtensions.hpp"
#include "Core/Sources/Core/Extensions/UIKit/UIWindowExtensions.hpp"
#include "Platform/UIKit/Presentation/UIAlertController.hpp"
#include "Platform/UIKit/Presentation/UISplitViewController.hpp"

namespace {

using UIKit::UIAlertController;
using UIKit::UINavigationController;
using UIKit::UISplitViewController;
using UIKit::UITabBarController;
using UIKit::UIViewController;
using UIKit::UIWindow;

std::shared_ptr<UIAlertController> alert() {
    return UIAlertController::create("Title", "Message", UIAlertController::Style::alert);
}

// Controllers under a shown window, so that presentations take place.
class TopMostViewController : public testing::Test {
protected:
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }

    std::shared_ptr<UIWindow> window = UIWindow::create(UIKit::CGRect(0, 0, 320, 480));
};

TEST_F(TopMostViewController, emptyContainersAreTheirOwnTopMost) {
    auto navigation = UINavigationController::create();
    auto tabBar = UITabBarController::create();
    auto split = UISplitViewController::create();
    EXPECT_EQ(Core::topMostViewController(navigation), navigation);
    EXPECT_EQ(Core::topMostViewController(tabBar), tabBar);
    EXPECT_EQ(Core::topMostViewController(split), split);
    EXPECT_EQ(Core::topMostViewController(*window), nullptr);
}

TEST_F(TopMostViewController, followsSplitNavigationAndTabContainers) {
    auto first = UIViewController::create();
    auto pushed = UIViewController::create();
    auto navigation = UINavigationController::create(first);
    navigation->pushViewController(pushed, false);
    auto other = UIViewController::create();
    auto tabBar = UITabBarController::create();
    tabBar->setViewControllers(std::vector<std::shared_ptr<UIViewController>>{other, navigation});
    tabBar->setSelectedViewController(navigation);
    auto primary = UIViewController::create();
    auto split = UISplitViewController::create();
    split->setViewControllers({primary, tabBar});
    show(split);
    EXPECT_EQ(Core::topMostViewController(split), pushed);
    EXPECT_EQ(Core::topMostViewController(*window), pushed);
}

TEST_F(TopMostViewController, followsWhatAPlainControllerPresentsExceptAnAlert) {
    auto root = UIViewController::create();
    show(root);
    root->present(alert(), false);
    EXPECT_EQ(Core::topMostViewController(root), root);
    root->dismiss(false);

    auto inner = UIViewController::create();
    root->present(UINavigationController::create(inner), false);
    EXPECT_EQ(Core::topMostViewController(root), inner);
}

TEST_F(TopMostViewController, aNavigationStackUnderAnAlertGivesItsTopController) {
    auto top = UIViewController::create();
    auto navigation = UINavigationController::create(top);
    show(navigation);
    top->present(alert(), false);
    ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(navigation->visibleViewController()));
    EXPECT_EQ(Core::topMostViewController(navigation), top);
}

TEST(ShouldAnimate, holdsForContainersWithContent) {
    auto window = UIWindow::create();
    EXPECT_FALSE(Core::shouldAnimate(*window));
    window->setRootViewController(UIViewController::create());
    EXPECT_TRUE(Core::shouldAnimate(*window));

    auto navigation = UINavigationController::create();
    EXPECT_FALSE(Core::shouldAnimate(*navigation));
    navigation->pushViewController(UIViewController::create(), false);
    EXPECT_TRUE(Core::shouldAnimate(*navigation));

    auto tabBar = UITabBarController::create();
    EXPECT_FALSE(Core::shouldAnimate(*tabBar));
    tabBar->setViewControllers(std::vector<std::shared_ptr<UIViewController>>{});
    EXPECT_FALSE(Core::shouldAnimate(*tabBar));
    tabBar->setViewControllers(std::vector{UIViewController::create()});
    EXPECT_TRUE(Core::shouldAnimate(*tabBar));
}

}  // namespace
