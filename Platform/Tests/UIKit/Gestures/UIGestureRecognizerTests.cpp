/*
 * Drives a pan recogniser through simulated drags and checks what its listener hears, then checks
 * how rectangles convert between nested views. The view must sit in a shown window before the pan
 * can reach it. The recogniser holds its target weakly, so the test's own shared_ptr is what keeps
 * the listener alive.
 */
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"

namespace {

using UIKit::CGPoint;
using UIKit::UIGestureRecognizer;
using UIKit::UIPanGestureRecognizer;

struct Listener : Foundation::NSObject {
    std::vector<std::pair<UIGestureRecognizer::State, double>> seen;
    void panned(UIPanGestureRecognizer& sender) { seen.emplace_back(sender.state(), sender.translation(nullptr).y); }
};

TEST(UIPanGestureRecognizer, ReportsBeganEachTranslationThenTheEnd) {
    auto window = UIKit::UIWindow::create({0, 0, 320, 480});
    auto view = UIKit::UIView::create({0, 0, 100, 100});
    window->addSubview(view);
    window->setHidden(false);
    auto listener = std::make_shared<Listener>();
    auto pan = UIPanGestureRecognizer::create(listener, UIKIT_GESTURE_ACTION(Listener, panned));
    view->addGestureRecognizer(pan);
    EXPECT_EQ(pan->view(), view);
    // The points are translations from the start, not steps: the second change reports 12, not 17.
    // The final true ends the drag as cancelled, still at 12.
    EXPECT_TRUE(UIKit::UserActions::pan(pan, {CGPoint{0, 5}, CGPoint{0, 12}}, true));
    using State = UIGestureRecognizer::State;
    std::vector<std::pair<State, double>> expected{
        {State::began, 0}, {State::changed, 5}, {State::changed, 12}, {State::cancelled, 12}};
    EXPECT_EQ(listener->seen, expected);
    EXPECT_EQ(pan->actionNames(), std::vector<std::string>{"panned"});

    listener.reset();  // targets are weak
    EXPECT_TRUE(pan->actionNames().empty());
    view->removeFromSuperview();
    EXPECT_FALSE(UIKit::UserActions::pan(pan, {}));
}

TEST(UIView, ConvertsRectanglesBetweenViewsAndTheWindow) {
    auto window = UIKit::UIWindow::create({0, 0, 320, 480});
    auto outer = UIKit::UIView::create({10, 20, 200, 200});
    auto inner = UIKit::UIView::create({5, 5, 50, 50});
    window->addSubview(outer);
    outer->addSubview(inner);
    // convert maps from the named view into the receiver, nullptr meaning the window. The origin
    // of inner lies at (10 + 5, 20 + 5), hence -15 and -25.
    EXPECT_EQ(inner->convert({0, 0, 10, 10}, nullptr), UIKit::CGRect(-15, -25, 10, 10));
    EXPECT_EQ(outer->convert({1, 1, 2, 2}, inner), UIKit::CGRect(6, 6, 2, 2));
}

}  // namespace
