/*
 * Tests the wrapper that runs a store's work on a queue of its own: writes from many threads,
 * reads inside a transaction, where subscribers run, and cancellation. Announcements may still be
 * waiting when a write returns. The tests therefore read from the store before they check: the
 * read is queued behind the earlier work, so that work has run when it returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/ThreadSafeDataStore.hpp"
#include "TevoKit/Tests/Storage/StorageTestTypes.hpp"

namespace {

using namespace StorageTests;

TEST(ThreadSafeDataStore, upsertsFromManyThreadsAllArriveAndAreEachAnnounced) {
    auto store = TevoKit::threadSafe(TevoKit::MemoryDataStore::create());
    // Atomic because the callback runs on the store's queue while the test's own thread reads the
    // count.
    std::atomic<int> announced = 0;
    store->subscribe<Note>(Core::ExecutionContext::synchronous(), [&](const auto&) { ++announced; });
    constexpr int threads = 8, upserts = 50;

    std::vector<std::thread> writers;
    for (int thread = 0; thread < threads; ++thread) {
        writers.emplace_back([&, thread] {
            // The ids of the threads do not overlap: thread 0 writes 0 to 49 and thread 7 writes
            // 350 to 399, so 400 different notes must arrive.
            for (int i = 0; i < upserts; ++i)
                store->upsert(Note{Core::Identifier<Note>(std::to_string(thread * upserts + i)), "note"});
        });
    }
    for (auto& writer : writers) writer.join();

    // The relays are queued behind the commits, so a read after them finds them run.
    EXPECT_EQ(store->all<Note>().size(), static_cast<std::size_t>(threads * upserts));
    // Each upsert is a transaction of its own, so 400 announcements are due and none may be
    // merged.
    EXPECT_EQ(announced, threads * upserts);
}

TEST(ThreadSafeDataStore, aReadInsideTheBodySeesTheStateBeforeTheTransaction) {
    auto store = TevoKit::threadSafe(TevoKit::MemoryDataStore::create());
    store->upsert(Note{"1", "old"});
    std::optional<Note> inside;

    store->transaction([&](TevoKit::Transaction& changes) {
        changes.upsert(Note{"1", "new"});
        changes.upsert(Note{"2", "added"});
        // Changes are held back until the body ends, so this still finds "old"; the plain memory
        // store would show "new" here. The read must also not wait for the transaction it is made
        // in.
        inside = store->item(Core::Identifier<Note>("1"));
        EXPECT_EQ(store->item(Core::Identifier<Note>("2")), std::nullopt);
    });

    EXPECT_EQ(inside, (Note{"1", "old"}));
    EXPECT_EQ(store->item(Core::Identifier<Note>("1")), (Note{"1", "new"}));
}

TEST(ThreadSafeDataStore, subscribersReceiveTheWrapperOnItsQueueOrOnTheirContext) {
    auto store = TevoKit::threadSafe(TevoKit::MemoryDataStore::create());
    std::shared_ptr<TevoKit::DataStore> synchronousGot, mainGot;
    std::string label;
    // Synchronous here means on the thread that announces, which is the store's queue, so the
    // label of that queue is what the callback sees.
    store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto& received) {
        synchronousGot = received;
        label = Dispatch::DispatchQueue::currentLabel();
    });
    store->subscribe<Note>([&](const auto& received) { mainGot = received; });

    store->upsert(Note{"1", "one"});
    // Waits for the announcement to run; without it the checks below could look at synchronousGot
    // and label while the queue still writes them.
    store->all<Note>();

    EXPECT_EQ(synchronousGot, store);
    EXPECT_EQ(label, "ThreadSafeDataStore:MemoryDataStore");
    // The main queue gets its work from the store's queue at a moment this thread does not
    // control, so the test waits for the result instead of draining a fixed number of times.
    EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return mainGot != nullptr; }, 10));
    EXPECT_EQ(mainGot, store);
}

TEST(ThreadSafeDataStore, aSubscriberOnTheStoresQueueMaySubscribeAgain) {
    auto store = TevoKit::threadSafe(TevoKit::MemoryDataStore::create());
    std::atomic<int> later = 0;
    std::optional<Core::Cancellable> second;
    auto first = store->subscribe<Note>(Core::ExecutionContext::synchronous(), [&](const auto&) {
        // The guard makes the inner subscription once; the second upsert would otherwise add
        // another.
        if (!second)
            second = store->subscribe<Note>(Core::ExecutionContext::synchronous(), [&](const auto&) { ++later; });
    });

    store->upsert(Note{"1", "one"});
    store->upsert(Note{"2", "two"});
    store->all<Note>();

    // The later subscriber is made during the first announcement and must not hear that one, so
    // the second upsert alone counts.
    EXPECT_EQ(later, 1);
}

TEST(ThreadSafeDataStore, aCancelledSubscriptionHearsNoLaterChange) {
    auto store = TevoKit::threadSafe(TevoKit::MemoryDataStore::create());
    std::atomic<int> calls = 0;
    auto subscription = store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto&) { ++calls; });

    subscription.cancel();
    store->upsert(Note{"1", "one"});
    // Gives a callback that was wrongly kept the chance to run before the count is checked.
    store->all<Note>();

    EXPECT_EQ(calls, 0);
}

}  // namespace
