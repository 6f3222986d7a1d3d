#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>

#include "Core/Sources/Core/Replay/Replay.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"

namespace {

using Core::ReplayResult;

// Replays on the manual clock, delivering on the main queue this test thread drains.
class Replay : public testing::Test {
protected:
    // A step that counts itself once it has called done, so a count seen means the next attempt is set.
    std::function<void(std::function<void()>)> countingStep() {
        return [this](const std::function<void()>& done) {
            done();
            ++steps;
        };
    }
    auto record() {
        return [this](ReplayResult value) { result = value; };
    }
    bool waitFor(const std::function<bool()>& condition) { return Dispatch::MainQueue::runUntil(condition, 10); }

    Dispatch::ManualClock clock;
    std::atomic<int> steps = 0;
    std::optional<ReplayResult> result;
};

TEST_F(Replay, aConditionTrueAtOnceRunsTheStepOnceAndCompletes) {
    Core::replay(
        countingStep(), 0.1, 3, [] { return true; }, Core::ExecutionContext::main(), record());
    // The step counts itself after done, so the result can arrive first: wait for both.
    ASSERT_TRUE(waitFor([&] { return result.has_value() && steps == 1; }));
    EXPECT_EQ(result, ReplayResult::complete);
    clock.advance(0.1);
    EXPECT_EQ(steps, 1);
}

TEST_F(Replay, aConditionNeverTrueRunsOnlyAttemptsThatStartBeforeTheDeadline) {
    Core::replay(
        countingStep(), 0.1, 3, [] { return false; }, Core::ExecutionContext::main(), record());
    ASSERT_TRUE(waitFor([&] { return steps == 1; }));
    clock.advance(0.1);
    clock.advance(0.1);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(result.has_value());
    clock.advance(0.1);  // this attempt starts 0.3 s after the call: too late
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(result, ReplayResult::timedOut);
    EXPECT_EQ(steps, 3);
}

TEST_F(Replay, waitsEveryIntervalAfterTheStepFinished) {
    int checks = 0;
    Core::replay([this] { ++steps; }, 0.5, 10, [&] { return ++checks == 2; }, Core::ExecutionContext::main(), record());
    ASSERT_TRUE(waitFor([&] { return steps == 1; }));
    clock.advance(0.49);
    EXPECT_EQ(steps, 1);
    clock.advance(0.01);
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(result, ReplayResult::complete);
    EXPECT_EQ(steps, 2);
}

TEST_F(Replay, noTimeAllowedTimesOutAtOnceWithoutRunningTheStep) {
    struct Case {
        double every, for_;
    };
    for (auto [every, for_] : {Case{0.1, 0}, Case{std::nan(""), 3}, Case{0.1, std::nan("")}, Case{-0.1, 3}}) {
        result.reset();
        Core::replay(
            countingStep(), every, for_, [] { return false; }, Core::ExecutionContext::main(), record());
        ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << every << " " << for_;
        EXPECT_EQ(result, ReplayResult::timedOut);
    }
    EXPECT_EQ(steps, 0);
}

TEST_F(Replay, aStepThatNeverCallsDoneEndsWithoutAResult) {
    Core::replay([this](const std::function<void()>&) { ++steps; }, 0.1, 3, [] { return true; },
                 Core::ExecutionContext::main(), record());
    ASSERT_TRUE(waitFor([&] { return steps == 1; }));
    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(result.has_value());
}

}  // namespace
