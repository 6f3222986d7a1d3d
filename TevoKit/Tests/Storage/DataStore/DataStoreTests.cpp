/*
 * Pins down how store keys are built and compared, then drives the typed calls of a data store
 * through the in-memory store. Each store test runs as one sequence on a single store, so an
 * expectation depends on the changes made above it.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "TevoKit/Sources/Storage/DataStore/StoreKey.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Tests/Storage/StorageTestTypes.hpp"

namespace {

using namespace StorageTests;
using TevoKit::StoreKey;

TEST(StoreKey, isTheTypeNameAndTheIdText) {
    EXPECT_EQ(TevoKit::storeKey(Note{"n1", "hello"}), StoreKey("Note", "n1"));
    EXPECT_EQ(StoreKey(Core::Identifier<Tag>("t1")), StoreKey("Tag", "t1"));
    // Profile has no id per item: its key takes the fixed text "0", so a second Profile lands on
    // the key of the first and replaces it.
    EXPECT_EQ(TevoKit::storeKey(Profile("Ada")), StoreKey("Profile", "0"));
    EXPECT_EQ(Profile::uniqueIdentifier().rawValue, "0");
}

TEST(StoreKey, equalKeysHashAlikeAndEitherFieldTellsKeysApart) {
    std::unordered_set<StoreKey> keys{StoreKey("Note", "1"), StoreKey("Note", "1"), StoreKey("Note", "2"),
                                      StoreKey("Tag", "1")};
    EXPECT_EQ(std::hash<StoreKey>{}(StoreKey("Note", "1")), std::hash<StoreKey>{}(StoreKey("Note", "1")));
    // Four keys go in, but the two for Note 1 are equal, so 3 remain.
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_NE(StoreKey("Note", "1"), StoreKey("Note", "2"));
    EXPECT_NE(StoreKey("Note", "1"), StoreKey("Tag", "1"));
}

TEST(DataStore, aUniquelyStorableTypeKeepsOnlyTheLastItem) {
    auto store = TevoKit::MemoryDataStore::create();
    EXPECT_EQ(store->item<Profile>(), std::nullopt);

    store->upsert(Profile("Ada"));
    store->upsert(Profile("Grace"));

    EXPECT_EQ(store->item<Profile>(), Profile("Grace"));
    EXPECT_EQ(store->all<Profile>(), std::vector<Profile>{Profile("Grace")});
}

TEST(DataStore, conveniencesForwardToTheRequirements) {
    auto store = TevoKit::MemoryDataStore::create();
    EXPECT_EQ(store->first<Note>(), std::nullopt);
    Note a{"a", "A"}, b{"b", "B"}, c{"c", "C"};

    store->upsert(std::vector<Note>{a, b, c});
    // The unknown id in the list must not stop a from being removed; b and c stay.
    store->remove(std::vector<Note>{a, Note{"unknown", ""}});
    EXPECT_EQ(store->item(Core::Identifier<Note>("a")), std::nullopt);
    EXPECT_EQ(store->item(b.id), b);

    store->remove(b);
    store->remove(Core::Identifier<Note>("unknown"));
    // With a and b gone, c is the one item left, so the answer does not depend on the order the
    // store keeps.
    EXPECT_EQ(store->first<Note>(), c);

    store->transaction([&](TevoKit::Transaction& changes) {
        changes.upsert(a);
        changes.remove(c.id);
    });
    EXPECT_EQ(store->all<Note>(), std::vector<Note>{a});
}

}  // namespace
