/*
 * Tests the store that keeps each setting in a file of its own on top of a memory store: when
 * files are read, what updates and removals do to them and which failures are logged. A key's file
 * is loaded at the key's first read, and an update does not count as one, so results depend on
 * whether the same store has read the key before. Each makeStore call stands for a launch with
 * empty memory. A failed file access is logged and the inner store's answer is used, while a
 * missing location or a bad store name ends the process.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Stores/BinarySettingStore.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Stores/MemorySettingStore.hpp"
#include "TevoKit/Tests/Storage/FileStoreFixture.hpp"

namespace {

using namespace StorageTests;
namespace fs = std::filesystem;
using Foundation::Value;
using TevoKit::Logger;
using TevoKit::Setting;

class BinarySettingStoreTest : public FileStoreFixture {
protected:
    // A new store object on a new memory store, as after a relaunch; counts the inner store's notices.
    std::shared_ptr<TevoKit::BinarySettingStore> makeStore() {
        auto inner = TevoKit::MemorySettingStore::create();
        // The count runs on over all the stores a test makes, so a test that measures one of them
        // resets it first.
        inner->subscribe(Core::ExecutionContext::synchronous(), [this](const auto&) { ++innerNotices; });
        return TevoKit::BinarySettingStore::create("Store", inner, log.logger(), fileManager, directory());
    }
    fs::path file(const std::string& key) const { return folder() / ("Setting." + key + ".plist"); }
    Value fileContent(const std::string& key) const {
        return Foundation::PropertyListSerialization::propertyList(fileManager->contents(file(key)));
    }

    // The default is 1 and the tests write other numbers, so a default can be told from a stored
    // value.
    Setting<int> volume{"volume", 1};
    int innerNotices = 0;
};

// A key never written has no file: that is the normal first run, not worth a warning.
TEST_F(BinarySettingStoreTest, theFirstReadOfAKeyWithoutAFileGivesTheDefaultQuietly) {
    auto store = makeStore();

    EXPECT_EQ(store->value(volume), 1);
    EXPECT_EQ(store->value(volume), 1);

    EXPECT_TRUE(logged().empty());
}

TEST_F(BinarySettingStoreTest, aFileThatCannotBeReadWarnsOnceAndGivesTheDefault) {
    // A folder in the file's place makes the read fail although the path exists, which sets this
    // apart from the quiet case of a missing file.
    fs::create_directories(file("volume"));
    auto store = makeStore();

    EXPECT_EQ(store->value(volume), 1);
    // The failed load must not be tried again, or a second warning would follow.
    EXPECT_EQ(store->value(volume), 1);

    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().at(0).level, Logger::Level::warning().name);
    EXPECT_EQ(logged().at(0).function, "loadIfRequired(_:)");
    EXPECT_EQ(logged().at(0).text.rfind("[PERSISTENCE] Cannot ", 0), 0u) << logged().at(0).text;
}

TEST_F(BinarySettingStoreTest, anUpdateWritesTheFileThatTheNextLaunchReads) {
    makeStore()->update(volume, 5);

    EXPECT_EQ(fileManager->contents(file("volume")).toString().substr(0, 8), "bplist00");
    // The file holds the setting's own record beside the value.
    EXPECT_EQ(fileContent("volume"),
              Value(Value::Object{{"setting", Value::Object{{"key", "volume"}, {"default", 1}}}, {"value", 5}}));
    EXPECT_EQ(permissions(file("volume")), fs::perms::owner_read | fs::perms::owner_write);

    innerNotices = 0;
    auto relaunched = makeStore();
    EXPECT_EQ(relaunched->value(Setting<int>("volume", 2)), 5);  // the default in the file plays no part
    // Loading hands the value to the inner store, which announces it once.
    EXPECT_EQ(innerNotices, 1);
}

TEST_F(BinarySettingStoreTest, anUpdateDoesNotMarkTheKeyLoaded) {
    auto store = makeStore();
    store->update(volume, 5);

    // The first read still loads the file and puts the 5 into the inner store again, which makes
    // the second notice.
    EXPECT_EQ(store->value(volume), 5);
    EXPECT_EQ(innerNotices, 2);  // the update, then the first read's load
}

TEST_F(BinarySettingStoreTest, removeBeforeAnyReadGivesTheInnerAnswerAndDeletesTheFile) {
    makeStore()->update(volume, 5);
    auto store = makeStore();

    // This store has not read the file, so the inner store knows nothing of the 5 and answers with
    // the default, yet the file has to go.
    EXPECT_EQ(store->remove(volume), 1);
    EXPECT_FALSE(fs::exists(file("volume")));
    EXPECT_EQ(store->value(volume), 1);
    EXPECT_TRUE(logged().empty());
}

TEST_F(BinarySettingStoreTest, removingAKeyWithoutAFileIsLoggedAndStillRemovesTheValue) {
    auto store = makeStore();
    // Marks the key as loaded while there is no file, so later reads do not look for one.
    store->value(volume);
    // Goes past the outer store: the 7 is in memory and no file is written, so the removal below
    // returns 7 but has nothing to delete and logs that.
    store->innerStore()->update(volume, 7);

    EXPECT_EQ(store->remove(volume), 7);

    EXPECT_EQ(store->value(volume), 1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().at(0).level, Logger::Level::error().name);
    EXPECT_EQ(logged().at(0).function, "remove(_:)");
}

TEST_F(BinarySettingStoreTest, removeAllDeletesTheFolderAndASecondOneLogsItsAbsence) {
    auto store = makeStore();
    store->update(volume, 5);
    store->update(Setting<std::string>("name", ""), "Ada");

    store->removeAll();
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_TRUE(logged().empty());
    // The folder is already gone, so this deletion fails and is logged as an error.
    store->removeAll();

    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().at(0).level, Logger::Level::error().name);
    EXPECT_EQ(logged().at(0).function, "removeAll()");
    EXPECT_EQ(store->value(volume), 1);
}

TEST_F(BinarySettingStoreTest, writesLeftByADeadProcessAreRemovedAtOpen) {
    using namespace std::chrono_literals;
    auto stale = leftover(".Setting.volume.plist.a1B2c3", 120s);
    auto recent = leftover(".Setting.volume.plist.d4E5f6", 0s);  // perhaps another process's write under way
    auto foreign = leftover(".Note.plist.a1B2c3", 120s);

    // Opening does the cleanup, so the returned store can be dropped at once. The foreign file is
    // old as well, but its name lacks the "Setting." part, so it is left alone.
    makeStore();

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(BinarySettingStoreTest, aFileHoldingAnotherTypeReadsAsTheDefault) {
    makeStore()->update(Setting<std::string>("volume", "quiet"), "loud");

    // Both settings use the key "volume" and so the same file. The text in it cannot be read as a
    // number, so the answer is this setting's default 1.
    EXPECT_EQ(makeStore()->value(volume), 1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged().at(0).function, "loadIfRequired(_:)");
}

TEST_F(BinarySettingStoreTest, subscribersReceiveTheInnerStore) {
    auto store = makeStore();
    std::shared_ptr<TevoKit::ReadableSettingStore> received;
    store->subscribe(Core::ExecutionContext::synchronous(), [&](const auto& store) { received = store; });

    store->update(volume, 5);

    // Unlike the data stores, which hand themselves to their subscribers, this one passes on the
    // inner store.
    EXPECT_EQ(received, store->innerStore());
}

// Keys never reach outside the store's folder.
TEST_F(BinarySettingStoreTest, slashesAndPercentSignsOfAKeyAreEncodedInItsFileName) {
    // A slash becomes %2F and a percent sign %25, so "%41" turns into "%2541" and the dots stay.
    // If the percent sign were left as it is, the keys "/" and "%2F" would share one file.
    Setting<int> escaping("../../x/%41", 0);
    makeStore()->update(escaping, 3);

    EXPECT_TRUE(fs::exists(folder() / "Setting...%2F..%2Fx%2F%2541.plist"));
    // Counts the entries of the base folder: a second one would be a file written outside the
    // store's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(base.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(makeStore()->value(escaping), 3);
}

TEST_F(BinarySettingStoreTest, keysThatDifferAfterANulKeepFilesOfTheirOwn) {
    // The explicit length 3 keeps the NUL and the letter after it. In the file name the NUL is
    // written as %00, since system calls would end the name there and both keys would share a
    // file.
    Setting<int> first(std::string("a\0b", 3), 0);
    Setting<int> second(std::string("a\0c", 3), 0);
    auto store = makeStore();
    store->update(first, 1);
    store->update(second, 2);

    EXPECT_TRUE(fs::exists(folder() / "Setting.a%00b.plist"));
    EXPECT_EQ(makeStore()->value(first), 1);
    EXPECT_EQ(makeStore()->value(second), 2);
}

TEST_F(BinarySettingStoreTest, aFolderThatCannotBeMadeIsAnOrdinaryFailure) {
    // A plain file in the folder's place makes both the write and the later load fail.
    fileManager->write(Foundation::Data::fromString("a file where the folder should be"), folder());
    auto store = makeStore();

    store->update(volume, 5);

    // The update reached the inner store even though nothing could be saved, so 5 is returned.
    // This read tries the file too, which gives the second log entry.
    EXPECT_EQ(store->value(volume), 5);
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged().at(0).function, "update(_:to:)");
    EXPECT_EQ(logged().at(1).function, "loadIfRequired(_:)");
}

using BinarySettingStoreDeathTest = BinarySettingStoreTest;

TEST_F(BinarySettingStoreDeathTest, aMissingLocationOrABadNameStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TevoKit::StorageDirectory nowhere([](const Foundation::FileManager&) { return std::nullopt; });
    // Creation does not need the location, so the process ends at the first read; the bad name
    // below already ends it at creation.
    auto lost = TevoKit::BinarySettingStore::create("Store", TevoKit::MemorySettingStore::create(), log.logger(),
                                                    fileManager, nowhere);
    EXPECT_DEATH(lost->value(volume), "Unable to create path to data");
    EXPECT_DEATH(TevoKit::BinarySettingStore::create("..", TevoKit::MemorySettingStore::create(), log.logger(),
                                                     fileManager, directory()),
                 "A store's name must be one folder name");
}

}  // namespace
