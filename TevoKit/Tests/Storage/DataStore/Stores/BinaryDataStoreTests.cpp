/*
 * Tests the file-backed data store on real files in a temporary folder: what a change writes, what
 * the next launch reads back, what is logged and when subscribers hear of it. Calling makeStore
 * again plays a relaunch: an empty memory store is put over the same folder, so what it returns
 * must come from the files. A type's file is loaded when the type is first used, so counts of log
 * entries and announcements depend on which types a test has touched before. The death tests cover
 * locations and names that end the process.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Tests/Storage/FileStoreFixture.hpp"
#include "TevoKit/Tests/Storage/StorageTestTypes.hpp"

namespace {

using namespace StorageTests;
namespace fs = std::filesystem;
using Foundation::Value;
using TevoKit::Logger;

// The folder and the log belong to the fixture and are shared by the stores a test makes, so
// entries logged by an earlier store still count in a later check.
class BinaryDataStoreTest : public FileStoreFixture {
protected:
    // A new store object on a new memory store, as after a relaunch.
    std::shared_ptr<TevoKit::BinaryDataStore> makeStore() {
        // The name must stay the same as the folder name in the fixture's folder(), or the file
        // checks look in the wrong place.
        return TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Store", fileManager, directory(),
                                    log.logger());
    }

    Value fileContent(const std::string& typeName) const {
        return Foundation::PropertyListSerialization::propertyList(fileManager->contents(folder() / typeName));
    }
    // Puts bytes in place behind the store's back, so a test can tell whether the store later
    // reads or overwrites them.
    void writeFile(const std::string& typeName, const std::string& bytes) const {
        fileManager->write(Foundation::Data::fromString(bytes), folder() / typeName);
    }
    static Value noteValue(const Note& note) { return Value::Object{{"id", note.id.rawValue}, {"text", note.text}}; }

    // Needs a log with at least one entry, since at(0) throws on an empty one. rfind with position
    // 0 can match only at the start, so a result of 0 means the text has this prefix; what follows
    // the line break is left unchecked.
    Logged loadWarning(const std::string& typeName) const {
        auto entry = logged().at(0);
        EXPECT_EQ(entry.text.rfind("[PERSISTENCE] Unable to load data for '" + typeName + "':\n", 0), 0u) << entry.text;
        return entry;
    }
};

// A fresh install has no files yet: nothing to warn about.
TEST_F(BinaryDataStoreTest, aFreshInstallLoadsQuietlyThenSavesAndReadsBackAfterARelaunch) {
    auto store = makeStore();
    EXPECT_EQ(store->item<Profile>(), std::nullopt);
    // The second read shows that a type without a file is not reported later either.
    EXPECT_EQ(store->item<Profile>(), std::nullopt);
    EXPECT_TRUE(logged().empty());
    EXPECT_EQ(permissions(folder()), fs::perms::owner_all);

    store->upsert(Profile("Ada"));

    auto file = folder() / "Profile.plist";
    // A binary property list starts with these eight bytes, so this tells it from the XML form.
    EXPECT_EQ(fileManager->contents(file).toString().substr(0, 8), "bplist00");
    // A type with a single item is still saved as an array, here of one element.
    EXPECT_EQ(fileContent("Profile.plist"), Value(Value::Array{Value::Object{{"name", "Ada"}}}));
    EXPECT_EQ(permissions(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(makeStore()->item<Profile>(), Profile("Ada"));
    EXPECT_TRUE(logged().empty());
}

TEST_F(BinaryDataStoreTest, theFirstReadOfATypeAnnouncesTheLoadedItems) {
    makeStore()->upsert(Note{"1", "one"});
    auto store = makeStore();
    int announced = 0;
    // The subscription has to come before the first read, because it is that read which loads the
    // file and announces.
    store->subscribe<Note>(Core::ExecutionContext::synchronous(), [&](const auto& received) {
        EXPECT_EQ(received, store);
        ++announced;
    });

    EXPECT_EQ(store->all<Note>(), std::vector<Note>{(Note{"1", "one"})});
    // The type is loaded by now, so this read announces nothing and the count stays at 1.
    store->all<Note>();

    EXPECT_EQ(announced, 1);
}

TEST_F(BinaryDataStoreTest, anEmptiedTypeKeepsAFileHoldingAnEmptyArray) {
    auto store = makeStore();
    Note a{"a", "A"}, b{"b", "B"};
    store->upsert(std::vector<Note>{a, b});

    store->remove(a);
    // Removing a rewrites the file with what is left, here b alone.
    EXPECT_EQ(fileContent("Note.plist"), Value(Value::Array{noteValue(b)}));
    store->removeAll<Note>();
    EXPECT_EQ(fileContent("Note.plist"), Value(Value::Array{}));
}

TEST_F(BinaryDataStoreTest, aCorruptFileIsLoggedOnceAndReplacedByTheNextChange) {
    // The folder is made by hand because the broken file has to be there before the store reads
    // the type for the first time.
    fileManager->createDirectory(folder(), true);
    writeFile("Note.plist", "not a property list");
    auto store = makeStore();

    EXPECT_TRUE(store->all<Note>().empty());
    EXPECT_TRUE(store->all<Note>().empty());
    // ASSERT ends the test here if the count is wrong, so loadWarning does not index an empty log.
    ASSERT_EQ(logged().size(), 1u);
    loadWarning("Note");

    // The change writes the whole type anew, so the next store finds a readable list holding just
    // this note.
    store->upsert(Note{"1", "one"});
    EXPECT_EQ(makeStore()->all<Note>(), std::vector<Note>{(Note{"1", "one"})});
}

TEST_F(BinaryDataStoreTest, anyTextReadsBackAfterARelaunch) {
    // Keyed archives use the text "$null" to mark a missing object, so a note with that very text
    // would be lost if the two were confused.
    std::vector<Note> notes{{"1", "ordinary"}, {"2", "$null"}, {"3", ""}};
    makeStore()->upsert(notes);

    auto loaded = makeStore()->all<Note>();
    // The store promises no order for the loaded items; sorting by id brings them into the order
    // of notes.
    std::sort(loaded.begin(), loaded.end(), [](const Note& a, const Note& b) { return a.id.rawValue < b.id.rawValue; });
    EXPECT_EQ(loaded, notes);
    EXPECT_TRUE(logged().empty());
}

TEST_F(BinaryDataStoreTest, removingEverythingDeletesTheFilesOfTheLoadedTypesOnly) {
    auto writer = makeStore();
    writer->upsert(Note{"1", "one"});
    writer->upsert(Tag{"t", "tag"});
    // This store reads Note and Color but not Tag, though the writer left a file for Tag as well.
    auto store = makeStore();
    store->all<Note>();
    store->all<Color>();  // no file: the deletion fails
    // Counted after the reads, so that just the entries made by the removal are compared. One is
    // expected: the file of Note can be deleted, the one of Color does not exist.
    auto loggedBefore = logged().size();

    store->removeAll();

    EXPECT_FALSE(fs::exists(folder() / "Note.plist"));
    EXPECT_TRUE(fs::exists(folder() / "Tag.plist"));
    ASSERT_EQ(logged().size(), loggedBefore + 1);
    auto removal = logged().back();
    EXPECT_EQ(removal.level, Logger::Level::error().name);
    EXPECT_EQ(removal.function, "eraseData()");
    EXPECT_EQ(removal.text.rfind("[PERSISTENCE] Unable to remove data for 'Color':\n", 0), 0u) << removal.text;
}

// A copy of a record left by a write that died must not outlive the record.
TEST_F(BinaryDataStoreTest, writesLeftByADeadProcessAreRemovedAtOpenAndAtRemovingEverything) {
    using namespace std::chrono_literals;
    // Age and name both decide. The first file is old enough to go, the second is too young, and
    // the third lacks the .plist part of a record's name, so it stays however old it is.
    auto stale = leftover(".TokenBox.plist.a1B2c3", 120s);
    auto recent = leftover(".TokenBox.plist.d4E5f6", 0s);  // perhaps another process's write under way
    auto foreign = leftover(".notes.txt.a1B2c3", 120s);

    // Making the store is enough to trigger the cleanup; no type is read here.
    auto store = makeStore();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));

    // Ageing the file by 120 seconds lets the removal below take it without opening another store.
    fs::last_write_time(recent, fs::file_time_type::clock::now() - 120s);
    store->removeAll();
    EXPECT_FALSE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(foreign));
}

// Nothing a committed transaction made may be lost at the next launch, even after a removal of everything.
TEST_F(BinaryDataStoreTest, changesMadeAfterRemovingEverythingInOneTransactionAreSaved) {
    auto store = makeStore();
    store->upsert(Note{"1", "one"});
    store->upsert(Tag{"t", "tag"});

    store->transaction([](TevoKit::Transaction& changes) {
        changes.removeAll();
        changes.upsert(Note{"2", "two"});
    });

    // Note 1 and the tag fall to the removal, while Note 2 comes after it and has to survive in
    // memory and on disk.
    EXPECT_EQ(store->all<Note>(), std::vector<Note>{(Note{"2", "two"})});
    EXPECT_FALSE(fs::exists(folder() / "Tag.plist"));
    auto relaunched = makeStore();
    EXPECT_EQ(relaunched->all<Note>(), std::vector<Note>{(Note{"2", "two"})});
    EXPECT_TRUE(relaunched->all<Tag>().empty());
}

TEST_F(BinaryDataStoreTest, aTransactionWritesTheFilesOfTheTypesItChangedOnly) {
    auto store = makeStore();
    store->upsert(Tag{"t", "tag"});
    // Any save of Tag would replace this text, so finding it unchanged at the end proves that the
    // transaction did not write the file.
    writeFile("Tag.plist", "left alone");

    store->transaction([](TevoKit::Transaction& changes) {
        changes.upsert(Note{"1", "one"});
        changes.upsert(Note{"2", "two"});
        // Removing an id that was never stored still counts as a change to Color, which is why a
        // file with an empty array appears.
        changes.remove(Core::Identifier<Color>("c"));
    });

    EXPECT_EQ(fileContent("Note.plist").arrayValue()->size(), 2u);
    EXPECT_EQ(fileContent("Color.plist"), Value(Value::Array{}));
    EXPECT_EQ(fileManager->contents(folder() / "Tag.plist").toString(), "left alone");
}

TEST_F(BinaryDataStoreTest, synchronousSubscribersRunBeforeTheFilesAreWritten) {
    auto store = makeStore();
    std::optional<bool> fileExisted;
    store->subscribe(Core::ExecutionContext::synchronous(),
                     [&](const auto&) { fileExisted = fs::exists(folder() / "Note.plist"); });

    store->upsert(Note{"1", "one"});

    // fileExisted starts out empty, so comparing it with false also proves that the subscriber
    // ran.
    EXPECT_EQ(fileExisted, false);
    EXPECT_TRUE(fs::exists(folder() / "Note.plist"));
}

TEST_F(BinaryDataStoreTest, mainQueueSubscribersAreReachedThroughTwoSubmissions) {
    auto store = makeStore();
    std::shared_ptr<TevoKit::DataStore> received;
    // The parameter hides the outer store, so received holds what the announcement delivered.
    store->subscribe<Note>([&](const auto& store) { received = store; });
    store->upsert(Note{"1", "one"});

    Dispatch::MainQueue::drain();
    // The first drain only carries the announcement as far as the second submission; the
    // subscriber runs in the next drain.
    EXPECT_EQ(received, nullptr);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(received, store);
}

TEST_F(BinaryDataStoreTest, aLateAnnouncementAfterTheStoreIsGoneIsDropped) {
    auto inner = TevoKit::MemoryDataStore::create();
    auto store = TevoKit::binaryStore(inner, "Store", fileManager, directory(), log.logger());
    int calls = 0;
    store->subscribe([&](const auto&) { ++calls; });
    // Changing the inner store directly leaves an announcement waiting on the main queue when the
    // outer store is released below.
    inner->upsert(Note{"1", "one"});

    store.reset();
    // A normal delivery takes two drains, so after a single one the count would be 0 even if the
    // announcement were not dropped.
    Dispatch::MainQueue::drain();
    Dispatch::MainQueue::drain();

    EXPECT_EQ(calls, 0);
}

using BinaryDataStoreDeathTest = BinaryDataStoreTest;

TEST_F(BinaryDataStoreDeathTest, aStorageLocationThatCannotBeFoundOrMadeStopsTheProcess) {
    // This style runs the test program afresh for a death check instead of only forking a process
    // that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TevoKit::StorageDirectory nowhere([](const Foundation::FileManager&) { return std::nullopt; });
    // Creating a store without a location succeeds; the process ends when a type is first used.
    auto lost = TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Store", fileManager, nowhere, log.logger());
    EXPECT_DEATH(lost->all<Note>(), "Unable to create path to data");

    // A plain file at this path keeps the store's folder from being made beneath it.
    fileManager->write(Foundation::Data::fromString("a file where a folder should be"), base.path() / "blocked");
    TevoKit::StorageDirectory blocked(
        [path = base.path() / "blocked"](const Foundation::FileManager&) { return path; });
    auto refused =
        TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Store", fileManager, blocked, log.logger());
    EXPECT_DEATH(refused->upsert(Note{"1", "one"}), "Unable to create path to data");
}

// The strings with a NUL are given an explicit length, 4 for "..\0x", since a plain literal would
// end at the NUL and merely repeat the ".." case.
TEST_F(BinaryDataStoreDeathTest, aNameThatIsNotOneFolderNameStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // After a NUL the system calls read "..\0x" as "..": its folder would be the storage folder's parent.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                    std::string("../outside"), std::string("..\0x", 4), std::string(".\0x", 3)}) {
        // A bad name already stops the process at creation, unlike a bad location, which is
        // noticed at first use.
        EXPECT_DEATH(
            TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), name, fileManager, directory(), log.logger()),
            "A store's name must be one folder name")
            << name;
    }
}

}  // namespace
