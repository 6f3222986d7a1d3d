/*
 * Checks when animation blocks and their completions run. The block runs inside the call, so its
 * changes can be read at once, while the completion waits for the duration and delay to pass on a
 * clock the test moves by hand. The switch that turns animations off is shared by all views, so
 * the fixture turns it on again after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using UIKit::UIView;
using Options = UIView::AnimationOptions;

class UIViewAnimationTest : public testing::Test {
protected:
    ~UIViewAnimationTest() override { UIView::setAnimationsEnabled(true); }

    // The callback captures the fixture, so it may run only while the fixture is alive.
    std::function<void(bool)> recordCompletion() {
        return [this](bool finished) { completions.push_back(finished); };
    }

    Dispatch::ManualClock clock;
    std::vector<bool> completions;
};

TEST_F(UIViewAnimationTest, animationsRunAtOnceAndTheCompletionWhenTheDurationHasPassed) {
    auto view = UIView::create();
    UIView::animate(
        0.3, [&] { view->setAlpha(0); }, recordCompletion());
    EXPECT_EQ(view->alpha(), 0);

    // Draining before the clock moves would bring out a completion that had been queued without
    // its delay.
    Dispatch::MainQueue::drain();
    clock.advance(0.29);
    EXPECT_TRUE(completions.empty());
    clock.advance(0.01);
    EXPECT_EQ(completions, std::vector{true});
}

TEST_F(UIViewAnimationTest, aDelayAddsToTheWait) {
    // An empty animation block is accepted. The wait is 1.0 + 0.3 = 1.3, so nothing has come at
    // 1.29.
    UIView::animate(0.3, 1.0, Options::curveEaseIn, {}, recordCompletion());
    clock.advance(1.29);
    EXPECT_TRUE(completions.empty());
    clock.advance(0.01);
    EXPECT_EQ(completions, std::vector{true});
}

TEST_F(UIViewAnimationTest, aTransitionRecordsItsViewDurationAndOptions) {
    auto view = UIView::create();
    auto options = Options::transitionCrossDissolve | Options::allowUserInteraction;
    bool ran = false;
    UIView::transition(
        view, 0.5, options, [&] { ran = true; }, recordCompletion());

    EXPECT_TRUE(ran);
    auto record = UIView::lastAnimation();
    ASSERT_TRUE(record.has_value());
    // The record holds its view weakly, so it has to be locked before the comparison.
    EXPECT_EQ(record->view.lock(), view);
    EXPECT_EQ(record->duration, 0.5);
    EXPECT_EQ(record->options, options);

    clock.advance(0.5);
    EXPECT_EQ(completions, std::vector{true});
}

TEST_F(UIViewAnimationTest, withAnimationsDisabledDurationsCountAsZeroButTheCompletionStillWaitsForTheMainQueue) {
    UIView::setAnimationsEnabled(false);
    UIView::animate(0.3, 2.0, {}, {}, recordCompletion());

    // Turning animations off zeroes the delay of 2.0 as well as the duration. The completion then
    // needs a drain of the queue but no step of the clock.
    EXPECT_EQ(UIView::lastAnimation()->duration, 0);
    EXPECT_EQ(UIView::lastAnimation()->delay, 0);
    EXPECT_TRUE(completions.empty());
    Dispatch::MainQueue::drain();
    EXPECT_EQ(completions, std::vector{true});
}

TEST_F(UIViewAnimationTest, performWithoutAnimationRestoresThePreviousSetting) {
    bool inside = true;
    UIView::performWithoutAnimation([&] {
        // The inner call has to put back the "off" it found. Were it to switch animations on,
        // inside would be true.
        UIView::performWithoutAnimation([] {});
        inside = UIView::areAnimationsEnabled();
    });
    EXPECT_FALSE(inside);
    EXPECT_TRUE(UIView::areAnimationsEnabled());

    UIView::setAnimationsEnabled(false);
    UIView::performWithoutAnimation([] {});
    EXPECT_FALSE(UIView::areAnimationsEnabled());

    UIView::setAnimationsEnabled(true);
    // The setting has to come back even when the block leaves by an exception, and the exception
    // still reaches the caller.
    EXPECT_THROW(UIView::performWithoutAnimation([] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_TRUE(UIView::areAnimationsEnabled());
}

}  // namespace
