#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingChangeSet.hpp"

namespace TevoKit {

void PersistingChangeSet::run(const DataStore::Body& body, DataStore& inner, Persistence& persistence) {
    PersistingChangeSet changes(persistence);
    body(changes);
    changes.commit(inner);
}

void PersistingChangeSet::upsertErased(const StorableType& type, std::vector<std::any> items) {
    changing(type);
    RecordingTransaction::upsertErased(type, std::move(items));
}

void PersistingChangeSet::removeErased(const StorableType& type, std::vector<std::string> ids) {
    changing(type);
    RecordingTransaction::removeErased(type, std::move(ids));
}

void PersistingChangeSet::removeAllErased(const StorableType& type) {
    changing(type);
    RecordingTransaction::removeAllErased(type);
}

void PersistingChangeSet::removeAllErased() {
    RecordingTransaction::removeAllErased();
    erase_ = true;
}

// The kept items are in the inner store before the change is made.
void PersistingChangeSet::changing(const StorableType& type) {
    persistence_.loadIfRequired(type);
    saves_.insert_or_assign(type.name(), type);
}

void PersistingChangeSet::commit(DataStore& inner) {
    inner.transaction([this](Transaction& changes) { apply(changes); });
    if (erase_) persistence_.eraseData();
    for (const auto& [name, type] : saves_) persistence_.save(type);
}

}  // namespace TevoKit
