/*
 * Checks the in-memory store: what changes leave behind, and how many announcements go out, to
 * whom and when. The fixture registers four counting subscribers before each of its tests, one for
 * all changes and three bound to a type. They run on the synchronous context, so the counts can be
 * compared right after a call without draining a queue. The tests outside the fixture make a store
 * of their own.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/MainQueue.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Tests/Storage/StorageTestTypes.hpp"

namespace {

using namespace StorageTests;
using TevoKit::Transaction;

// Counts the announcements each kind of subscriber receives, on the synchronous context.
class MemoryDataStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // counter is itself a reference, so the inner capture binds to the fixture's field and
        // stays valid after count has returned.
        auto count = [](int& counter) { return [&counter](const std::shared_ptr<TevoKit::DataStore>&) { ++counter; }; };
        // The returned handle is dropped, which must not end the subscription, or the counts below
        // would stay at 0.
        store->subscribe(Core::ExecutionContext::synchronous(), count(plain));
        store->subscribe<Note>(Core::ExecutionContext::synchronous(), count(notes));
        store->subscribe<Tag>(Core::ExecutionContext::synchronous(), count(tags));
        store->subscribe<Color>(Core::ExecutionContext::synchronous(), count(colors));
    }

    std::shared_ptr<TevoKit::MemoryDataStore> store = TevoKit::MemoryDataStore::create();
    int plain = 0, notes = 0, tags = 0, colors = 0;
};

TEST_F(MemoryDataStoreTest, aTransactionAnnouncesEachTouchedTypeOnce) {
    store->transaction([](Transaction& changes) {
        changes.upsert(Note{"1", "first"});
        changes.upsert(Note{"1", "second"});
        changes.remove(Core::Identifier<Tag>("t"));
    });

    // Three changes touch two types, Note and Tag, so the general subscriber hears 2 announcements
    // and not 3.
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(tags, 1);
    EXPECT_EQ(colors, 0);
    EXPECT_EQ(store->all<Note>(), (std::vector<Note>{Note{"1", "second"}}));
}

TEST_F(MemoryDataStoreTest, changesThatChangeNothingStillAnnounceTheirType) {
    // Each of these calls is a transaction of its own, so an empty list, an unknown id and an
    // empty type add up to 3.
    store->upsert(std::vector<Note>{});
    store->remove(Core::Identifier<Note>("never stored"));
    store->removeAll<Note>();

    EXPECT_EQ(plain, 3);
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(tags, 0);
}

TEST_F(MemoryDataStoreTest, removingEverythingReachesEverySubscriberOnce) {
    store->upsert(Note{"1", "one"});
    store->upsert(Tag{"t", "tag"});
    // The two upserts above were announced too, so the counters start again from 0.
    plain = notes = tags = 0;

    store->removeAll();

    // The removal is one announcement for the general subscriber, not one for each type. It also
    // reaches the Color subscriber, although no Color was ever stored.
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(tags, 1);
    EXPECT_EQ(colors, 1);
    EXPECT_TRUE(store->all<Note>().empty());
    EXPECT_EQ(store->item(Core::Identifier<Tag>("t")), std::nullopt);
}

TEST_F(MemoryDataStoreTest, aBodyThatChangesNothingAnnouncesNothing) {
    store->transaction([](Transaction&) {});
    EXPECT_EQ(plain, 0);
}

TEST_F(MemoryDataStoreTest, readsInsideTheBodySeeTheChangesMadeSoFar) {
    std::optional<Note> seen;
    store->transaction([&](Transaction& changes) {
        changes.upsert(Note{"1", "one"});
        seen = store->item(Core::Identifier<Note>("1"));
        // The change can already be read, but its announcement waits until the body has ended.
        EXPECT_EQ(plain, 0);
    });
    EXPECT_EQ(seen, (Note{"1", "one"}));
}

// Both types go by the same name, so with the id "1" their keys are equal. The lookup must
// therefore compare the type as well and give nothing, rather than an OtherNote taken for a Note.
TEST(MemoryDataStore, anItemOfAnotherTypeWithTheSameNameReadsAsAbsent) {
    auto store = TevoKit::MemoryDataStore::create();
    store->upsert(OtherNote{"1"});

    EXPECT_EQ(store->item(Core::Identifier<Note>("1")), std::nullopt);
    EXPECT_TRUE(store->all<Note>().empty());
    EXPECT_EQ(store->all<OtherNote>().size(), 1u);
}

TEST(MemoryDataStore, allIsASnapshot) {
    auto store = TevoKit::MemoryDataStore::create();
    store->upsert(Note{"1", "one"});
    auto before = store->all<Note>();

    store->upsert(Note{"2", "two"});

    EXPECT_EQ(before.size(), 1u);
    EXPECT_EQ(store->all<Note>().size(), 2u);
}

TEST(MemoryDataStore, subscribersRunThroughTheirContext) {
    auto store = TevoKit::MemoryDataStore::create();
    std::shared_ptr<TevoKit::DataStore> synchronousGot, mainGot;
    store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto& received) { synchronousGot = received; });
    // Without a context the subscriber is reached through the main queue, so mainGot stays null
    // until the drain.
    store->subscribe([&](const auto& received) { mainGot = received; });

    store->upsert(Note{"1", "one"});

    EXPECT_EQ(synchronousGot, store);
    EXPECT_EQ(mainGot, nullptr);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(mainGot, store);
}

TEST(MemoryDataStore, aCancelledSubscriptionAndAGoneStoreDeliverNothing) {
    int calls = 0;
    auto store = TevoKit::MemoryDataStore::create();
    auto subscription = store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto&) { ++calls; });
    // This one is not cancelled: its announcement would come through the main queue, and the store
    // is gone before that is drained.
    store->subscribe<Note>([&](const auto&) { ++calls; });

    subscription.cancel();
    store->upsert(Note{"1", "one"});
    store.reset();
    Dispatch::MainQueue::drain();

    EXPECT_EQ(calls, 0);
}

}  // namespace
