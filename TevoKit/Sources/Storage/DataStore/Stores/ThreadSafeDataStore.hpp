#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"

namespace TevoKit {

// Makes any data store usable from many threads: reads and commits run one at a time on a private serial
// queue, labelled "ThreadSafeDataStore:" and the wrapped store's type name. A transaction's body runs on
// the caller's thread and only records; its changes are then made as one unit on the queue, so a read
// made inside the body sees the state before it. Announcements are relayed from the queue to each
// subscriber's context, called with this wrapper. A subscriber on the synchronous context runs on the
// queue and must not call the wrapper. Once wrapped, the inner store must not be used directly.
class TEVOKIT_API ThreadSafeDataStore : public DataStore {
public:
    template <class Store>
    requires std::derived_from<Store, DataStore> && Base::HasTypeName<Store>
    static std::shared_ptr<ThreadSafeDataStore> create(std::shared_ptr<Store> store) {
        return create(std::move(store), "ThreadSafeDataStore:" + Base::typeName<Store>());
    }

    std::vector<std::any> allErased(const StorableType& type) override;
    std::optional<std::any> itemErased(const StorableType& type, const std::string& id) override;
    void transaction(const Body& body) override;
    // The inner store is subscribed to, and later unsubscribed from, on the queue.
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                      Callback callback) override;

protected:
    ThreadSafeDataStore(std::shared_ptr<DataStore> store, std::string label);

private:
    static std::shared_ptr<ThreadSafeDataStore> create(std::shared_ptr<DataStore> store, std::string label);

    // The inner store, touched only on the queue.
    DataStore& store() const {
        onQueue_.check("a thread-safe data store's inner store");
        return *store_;
    }

    std::shared_ptr<Dispatch::DispatchQueue> queue_;
    Base::SequenceChecker onQueue_;
    std::shared_ptr<DataStore> store_;
};

// The store, wrapped for use from many threads.
template <class Store>
requires std::derived_from<Store, DataStore> && Base::HasTypeName<Store> std::shared_ptr<ThreadSafeDataStore>
threadSafe(std::shared_ptr<Store> store) {
    return ThreadSafeDataStore::create(std::move(store));
}

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::ThreadSafeDataStore, "ThreadSafeDataStore");
