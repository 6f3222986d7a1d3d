#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingChangeSet.hpp"

namespace TevoKit {

// A store that keeps an inner store's items somewhere lasting (files, the keychain). A type's kept items are
// read into the inner store the first time the type is used (once per store, whatever the outcome); reads and
// announcements come from the inner store; a transaction goes through a PersistingChangeSet, which saves each
// changed type once it is committed. A subclass says how the items are kept: load, save and eraseData.
class TEVOKIT_API PersistingDataStore : public DataStore, private PersistingChangeSet::Persistence {
public:
    const std::shared_ptr<DataStore>& store() const { return store_; }

    std::vector<std::any> allErased(const StorableType& type) final;
    std::optional<std::any> itemErased(const StorableType& type, const std::string& id) final;
    void transaction(const Body& body) final;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) final;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                      Callback callback) final;

protected:
    explicit PersistingDataStore(std::shared_ptr<DataStore> store) : store_(std::move(store)) {}

    // Puts the kept items of the type into the inner store; asked once per type.
    virtual void load(const StorableType& type) = 0;
    // The type names loaded, or tried, since this store was made.
    const std::unordered_set<std::string>& loaded() const { return loaded_; }

    // A kept list of the type's items (a property list of their keyed coding), and back into the inner store;
    // throws what decoding throws.
    static Foundation::Data encode(const StorableType& type, const std::vector<std::any>& items);
    void restore(const StorableType& type, const Foundation::Data& data);

private:
    void loadIfRequired(const StorableType& type) final;

    std::shared_ptr<DataStore> store_;
    std::unordered_set<std::string> loaded_;
};

}  // namespace TevoKit
