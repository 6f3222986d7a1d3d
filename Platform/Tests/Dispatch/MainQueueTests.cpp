#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

namespace {

using namespace Dispatch;

TEST(MainQueue, asyncNeverRunsTheWorkInsideTheCallAndRunUntilRunsIt) {
    bool ran = false;
    DispatchQueue::main()->async([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(MainQueue::runUntil([&] { return ran; }, 30));
}

TEST(MainQueue, runUntilGivesUpAfterItsTimeout) {
    EXPECT_FALSE(MainQueue::runUntil([] { return false; }, 0.01));
}

TEST(MainQueue, drainRunsWhatIsQueuedNowButNotWhatThatQueues) {
    int outer = 0;
    int inner = 0;
    DispatchQueue::main()->async([&] {
        ++outer;
        DispatchQueue::main()->async([&] { ++inner; });
    });
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(MainQueue::drain(), 0u);
}

TEST(MainQueue, theMainThreadIsTheOneThatDrainsIt) {
    EXPECT_TRUE(isMainThread());
    bool onMainInMainWork = false;
    DispatchQueue::main()->async([&] { onMainInMainWork = isMainThread(); });
    MainQueue::drain();
    EXPECT_TRUE(onMainInMainWork);
    std::atomic<bool> onMainInGlobalWork = true;
    auto group = DispatchGroup::create();
    group->enter();
    DispatchQueue::global()->async([&, group] {
        onMainInGlobalWork = isMainThread();
        group->leave();
    });
    group->wait();
    EXPECT_FALSE(onMainInGlobalWork);
}

TEST(MainQueue, runServesSyncFromOtherThreadsUntilStopped) {
    std::atomic<bool> ranOnMain = false;
    DispatchQueue::global()->async([&] {
        ranOnMain = DispatchQueue::main()->sync([] { return isMainThread(); });
        DispatchQueue::main()->async([] { MainQueue::stop(); });
    });
    MainQueue::run();
    EXPECT_TRUE(ranOnMain);
}

}  // namespace
