#pragma once

#include <map>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/RecordingTransaction.hpp"

namespace TevoKit {

// The transaction of a store that keeps an inner store's items somewhere lasting (files, the keychain). It
// records the changes, having the kept items of each type read into the inner store before the type's first
// change, makes them on one transaction of the inner store, which announces them before anything lasting is
// touched, then erases the lasting copy if everything was removed and saves each changed type once. A type
// changed after the removal of everything is still saved, so what the body made afterwards survives a
// relaunch.
class TEVOKIT_API PersistingChangeSet final : public RecordingTransaction {
public:
    // The lasting copy of a store's items, as its change set sees it; the store implements it privately.
    class Persistence {
    public:
        virtual ~Persistence() = default;
        // Puts the kept items of the type into the inner store, unless they are there already.
        virtual void loadIfRequired(const StorableType& type) = 0;
        // Keeps what the inner store now holds of the type.
        virtual void save(const StorableType& type) = 0;
        // Drops everything kept.
        virtual void eraseData() = 0;
    };

    // Calls the body on a change set, then commits it onto the inner store and the lasting copy.
    static void run(const DataStore::Body& body, DataStore& inner, Persistence& persistence);

    void upsertErased(const StorableType& type, std::vector<std::any> items) override;
    void removeErased(const StorableType& type, std::vector<std::string> ids) override;
    void removeAllErased(const StorableType& type) override;
    void removeAllErased() override;

private:
    explicit PersistingChangeSet(Persistence& persistence) : persistence_(persistence) {}

    void changing(const StorableType& type);
    void commit(DataStore& inner);

    Persistence& persistence_;
    std::map<std::string, StorableType> saves_;  // by type name: each type saved once
    bool erase_ = false;
};

}  // namespace TevoKit
