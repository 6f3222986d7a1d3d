#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/ManualClock.hpp"

namespace {

using namespace Dispatch;

TEST(DispatchWorkItem, aCancelledItemNeverRuns) {
    ManualClock clock;
    auto queue = DispatchQueue::create("test.items");
    int timedRuns = 0;
    int queuedRuns = 0;
    auto timed = DispatchWorkItem::create([&] { ++timedRuns; });
    auto queued = DispatchWorkItem::create([&] { ++queuedRuns; });

    queue->asyncAfter(DispatchTime::now() + 1.0, timed);
    timed->cancel();
    queue->sync([&] {
        queue->async(queued);  // waits behind this sync
        queued->cancel();
    });
    clock.advance(2.0);
    queue->sync([] {});

    EXPECT_TRUE(timed->isCancelled());
    EXPECT_EQ(timedRuns, 0);
    EXPECT_EQ(queuedRuns, 0);
    queued->perform();
    EXPECT_EQ(queuedRuns, 0);
}

TEST(DispatchWorkItem, anItemRunsEachTimeItIsSubmitted) {
    auto queue = DispatchQueue::create("test.items");
    std::atomic<int> runs = 0;  // the queue's runs and the direct one may overlap
    auto item = DispatchWorkItem::create([&] { ++runs; });
    queue->async(item);
    queue->async(item);
    item->perform();
    queue->sync([] {});
    EXPECT_FALSE(item->isCancelled());
    EXPECT_EQ(runs, 3);
}

}  // namespace
