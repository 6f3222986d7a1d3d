/*
 * Tests that a DispatchGroup counts enter and leave calls, and that wait and notify act once the
 * count is back at zero. Work runs on global queues, while notifications go to the main queue,
 * which the test has to run itself.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

namespace {

using namespace Dispatch;

TEST(DispatchGroup, waitBlocksUntilEveryEnterHasLeft) {
    auto group = DispatchGroup::create();
    std::atomic<int> finished = 0;
    for (int i = 0; i < 8; ++i) {
        // Entering happens here and not inside the block; otherwise wait could find the group
        // still empty and return before any work had begun.
        group->enter();
        DispatchQueue::global()->async([group, &finished] {
            finished.fetch_add(1);
            group->leave();
        });
    }
    group->wait();
    EXPECT_EQ(finished.load(), 8);
}

TEST(DispatchGroup, notifyRunsOnItsQueueOnceTheGroupIsEmpty) {
    auto group = DispatchGroup::create();
    group->enter();
    bool notified = false;
    group->notify(DispatchQueue::main(), [&] { notified = isMainThread(); });
    MainQueue::drain();
    EXPECT_FALSE(notified);

    DispatchQueue::global()->async([group] { group->leave(); });
    // The notification needs this thread to run the main queue, so a blocking wait would never see
    // it. As the flag is written and read on this one thread, it need not be atomic.
    EXPECT_TRUE(MainQueue::runUntil([&] { return notified; }, 30));
}

TEST(DispatchGroup, waitOnAnEmptyGroupReturnsAtOnce) {
    auto group = DispatchGroup::create();
    // A deadline of now turns wait into a poll: it reports the state without blocking.
    EXPECT_EQ(group->wait(DispatchTime::now()), DispatchTimeoutResult::success);
    group->enter();
    EXPECT_EQ(group->wait(DispatchTime::now()), DispatchTimeoutResult::timedOut);
    group->leave();
}

TEST(DispatchGroupDeathTest, leaveWithoutEnterStops) {
    // This style runs the test afresh in a new process instead of forking one that may already
    // have worker threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto group = DispatchGroup::create();
    EXPECT_DEATH(group->leave(), "Fatal error: DispatchGroup.leave\\(\\) called more often than enter\\(\\)");
}

}  // namespace
