/*
 * Exercises adding, copying, updating and deleting keychain items against a real secret service,
 * checking both the returned status and what is stored afterwards. The fixture gives each test a
 * service name of its own and clears it before and after, since the keyring outlives a single
 * test. Tests that restart the daemon or break the bus address run in child processes, because
 * those changes would affect other tests in the same process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "Platform/Security/SecItem.hpp"
#include "testing/PrivateSecretService.hpp"

namespace {

using namespace Security;

// Cleaning up walks this list because a delete without an item class is refused with errSecParam.
constexpr ItemClass allClasses[] = {ItemClass::genericPassword, ItemClass::internetPassword, ItemClass::certificate,
                                    ItemClass::key, ItemClass::identity};

// Each test owns the items of its own service, so tests may run side by side on one keyring.
class SecItem : public testing::Test {
protected:
    // Clearing first as well as last matters when an earlier run was cut short and left its items
    // in the keyring.
    void SetUp() override { removeEverything(); }
    void TearDown() override { removeEverything(); }

    // The name comes from the running test, for example
    // com.orvane.tests.accessGroupsKeepItemsApart. It needs a current test, so call it only from
    // within one.
    static std::string service(const std::string& suffix = "") {
        return std::string("com.orvane.tests.") + testing::UnitTest::GetInstance()->current_test_info()->name() +
               suffix;
    }

    // Access group, accessibility and label stay unset, so tests that depend on them set them on
    // the returned value.
    static KeychainAttributes password(const std::string& account, const std::string& secret) {
        return {.itemClass = ItemClass::genericPassword,
                .service = service(),
                .account = account,
                .valueData = Foundation::Data::fromString(secret)};
    }

    // With no account or access group set, the query matches items whatever those are. Data and
    // attributes are both requested, so callers can tell which secret belongs to which account.
    static KeychainQuery everyPassword(const std::string& inService) {
        return {.attributes = {.itemClass = ItemClass::genericPassword, .service = inService},
                .matchLimit = MatchLimit::all,
                .returnData = true,
                .returnAttributes = true};
    }

    // Throws if the item carries no data, as happens when the query did not set returnData.
    static std::string dataOf(const KeychainAttributes& item) { return item.valueData.value().toString(); }

private:
    // Statuses are dropped because finding nothing to delete is the normal case. A test that
    // stores items under another suffix must add that suffix here, or they stay in the keyring.
    static void removeEverything() {
        for (const auto& name : {service(), service(".other")}) {
            for (ItemClass itemClass : allClasses)
                (void)SecItemDelete({.attributes = {.itemClass = itemClass, .service = name}});
        }
    }
};

TEST_F(SecItem, addThenCopyMatchingGivesBackTheDataAndAttributes) {
    // The bytes include a zero, a quote, a newline and values that are not valid UTF-8, so storage
    // that treats secrets as text would damage them.
    const Foundation::Data secret(std::vector<std::uint8_t>{0x00, 0xff, 0x22, 0x0a, 0x80});
    KeychainAttributes added{.itemClass = ItemClass::genericPassword,
                             .service = service(),
                             .account = "token",
                             .accessGroup = "TEAM.com.orvane.shared",
                             .accessible = std::string(kSecAttrAccessibleAfterFirstUnlock),
                             .label = "Sign-in token",
                             .valueData = secret};
    ASSERT_EQ(SecItemAdd(added), errSecSuccess);

    auto found = SecItemCopyMatching(
        {.attributes = {.itemClass = ItemClass::genericPassword, .service = service(), .account = "token"},
         .returnData = true,
         .returnAttributes = true});

    ASSERT_EQ(found.status, errSecSuccess);
    ASSERT_EQ(found.items.size(), 1u);
    // Each attribute was set when adding, so the whole item can be compared with no stored
    // defaults to allow for.
    EXPECT_EQ(found.items[0], added);
}

TEST_F(SecItem, copyReturnsOnlyWhatTheQueryAsksFor) {
    // The quotes belong to the secret and must come back with it.
    ASSERT_EQ(SecItemAdd(password("alice", "\"abc\"")), errSecSuccess);
    KeychainAttributes base{.itemClass = ItemClass::genericPassword, .service = service(), .account = "alice"};

    auto data = SecItemCopyMatching({.attributes = base, .returnData = true});
    auto attributes = SecItemCopyMatching({.attributes = base, .returnAttributes = true});

    ASSERT_EQ(data.status, errSecSuccess);
    // Asking for data alone leaves the identifying attributes unset too, so the expected item
    // holds nothing but its data.
    EXPECT_EQ(data.items.at(0), KeychainAttributes{.valueData = Foundation::Data::fromString("\"abc\"")});
    ASSERT_EQ(attributes.status, errSecSuccess);
    EXPECT_EQ(attributes.items.at(0).valueData, std::nullopt);
    // What an item was added without is stored empty, with the default accessibility.
    EXPECT_EQ(attributes.items.at(0), (KeychainAttributes{.itemClass = ItemClass::genericPassword,
                                                          .service = service(),
                                                          .account = "alice",
                                                          .accessGroup = "",
                                                          .accessible = std::string(kSecAttrAccessibleWhenUnlocked),
                                                          .label = ""}));
}

TEST_F(SecItem, anItemAddedWithoutDataReadsAsEmptyData) {
    ASSERT_EQ(SecItemAdd({.itemClass = ItemClass::key, .service = service(), .account = "empty"}), errSecSuccess);

    auto found =
        SecItemCopyMatching({.attributes = {.itemClass = ItemClass::key, .service = service()}, .returnData = true});

    ASSERT_EQ(found.status, errSecSuccess);
    // The data must be present but empty, which differs from the unset value a copy gives when
    // data was not requested.
    EXPECT_EQ(found.items.at(0).valueData, Foundation::Data());
}

TEST_F(SecItem, addingAnItemThatExistsGivesDuplicateUnlessClassAccountOrGroupDiffers) {
    ASSERT_EQ(SecItemAdd(password("alice", "1")), errSecSuccess);

    auto otherClass = password("alice", "2");
    otherClass.itemClass = ItemClass::internetPassword;
    auto otherGroup = password("alice", "2");
    otherGroup.accessGroup = "group";
    // A label is not part of an item's identity, so changing it alone still collides with the
    // first item.
    auto sameWithOtherLabel = password("alice", "2");
    sameWithOtherLabel.label = "other";
    EXPECT_EQ(SecItemAdd(password("alice", "2")), errSecDuplicateItem);
    EXPECT_EQ(SecItemAdd(sameWithOtherLabel), errSecDuplicateItem);
    EXPECT_EQ(SecItemAdd(password("bob", "2")), errSecSuccess);
    EXPECT_EQ(SecItemAdd(otherClass), errSecSuccess);
    EXPECT_EQ(SecItemAdd(otherGroup), errSecSuccess);

    // The empty access group is set on purpose. Left unset, it would also match the alice item
    // stored under "group", and the check could read the wrong secret.
    auto kept = SecItemCopyMatching({.attributes = {.itemClass = ItemClass::genericPassword,
                                                    .service = service(),
                                                    .account = "alice",
                                                    .accessGroup = ""},
                                     .returnData = true});
    // The refused adds carried "2", so reading "1" shows that a duplicate does not overwrite.
    EXPECT_EQ(dataOf(kept.items.at(0)), "1");
}

TEST_F(SecItem, updateChangesTheDataAndKeepsWhatTheItemWasAddedWith) {
    auto added = password("alice", "old");
    added.accessGroup = "group";
    added.accessible = std::string(kSecAttrAccessibleWhenPasscodeSetThisDeviceOnly);
    ASSERT_EQ(SecItemAdd(added), errSecSuccess);
    KeychainQuery base{
        .attributes = {.itemClass = ItemClass::genericPassword, .service = service(), .account = "alice"}};

    // Only the data is set in the change. Unset fields mean "leave as it is", not "clear".
    EXPECT_EQ(SecItemUpdate(base, {.valueData = Foundation::Data::fromString("new")}), errSecSuccess);

    auto found = SecItemCopyMatching({.attributes = base.attributes, .returnData = true, .returnAttributes = true});
    added.valueData = Foundation::Data::fromString("new");
    // The item was added without a label, which is stored as empty, so the expected value must say
    // so before the comparison.
    added.label = "";
    EXPECT_EQ(found.items.at(0), added);
}

TEST_F(SecItem, updateChangesTheLabelAndAccessibilityOfEveryMatch) {
    ASSERT_EQ(SecItemAdd(password("alice", "1")), errSecSuccess);
    ASSERT_EQ(SecItemAdd(password("bob", "2")), errSecSuccess);

    // The query names no account and sets no match limit, yet both items must change.
    EXPECT_EQ(SecItemUpdate(
                  {.attributes = {.itemClass = ItemClass::genericPassword, .service = service()}},
                  {.accessible = std::string(kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly), .label = "renamed"}),
              errSecSuccess);

    auto found = SecItemCopyMatching(everyPassword(service()));
    ASSERT_EQ(found.items.size(), 2u);
    for (const auto& item : found.items) {
        EXPECT_EQ(item.label, "renamed");
        EXPECT_EQ(item.accessible, std::string(kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly));
        // The secrets must stay with their own accounts when only other attributes change.
        EXPECT_EQ(dataOf(item), item.account == "alice" ? "1" : "2");
    }
    // Searching by the new accessibility shows that matching uses the updated value too, not only
    // that a copy returns it.
    auto byNewAccessibility = everyPassword(service());
    byNewAccessibility.attributes.accessible = std::string(kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly);
    EXPECT_EQ(SecItemCopyMatching(byNewAccessibility).items.size(), 2u);
}

TEST_F(SecItem, callsOnAMissingItemGiveNotFound) {
    ASSERT_EQ(SecItemAdd(password("alice", "1")), errSecSuccess);
    KeychainQuery missing{
        .attributes = {.itemClass = ItemClass::genericPassword, .service = service(), .account = "bob"},
        .returnData = true};
    // This query names an account that exists but a label it does not have, so it finds nothing
    // only if labels take part in matching.
    auto otherLabel = missing;
    otherLabel.attributes.account = "alice";
    otherLabel.attributes.label = "not this one";

    // Both queries must miss in all three calls. Neither may fall back to the alice item that does
    // exist.
    for (const auto& query : {missing, otherLabel}) {
        auto found = SecItemCopyMatching(query);
        EXPECT_EQ(found.status, errSecItemNotFound);
        EXPECT_TRUE(found.items.empty());
        EXPECT_EQ(SecItemUpdate(query, {.valueData = Foundation::Data::fromString("2")}), errSecItemNotFound);
        EXPECT_EQ(SecItemDelete(query), errSecItemNotFound);
    }
}

TEST_F(SecItem, deleteByClassAndServiceRemovesEveryAccountOfThatClassOnly) {
    for (const char* account : {"alice", "bob", "carol"})
        ASSERT_EQ(SecItemAdd(password(account, account)), errSecSuccess);
    // These two items each differ from the deleted ones in one respect, the service or the class.
    // Their survival shows that both limit the delete.
    auto otherService = password("alice", "elsewhere");
    otherService.service = service(".other");
    auto internet = password("alice", "web");
    internet.itemClass = ItemClass::internetPassword;
    ASSERT_EQ(SecItemAdd(otherService), errSecSuccess);
    ASSERT_EQ(SecItemAdd(internet), errSecSuccess);

    EXPECT_EQ(SecItemDelete({.attributes = {.itemClass = ItemClass::genericPassword, .service = service()}}),
              errSecSuccess);

    // A search that matches nothing reports errSecItemNotFound, even with the limit set to all,
    // rather than success with an empty list.
    EXPECT_EQ(SecItemCopyMatching(everyPassword(service())).status, errSecItemNotFound);
    auto elsewhere = SecItemCopyMatching(everyPassword(service(".other")));
    ASSERT_EQ(elsewhere.items.size(), 1u);
    EXPECT_EQ(dataOf(elsewhere.items[0]), "elsewhere");
    auto web = everyPassword(service());
    web.attributes.itemClass = ItemClass::internetPassword;
    EXPECT_EQ(SecItemCopyMatching(web).items.size(), 1u);
}

TEST_F(SecItem, matchLimitDecidesHowManyMatchesACopyReturns) {
    for (const char* account : {"alice", "bob", "carol"})
        ASSERT_EQ(SecItemAdd(password(account, account)), errSecSuccess);

    auto all = SecItemCopyMatching(everyPassword(service()));
    auto oneQuery = everyPassword(service());
    oneQuery.matchLimit = MatchLimit::one;
    auto one = SecItemCopyMatching(oneQuery);

    ASSERT_EQ(all.status, errSecSuccess);
    // A set is used because the order in which matches come back is not relied on.
    std::set<std::string> accounts;
    for (const auto& item : all.items) {
        // Each secret was stored equal to its account name, so a mismatch would show data paired
        // with the wrong item.
        EXPECT_EQ(dataOf(item), item.account.value());
        accounts.insert(item.account.value());
    }
    EXPECT_EQ(accounts, (std::set<std::string>{"alice", "bob", "carol"}));
    ASSERT_EQ(one.status, errSecSuccess);
    ASSERT_EQ(one.items.size(), 1u);
    // Which match a limit of one returns is left open; it only has to be one of the three.
    EXPECT_TRUE(accounts.contains(one.items[0].account.value()));
}

TEST_F(SecItem, accessGroupsKeepItemsApart) {
    auto inA = password("alice", "a");
    inA.accessGroup = "A";
    auto inB = password("alice", "b");
    inB.accessGroup = "B";
    ASSERT_EQ(SecItemAdd(inA), errSecSuccess);
    ASSERT_EQ(SecItemAdd(inB), errSecSuccess);
    auto queryA = everyPassword(service());
    queryA.attributes.accessGroup = "A";
    auto queryB = queryA;
    queryB.attributes.accessGroup = "B";

    auto fromA = SecItemCopyMatching(queryA);
    ASSERT_EQ(fromA.items.size(), 1u);
    EXPECT_EQ(dataOf(fromA.items[0]), "a");
    // A query without an access group searches across groups, so it finds both items.
    EXPECT_EQ(SecItemCopyMatching(everyPassword(service())).items.size(), 2u);

    // The update and delete reuse the query for group A. Reading "b" from the other group
    // afterwards shows that neither call crossed over, though service and account are the same.
    EXPECT_EQ(SecItemUpdate(queryA, {.valueData = Foundation::Data::fromString("a2")}), errSecSuccess);
    EXPECT_EQ(SecItemDelete(queryA), errSecSuccess);
    auto fromB = SecItemCopyMatching(queryB);
    ASSERT_EQ(fromB.items.size(), 1u);
    EXPECT_EQ(dataOf(fromB.items[0]), "b");
}

TEST_F(SecItem, malformedCallsGiveParamAndChangeNothing) {
    ASSERT_EQ(SecItemAdd(password("alice", "1")), errSecSuccess);
    KeychainQuery alice{
        .attributes = {.itemClass = ItemClass::genericPassword, .service = service(), .account = "alice"}};
    // A query must name an item class; a service alone is refused and does not act as a wildcard
    // over classes.
    KeychainQuery noClass{.attributes = {.service = service()}};
    auto badAccessibility = password("bob", "1");
    badAccessibility.accessible = "sometimes";

    EXPECT_EQ(SecItemAdd({.service = service(), .account = "bob"}), errSecParam);
    EXPECT_EQ(SecItemAdd(badAccessibility), errSecParam);
    EXPECT_EQ(SecItemCopyMatching(noClass).status, errSecParam);
    EXPECT_EQ(SecItemDelete(noClass), errSecParam);
    // An update must change something, and only data, label and accessibility may change. An empty
    // change, a new account, group or class, and an unknown accessibility value are each refused.
    for (const KeychainAttributes& change :
         {KeychainAttributes{}, KeychainAttributes{.account = "bob"}, KeychainAttributes{.accessGroup = "group"},
          KeychainAttributes{.itemClass = ItemClass::key}, KeychainAttributes{.accessible = "sometimes"}}) {
        EXPECT_EQ(SecItemUpdate(alice, change), errSecParam);
    }
    EXPECT_EQ(SecItemUpdate(noClass, {.valueData = Foundation::Data::fromString("2")}), errSecParam);

    // The refused updates must have left alice in her original group, and the refused adds must
    // not have stored bob, hence one item in total.
    alice.returnAttributes = true;
    EXPECT_EQ(SecItemCopyMatching(alice).items.at(0).accessGroup, "");
    EXPECT_EQ(SecItemCopyMatching(everyPassword(service())).items.size(), 1u);
}

TEST_F(SecItem, concurrentAddsOfOneItemLetExactlyOneThrough) {
    // Sized before the threads start, so each thread writes its own element without a lock.
    // Growing the vector while they run would break that.
    std::vector<OSStatus> statuses(6);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while earlier
        // threads run.
        threads.emplace_back([&, i] { statuses[i] = SecItemAdd(password("alice", std::to_string(i))); });
    }
    for (auto& thread : threads) thread.join();

    // All six add the same account, so checking for a duplicate and storing the item must act as
    // one step. If two threads could both pass the check first, there would be more than one
    // success.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), errSecSuccess), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), errSecDuplicateItem), 5);
    EXPECT_EQ(SecItemCopyMatching(everyPassword(service())).items.size(), 1u);
}

// An operation of many calls to the service may take longer than one call may.
TEST_F(SecItem, theTimeoutBoundsEachCallToTheServiceNotTheWholeOperation) {
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    ASSERT_EQ(SecItemAdd(password("probe", "x")), errSecSuccess);
    auto oneAdd = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    // With the probe this leaves 81 items, enough that removing them should outlast a limit meant
    // for one call.
    for (int i = 0; i < 80; ++i) ASSERT_EQ(SecItemAdd(password("account" + std::to_string(i), "x")), errSecSuccess);
    // An add makes three calls, so this is many times a call's usual time, and a fraction of the removal's.
    auto timeout = std::max(std::chrono::milliseconds(50), oneAdd * 10);
    // Set only after the adds, so the short limit applies to the removal alone. If the probe took
    // 4 ms the limit is 50 ms, and at 20 ms it is 200 ms.
    SecItemSetCallTimeout(timeout);

    started = Clock::now();
    auto status = SecItemDelete({.attributes = {.itemClass = ItemClass::genericPassword, .service = service()}});
    auto took = Clock::now() - started;
    // Raised again before the checks, so that a failed one cannot leave the short limit in force
    // for later calls and the cleanup.
    SecItemSetCallTimeout(std::chrono::seconds(5));

    EXPECT_EQ(status, errSecSuccess);
    EXPECT_EQ(SecItemCopyMatching(everyPassword(service())).items.size(), 0u);
    // Success proves the point only if the whole removal outlasted the limit. A faster one would
    // also pass under a limit on the whole operation, so it counts as a failure here.
    EXPECT_GT(took, timeout) << "the removal was too quick to show anything";
}

// Run in a fresh process, on a bus of its own, so that stopping its daemon disturbs no other test.
bool callsWorkAgainOnceARestartedServiceIsFound() {
    // Must exist before the first keychain call, so that the connection goes to this private
    // service, and must live until the last one.
    Testing::PrivateSecretService secretService;
    KeychainAttributes first{.itemClass = ItemClass::genericPassword, .service = "restart", .account = "first"};
    KeychainAttributes second = first;
    second.account = "second";
    // This add also opens the connection that the restart then breaks. Without it there would be
    // no stale connection to recover from.
    if (SecItemAdd(first) != errSecSuccess) return false;

    secretService.restartKeyring();
    (void)SecItemCopyMatching({.attributes = first});  // may meet the connection to the daemon that has gone

    // Matches both accounts, and needs the limit of all to count them.
    KeychainQuery both{.attributes = {.itemClass = ItemClass::genericPassword, .service = "restart"},
                       .matchLimit = MatchLimit::all};
    // A count of two shows that new adds work after the restart and that the item stored before it
    // is still there.
    return SecItemAdd(second) == errSecSuccess && SecItemCopyMatching(both).items.size() == 2;
}

TEST(SecItemDeathTest, callsWorkAgainAfterTheServiceRestarts) {
    // The threadsafe style starts the test binary again for the child, so it inherits no threads
    // or open bus connection from tests that ran earlier.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The result becomes the exit code. _Exit skips static destructors and exit handlers, but the
    // function has returned by then, so its private service has already been destroyed.
    EXPECT_EXIT(std::_Exit(callsWorkAgainOnceARestartedServiceIsFound() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// Run in a fresh process, where no bus connection has been made yet.
bool everyCallFailsPromptlyWithoutABus() {
    // Has to run before the first keychain call, while no connection exists. The final argument
    // replaces an address that is already set.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvane-bus", 1);
    auto start = std::chrono::steady_clock::now();
    KeychainQuery query{.attributes = {.itemClass = ItemClass::genericPassword, .service = "unreachable"}};
    // The arguments are well formed, with a class in the query and a label in the change, so
    // errSecParam cannot hide the missing service. The chain stops at the first unexpected status.
    bool failed =
        SecItemAdd(query.attributes) == errSecNotAvailable && SecItemCopyMatching(query).status == errSecNotAvailable &&
        SecItemUpdate(query, {.label = "x"}) == errSecNotAvailable && SecItemDelete(query) == errSecNotAvailable;
    // The ten seconds cover all four calls together, so a long wait in any one of them fails the
    // test.
    return failed && std::chrono::steady_clock::now() - start < std::chrono::seconds(10);
}

TEST(SecItemDeathTest, everyCallFailsPromptlyWhenNoKeychainCanBeReached) {
    // A fresh process matters here, since a connection made by an earlier test would let the calls
    // succeed despite the changed address.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(everyCallFailsPromptlyWithoutABus() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
