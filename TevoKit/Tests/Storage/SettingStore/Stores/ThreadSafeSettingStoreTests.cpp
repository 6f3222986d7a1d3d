/*
 * Checks the wrapper that runs another setting store's work on a dispatch queue. Updates may still
 * be queued when they return, whereas value, remove and batch wait for their result, and the tests
 * use those waiting calls to observe earlier changes. The remaining tests cover which store
 * subscribers receive, where they are called, and the queue's label.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Stores/MemorySettingStore.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Stores/ThreadSafeSettingStore.hpp"

namespace {

using TevoKit::Setting;
using TevoKit::ThreadSafeSettingStore;

class ThreadSafeSettingStoreTest : public testing::Test {
protected:
    std::shared_ptr<TevoKit::MemorySettingStore> inner = TevoKit::MemorySettingStore::create();
    std::shared_ptr<ThreadSafeSettingStore> store = ThreadSafeSettingStore::create(inner);
    Setting<int> counter{"counter", 0};
};

TEST_F(ThreadSafeSettingStoreTest, queuedChangesAreSeenByTheNextWaitingCall) {
    store->update(counter, 1);
    EXPECT_EQ(store->value(counter), 1);

    for (int value = 2; value <= 10; ++value) store->update(counter, value);
    // Queued updates must run in the order they were made: returning 10 shows that the last of the
    // nine in the loop took effect before the remove.
    EXPECT_EQ(store->remove(counter), 10);

    store->update(counter, 11);
    store->removeAll();
    EXPECT_EQ(store->value(counter), 0);
}

TEST_F(ThreadSafeSettingStoreTest, batchesFromManyThreadsDoNotInterleave) {
    constexpr int threads = 8, increments = 50;
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        workers.emplace_back([&] {
            for (int i = 0; i < increments; ++i) {
                // The read and the write have to share one batch. As separate calls, two threads
                // could both read 7 and both write 8, losing an increment; as a batch, the 8
                // threads' 50 rounds add up to exactly 400.
                store->batch(
                    [&](TevoKit::SettingStore& settings) { settings.update(counter, settings.value(counter) + 1); });
            }
        });
    }
    for (auto& worker : workers) worker.join();

    EXPECT_EQ(store->value(counter), threads * increments);
}

TEST_F(ThreadSafeSettingStoreTest, subscribersReceiveTheStoreTheInnerStoreNotifiedWith) {
    std::shared_ptr<TevoKit::ReadableSettingStore> synchronousGot, mainGot;
    std::string label;
    store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto& received) {
        synchronousGot = received;
        label = Dispatch::DispatchQueue::currentLabel();
    });
    // Without a context the handler is delivered on the main queue, so it does not run until that
    // queue is drained below.
    store->subscribe([&](const auto& received) { mainGot = received; });

    store->update(counter, 1);
    store->value(counter);  // waits for the update, behind which the relay was queued
    store->value(counter);  // waits for the relay

    EXPECT_EQ(synchronousGot, inner);
    // The synchronous handler ran on the store's own queue, and the second waiting call above
    // ensures it has finished before its results are read here.
    EXPECT_EQ(label, ThreadSafeSettingStore::queueLabel);
    EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return mainGot != nullptr; }, 10));
    EXPECT_EQ(mainGot, inner);
}

TEST_F(ThreadSafeSettingStoreTest, everyInstanceUsesTheSameQueueLabel) {
    auto other = ThreadSafeSettingStore::create(TevoKit::MemorySettingStore::create());
    std::string label;
    // The label is read on the next line, which relies on batch returning only after its closure
    // has run.
    other->batch([&](TevoKit::SettingStore&) { label = Dispatch::DispatchQueue::currentLabel(); });
    EXPECT_EQ(label, "com.orvane.TevoKit.SettingStore.BinarySettingStore");
}

}  // namespace
