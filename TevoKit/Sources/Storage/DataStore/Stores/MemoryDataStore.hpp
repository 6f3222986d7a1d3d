#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Core/Sources/Core/Containers/MulticastClosure.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"

namespace TevoKit {

// A data store in memory only. Changes apply at once; after each transaction every type it touched is
// announced once, and the removal of everything as a type of its own that reaches every type's subscribers.
// Takes no locks: use it from one thread at a time, or through a ThreadSafeDataStore.
class TEVOKIT_API MemoryDataStore : public DataStore {
public:
    static std::shared_ptr<MemoryDataStore> create();

    std::vector<std::any> allErased(const StorableType& type) override;
    std::optional<std::any> itemErased(const StorableType& type, const std::string& id) override;
    void transaction(const Body& body) override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                      Callback callback) override;

protected:
    MemoryDataStore();

private:
    class ChangeSet;
    using Items = std::unordered_map<std::string, std::any>;  // by id

    Core::Cancellable subscribeFiltered(Core::ExecutionContext deliverOn,
                                        std::function<bool(std::type_index)> announces, Callback callback);

    std::unordered_map<std::string, Items> store_;  // by type name
    std::shared_ptr<Core::MulticastClosure<std::type_index>> subscriptions_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::MemoryDataStore, "MemoryDataStore");
