/*
 * Checks the order in which a change set calls its persistence: a load as a type is changed, then
 * the inner store's announcements once the body has ended, then the erasure if everything was
 * removed, then the saves. RecordingPersistence writes all of this to one log, so a single
 * comparison covers both the calls and their order.
 */
#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingChangeSet.hpp"

#include <gtest/gtest.h>

#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Tests/Storage/StorageTestTypes.hpp"

namespace {

using namespace StorageTests;
using TevoKit::PersistingChangeSet;
using TevoKit::StorableType;
using TevoKit::Transaction;

// Writes each call to one log with the announcements of the inner store (one for each type it touched), and
// with each save how many items of the type the inner store held then.
class RecordingPersistence final : public PersistingChangeSet::Persistence {
public:
    explicit RecordingPersistence(std::shared_ptr<TevoKit::DataStore> inner) : inner_(std::move(inner)) {
        // The synchronous context logs an announcement at the moment it is made, which keeps its
        // place among the other entries true. The callback holds this, so the object must stay
        // where it is while the inner store can announce.
        inner_->subscribe(Core::ExecutionContext::synchronous(),
                          [this](const std::shared_ptr<TevoKit::DataStore>&) { log.push_back("announced"); });
    }

    void loadIfRequired(const StorableType& type) override { log.push_back("load " + type.name()); }
    void save(const StorableType& type) override {
        log.push_back("save " + type.name() + " " + std::to_string(inner_->allErased(type).size()));
    }
    void eraseData() override { log.push_back("erase"); }

    void run(const TevoKit::DataStore::Body& body) { PersistingChangeSet::run(body, *inner_, *this); }

    std::vector<std::string> log;

private:
    std::shared_ptr<TevoKit::DataStore> inner_;
};

TEST(PersistingChangeSet, loadsEachTypeAsItIsChangedThenSavesEachChangedTypeOnceAfterTheInnerStoreAnnounced) {
    RecordingPersistence persistence(TevoKit::MemoryDataStore::create());
    persistence.run([&](Transaction& changes) {
        changes.upsert(Note{"1", "one"});
        // Checked inside the body, because the load has to come with the change and not at the
        // end.
        EXPECT_EQ(persistence.log, std::vector<std::string>{"load Note"});
        changes.upsert(Note{"2", "two"});
        changes.remove(Core::Identifier<Tag>("t"));
        changes.removeAll<Color>();
    });
    // Two upserts of Note ask for two loads but lead to one save, which already sees both items.
    // The saves follow the type names, Color, Note, Tag, and not the order of the changes.
    EXPECT_EQ(persistence.log,
              (std::vector<std::string>{"load Note", "load Note", "load Tag", "load Color", "announced", "announced",
                                        "announced", "save Color 0", "save Note 2", "save Tag 0"}));
}

TEST(PersistingChangeSet, removingEverythingErasesBeforeSavingWhatWasChangedAfterIt) {
    RecordingPersistence persistence(TevoKit::MemoryDataStore::create());
    persistence.run([](Transaction& changes) {
        changes.upsert(Note{"1", "one"});
        changes.removeAll();
        changes.upsert(Tag{"t", "tag"});
    });
    // Note was changed before the removal and is still saved, now with 0 items; Tag came after it
    // and is saved with 1. The removal itself asks for no load.
    EXPECT_EQ(persistence.log, (std::vector<std::string>{"load Note", "load Tag", "announced", "announced", "announced",
                                                         "erase", "save Note 0", "save Tag 1"}));

    persistence.log.clear();
    persistence.run([](Transaction& changes) { changes.removeAll(); });
    EXPECT_EQ(persistence.log, (std::vector<std::string>{"announced", "erase"}));
}

}  // namespace
