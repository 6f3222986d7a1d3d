/*
 * Checks the in-memory setting store: defaults, read-back, removal and how often subscribers are
 * told. Each test gets a fresh store and counter, and SetUp subscribes synchronously, so a count
 * can be compared straight after the call that raised it.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Storage/SettingStore/Stores/MemorySettingStore.hpp"

namespace {

using TevoKit::Setting;

class MemorySettingStoreTest : public testing::Test {
protected:
    void SetUp() override {
        store->subscribe(Core::ExecutionContext::synchronous(), [this](const auto& received) {
            EXPECT_EQ(received, store);
            ++notices;
        });
    }

    std::shared_ptr<TevoKit::MemorySettingStore> store = TevoKit::MemorySettingStore::create();
    int notices = 0;
    Setting<int> volume{"volume", 1};
};

TEST_F(MemorySettingStoreTest, aKeyNeverSetReadsAsTheDefault) {
    EXPECT_EQ(store->value(volume), 1);
    EXPECT_EQ(notices, 0);
}

TEST_F(MemorySettingStoreTest, anUpdateIsReadBackAndNotifiedOnce) {
    store->update(volume, 5);

    EXPECT_EQ(store->value(volume), 5);
    EXPECT_EQ(notices, 1);
}

TEST_F(MemorySettingStoreTest, removeReturnsTheValueInEffectAndAlwaysNotifies) {
    store->update(volume, 5);

    EXPECT_EQ(store->remove(volume), 5);
    EXPECT_EQ(store->remove(volume), 1);
    // One notice for the update and two for the removes, the second of which had no entry left to
    // delete.
    EXPECT_EQ(notices, 3);
}

TEST_F(MemorySettingStoreTest, removeAllNotifiesOnceEvenWhenEmpty) {
    store->removeAll();
    EXPECT_EQ(notices, 1);

    store->update(volume, 5);
    store->removeAll();
    EXPECT_EQ(store->value(volume), 1);
}

TEST_F(MemorySettingStoreTest, settingsOfOneKeyShareAnEntryWhateverTheirType) {
    Setting<std::string> volumeName("volume", "quiet");
    // The entry now holds a string, so the int setting reads its own default, 1. Removing through
    // the int setting also returns 1, yet it deletes the string, which is why volumeName falls
    // back to "quiet".
    store->update(volumeName, "loud");

    EXPECT_EQ(store->value(volume), 1);
    EXPECT_EQ(store->remove(volume), 1);
    EXPECT_EQ(store->value(volumeName), "quiet");
}

}  // namespace
