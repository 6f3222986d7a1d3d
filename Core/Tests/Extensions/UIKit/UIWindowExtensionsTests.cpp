#include <gtest/gtest.h>

#include "Core/Sources/Core/Extensions/UIKit/UIWindowExtensions.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"

namespace {

using UIKit::UIView;
using UIKit::UIViewController;
using UIKit::UIWindow;
using Options = UIView::AnimationOptions;

// A shown window whose root presents another controller.
class SetRootViewController : public testing::Test {
protected:
    SetRootViewController() {
        window->setRootViewController(oldRoot);
        window->makeKeyAndVisible();
        oldRoot->present(presented, false);
    }

    std::function<void()> countCompletion() {
        return [this] { ++completions; };
    }
    void expectReplaced() {
        EXPECT_EQ(window->rootViewController(), newRoot);
        EXPECT_EQ(oldRoot->presentedViewController(), nullptr);
        EXPECT_EQ(oldRoot->view()->superview(), nullptr);
        EXPECT_EQ(completions, 1);
    }

    Dispatch::ManualClock clock;
    std::shared_ptr<UIWindow> window = UIWindow::create(UIKit::CGRect(0, 0, 320, 480));
    std::shared_ptr<UIViewController> oldRoot = UIViewController::create();
    std::shared_ptr<UIViewController> presented = UIViewController::create();
    std::shared_ptr<UIViewController> newRoot = UIViewController::create();
    int completions = 0;
};

TEST_F(SetRootViewController, withoutAnimationReplacesAtOnceAndCleansUpTheOldRoot) {
    Core::setRootViewController(window, newRoot, false, 0.3, Options::transitionCrossDissolve, countCompletion());
    expectReplaced();
}

TEST_F(SetRootViewController, animatedRunsATransitionAndCleansUpWhenItEnds) {
    Core::setRootViewController(window, newRoot, true, 0.3, Options::transitionCrossDissolve, countCompletion());
    auto record = UIView::lastAnimation();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->view.lock(), window);
    EXPECT_EQ(record->duration, 0.3);
    EXPECT_EQ(window->rootViewController(), newRoot);
    EXPECT_EQ(completions, 0);
    clock.advance(0.3);
    Dispatch::MainQueue::drain();
    expectReplaced();
}

TEST_F(SetRootViewController, theSameRootChangesNothingAndSkipsTheCompletion) {
    Core::setRootViewController(window, oldRoot, false, 0.3, {}, countCompletion());
    EXPECT_EQ(window->rootViewController(), oldRoot);
    EXPECT_EQ(oldRoot->presentedViewController(), presented);
    EXPECT_EQ(completions, 0);
}

TEST_F(SetRootViewController, theTransitionDoesNotKeepTheWindowAlive) {
    std::weak_ptr<UIWindow> watch = window;
    Core::setRootViewController(window, newRoot, true, 0.3, {}, countCompletion());
    window.reset();
    EXPECT_TRUE(watch.expired());
    clock.advance(0.3);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(completions, 1);
}

}  // namespace
