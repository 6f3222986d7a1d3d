#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "testing/RecordingViewController.hpp"

namespace {

using Testing::RecordingViewController;
using UIKit::CGRect;
using UIKit::UIWindow;

class UIWindowTest : public testing::Test {
protected:
    std::shared_ptr<RecordingViewController::Log> log = std::make_shared<RecordingViewController::Log>();
    std::shared_ptr<RecordingViewController> a = RecordingViewController::create("A", log);
    std::shared_ptr<RecordingViewController> b = RecordingViewController::create("B", log);
    std::shared_ptr<UIWindow> window = UIWindow::create(CGRect(0, 0, 320, 480));
};

TEST_F(UIWindowTest, theRootViewFillsTheWindowAndIsReplacedWithTheRoot) {
    window->setRootViewController(a);
    EXPECT_EQ(window->rootViewController(), a);
    EXPECT_EQ(window->subviews(), std::vector{a->view()});
    EXPECT_EQ(a->view()->frame(), window->bounds());
    EXPECT_EQ(a->view()->window(), window);

    window->setRootViewController(b);
    EXPECT_EQ(window->subviews(), std::vector{b->view()});
    EXPECT_EQ(a->view()->superview(), nullptr);
}

TEST_F(UIWindowTest, theRootIsOnScreenWhileTheWindowShows) {
    EXPECT_TRUE(window->isHidden());
    window->setRootViewController(a);
    EXPECT_EQ(*log, (RecordingViewController::Log{"A.loadView", "A.viewDidLoad"}));

    log->clear();
    window->makeKeyAndVisible();
    window->makeKeyAndVisible();
    EXPECT_EQ(*log, (RecordingViewController::Log{"A.viewWillAppear", "A.viewDidAppear"}));

    log->clear();
    window->setRootViewController(b);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.loadView", "B.viewDidLoad", "A.viewWillDisappear",
                                                  "B.viewWillAppear", "A.viewDidDisappear", "B.viewDidAppear"}));

    log->clear();
    window->setHidden(true);
    EXPECT_EQ(*log, (RecordingViewController::Log{"B.viewWillDisappear", "B.viewDidDisappear"}));
}

TEST_F(UIWindowTest, oneWindowIsKeyAtATime) {
    auto other = UIWindow::create();
    EXPECT_FALSE(window->isKeyWindow());

    window->makeKeyAndVisible();
    other->makeKeyAndVisible();
    EXPECT_FALSE(window->isKeyWindow());
    EXPECT_TRUE(other->isKeyWindow());
    EXPECT_FALSE(other->isHidden());
}

TEST_F(UIWindowTest, theWindowOwnsItsRootButNotTheOtherWay) {
    std::weak_ptr<UIWindow> owner = window;
    std::weak_ptr<RecordingViewController> root = a;
    window->setRootViewController(a);
    a.reset();
    EXPECT_FALSE(root.expired());

    window.reset();
    EXPECT_TRUE(owner.expired());
    EXPECT_TRUE(root.expired());
}

}  // namespace
