/*
 * Checks the keychain-backed setting store from both sides: tests write through the store and
 * inspect the resulting items with direct SecItem calls, or plant items directly and read them
 * through the store. The fixture derives a service name from the running test, clears that service
 * before and after, and has its stores report into one notice counter and one log capture. The
 * refused write stays outside the fixture and runs in a child process with a store, log and
 * counter of its own. The last test needs no keychain, as it covers only how an access group is
 * named.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Security/SecItem.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Stores/KeychainSettingStore.hpp"
#include "testing/LogCapture.hpp"

namespace {

using namespace Security;
using TevoKit::KeychainAccessGroup;
using TevoKit::KeychainStoreSettings;
using TevoKit::Logger;
using TevoKit::Setting;
using Accessibility = KeychainStoreSettings::Accessibility;

// Shared by the cleanup and the removeAll test, so a class left out here would be neither cleared
// between tests nor checked after removeAll.
constexpr ItemClass everyClass[] = {ItemClass::genericPassword, ItemClass::internetPassword, ItemClass::certificate,
                                    ItemClass::key, ItemClass::identity};

// Each test owns the items of its own service on the real Secret Service.
class KeychainSettingStoreTest : public testing::Test {
protected:
    // Clearing up front as well matters after a run that crashed: TearDown was skipped then, and
    // the service name is the same on the next run.
    void SetUp() override { removeEverything(); }
    void TearDown() override { removeEverything(); }

    // Built from the running test's name, so it can only be called while a test runs:
    // current_test_info() is null otherwise. The suffix gives a neighbouring service, such as
    // ".other", that removeAll must leave alone.
    static std::string service(const std::string& suffix = "") {
        return std::string("com.orvane.tests.KeychainSettingStore.") +
               testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    }

    // Stores made within one test share the service, the counter and the log, so two of them with
    // different groups or accessibility still meet at the same item, and their notices add up.
    std::shared_ptr<TevoKit::KeychainSettingStore> makeStore(
        const std::string& group = "TEAM.com.orvane.shared",
        const Accessibility& accessibility = Accessibility::afterFirstUnlockThisDeviceOnly()) {
        auto store = TevoKit::KeychainSettingStore::create(
            Foundation::JSONDecoder(), Foundation::JSONEncoder(),
            KeychainStoreSettings(service(), KeychainAccessGroup(group), accessibility), log.logger());
        // The synchronous context lets a test read the counter right after a call. The handler
        // captures a raw pointer to compare identity without itself holding a reference to the
        // store it is subscribed to.
        store->subscribe(Core::ExecutionContext::synchronous(), [this, raw = store.get()](const auto& received) {
            EXPECT_EQ(received.get(), raw);
            ++notices;
        });
        return store;
    }

    // Every item of the key under the service, with attributes and data.
    static std::vector<KeychainAttributes> items(const std::string& key) {
        return SecItemCopyMatching(
                   {.attributes = {.itemClass = ItemClass::genericPassword, .service = service(), .account = key},
                    .matchLimit = MatchLimit::all,
                    .returnData = true,
                    .returnAttributes = true})
            .items;
    }

    Testing::LogCapture log;
    int notices = 0;
    Setting<std::string> name{"name", "nobody"};

private:
    static void removeEverything() {
        for (const auto& each : {service(), service(".other")}) {
            // The status is dropped because finding nothing to delete is an expected outcome for a
            // class the test never used.
            for (ItemClass itemClass : everyClass)
                (void)SecItemDelete({.attributes = {.itemClass = itemClass, .service = each}});
        }
    }
};

TEST_F(KeychainSettingStoreTest, aKeyWithoutAnItemReadsAsTheDefault) {
    EXPECT_EQ(makeStore()->value(name), "nobody");
}

TEST_F(KeychainSettingStoreTest, theFirstUpdateAddsAnItemAndLaterOnesChangeOnlyItsData) {
    // This store is gone at the end of the statement, but its item remains. The second store asks
    // for another group and accessibility, and the checks below expect the first store's
    // attributes with the second store's data.
    makeStore("TEAM.com.orvane.shared", Accessibility::whenUnlocked(false))->update(name, "abc");
    auto other = makeStore("OTHER.com.orvane.shared", Accessibility::afterFirstUnlockThisDeviceOnly());
    other->update(name, "Ada");

    auto found = items("name");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].accessible, std::string(kSecAttrAccessibleWhenUnlocked));
    EXPECT_EQ(found[0].accessGroup, "TEAM.com.orvane.shared");
    EXPECT_EQ(found[0].valueData->toString(), "\"Ada\"");
    EXPECT_EQ(other->value(name), "Ada");
    // One notice from each store's update.
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(KeychainSettingStoreTest, aTextIsStoredAsItsJSONString) {
    makeStore()->update(name, "abc");
    // The quotes belong to the stored bytes: abc is three characters and is stored as five.
    EXPECT_EQ(items("name").at(0).valueData->toString(), "\"abc\"");
}

TEST_F(KeychainSettingStoreTest, removeReturnsThePreviousValueAndNotifiesEvenWithoutAnItem) {
    auto store = makeStore();
    store->update(name, "Ada");

    EXPECT_EQ(store->remove(name), "Ada");
    EXPECT_EQ(store->remove(name), "nobody");
    EXPECT_TRUE(items("name").empty());
    // One notice for the update and one for each remove, including the second, which found no item
    // and returned the default.
    EXPECT_EQ(notices, 3);
}

TEST_F(KeychainSettingStoreTest, removeAllDeletesEveryClassUnderTheServiceAndNothingElse) {
    auto store = makeStore();
    store->update(name, "Ada");
    for (ItemClass itemClass : everyClass) {
        // The generic password class now holds two items, "name" and "extra", and the other four
        // classes hold one each.
        ASSERT_EQ(SecItemAdd({.itemClass = itemClass, .service = service(), .account = "extra"}), errSecSuccess);
    }
    ASSERT_EQ(SecItemAdd({.itemClass = ItemClass::certificate, .service = service(".other"), .account = "kept"}),
              errSecSuccess);
    // Forgets the notice of the update above, so that the final count of 1 belongs to removeAll
    // alone, although it deletes six items.
    notices = 0;

    store->removeAll();

    for (ItemClass itemClass : everyClass) {
        EXPECT_EQ(SecItemCopyMatching({.attributes = {.itemClass = itemClass, .service = service()}}).status,
                  errSecItemNotFound);
    }
    EXPECT_EQ(
        SecItemCopyMatching({.attributes = {.itemClass = ItemClass::certificate, .service = service(".other")}}).status,
        errSecSuccess);
    EXPECT_EQ(notices, 1);
}

// An item that no longer decodes as the setting's type is replaced in place, never added a second time.
TEST_F(KeychainSettingStoreTest, anItemThatDoesNotDecodeReadsAsTheDefaultAndIsUpdatedInPlace) {
    // Planted past the store, under the service and account it uses for this setting, with bytes
    // that are not JSON.
    ASSERT_EQ(SecItemAdd({.itemClass = ItemClass::genericPassword,
                          .service = service(),
                          .account = "name",
                          .valueData = Foundation::Data::fromString("not json")}),
              errSecSuccess);
    auto store = makeStore();
    EXPECT_EQ(store->value(name), "nobody");

    store->update(name, "Ada");

    EXPECT_EQ(items("name").size(), 1u);
    EXPECT_EQ(store->value(name), "Ada");
}

// A keychain that cannot be reached refuses the write: it is logged and not announced. The child process
// must not have reached the real service before, which would keep its connection.
TEST(KeychainSettingStore, aRefusedWriteIsLoggedAndNotAnnounced) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking, so
    // no open connection is inherited. A plain TEST serves the same end, since the fixture's SetUp
    // would contact the service first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto refusedWrite = [] {
        // Must come before the store's first keychain call, which would otherwise connect to the
        // real bus. Only the child's environment changes.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        Testing::LogCapture log;
        auto store = TevoKit::KeychainSettingStore::create(
            Foundation::JSONDecoder(), Foundation::JSONEncoder(),
            KeychainStoreSettings("com.orvane.tests.unreachable", KeychainAccessGroup("TEAM.com.orvane.shared"),
                                  Accessibility::afterFirstUnlock(false)),
            log.logger());
        int notices = 0;
        store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto&) { ++notices; });

        store->update(Setting<int>("volume", 1), 5);

        auto logged = log.entries();
        bool reported = logged.size() == 1 && logged[0].message.level == Logger::Level::error() &&
                        logged[0].metadata.function == "update(_:to:)";
        // A failed expectation in the child would not reach the parent, so both conditions are
        // folded into the exit code: 0 means no notice and exactly one error entry from the
        // update.
        std::exit(notices == 0 && reported ? 0 : 1);
    };
    EXPECT_EXIT(refusedWrite(), testing::ExitedWithCode(0), "");
}

TEST(KeychainAccessGroup, sharedAppendsTheMakersSuffix) {
    EXPECT_EQ(KeychainAccessGroup::shared("ABCDE12345").rawValue, "ABCDE12345.com.orvane.shared");
}

}  // namespace
