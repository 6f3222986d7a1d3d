#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"

namespace {

using namespace Dispatch;

// What ran, in order, from whichever thread.
class Log {
public:
    std::function<void()> entry(std::string text) {
        return [this, text] { add(text); };
    }
    void add(const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST(ManualClock, runsNothingBeforeItsDeadlineAndDueWorkInDeadlineOrder) {
    ManualClock clock;
    Log log;
    auto queue = DispatchQueue::create("test.timed");
    auto start = DispatchTime::now();
    queue->asyncAfter(start + 3.0, log.entry("three"));
    DispatchQueue::global()->asyncAfter(start + DispatchTimeInterval::seconds(1), log.entry("one"));
    queue->asyncAfter(start + DispatchTimeInterval::milliseconds(2000), log.entry("two, first"));
    DispatchQueue::global()->asyncAfter(start + 2.0, log.entry("two, second"));

    clock.advance(0.999);
    EXPECT_TRUE(log.lines().empty());

    clock.advance(DispatchTimeInterval::seconds(60));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"one", "two, first", "two, second", "three"}));
    EXPECT_EQ(clock.now(), start + 60.999);
}

TEST(ManualClock, dueWorkSeesItsDeadlineAndWhatItSchedulesWithinTheSpanRuns) {
    ManualClock clock;
    auto start = DispatchTime::now();
    std::vector<DispatchTime> seen;  // each piece runs after the previous one has finished
    std::function<void()> step = [&] {
        seen.push_back(DispatchTime::now());
        if (seen.size() < 5) DispatchQueue::global()->asyncAfter(DispatchTime::now() + 0.1, step);
    };
    DispatchQueue::global()->asyncAfter(start + 0.1, step);

    clock.advance(0.35);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], start + 0.1);
    EXPECT_EQ(seen[1], start + 0.2);
    EXPECT_EQ(seen[2], start + 0.3);
    EXPECT_EQ(DispatchTime::now(), start + 0.35);
}

TEST(ManualClock, neverRunsWorkScheduledAfterNever) {
    ManualClock clock;
    bool ran = false;
    DispatchQueue::global()->asyncAfter(DispatchTime::now() + DispatchTimeInterval::never(), [&] { ran = true; });
    clock.advance(DispatchTimeInterval::seconds(100'000'000));
    EXPECT_FALSE(ran);
}

TEST(ManualClock, timedMainQueueWorkRunsWhenTheMainThreadAdvances) {
    ManualClock clock;
    Log log;
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + 1.0,
                                      [&] { log.add(isMainThread() ? "on main" : "elsewhere"); });
    clock.advance(1.0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"on main"});
}

TEST(ManualClock, timedMainQueueWorkWaitsForADrainWhenAnotherThreadAdvances) {
    ManualClock clock;
    Log log;
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + 1.0, log.entry("ran"));
    std::thread([&] { clock.advance(1.0); }).join();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ran"});
}

TEST(ManualClock, endsAGroupWaitWhenItPassesTheTimeout) {
    ManualClock clock;
    auto group = DispatchGroup::create();
    group->enter();
    auto timeout = DispatchTime::now() + 5.0;
    // Whether the advance comes before or during the wait, the wait ends timed out.
    std::thread advancer([&] { clock.advance(5.0); });
    EXPECT_EQ(group->wait(timeout), DispatchTimeoutResult::timedOut);
    advancer.join();
    group->leave();
    EXPECT_EQ(group->wait(DispatchTime::now() + 5.0), DispatchTimeoutResult::success);
}

TEST(ManualClock, movesWallTimeWithIt) {
    ManualClock clock;
    auto before = DispatchWallTime::now();
    clock.advance(DispatchTimeInterval::seconds(3600));
    EXPECT_EQ(DispatchWallTime::now(), before + 3600.0);
}

}  // namespace
