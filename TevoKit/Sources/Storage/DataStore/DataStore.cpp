#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"

namespace TevoKit {

DataStore::~DataStore() = default;

void DataStore::upsertErased(const StorableType& type, std::vector<std::any> items) {
    transaction([&](Transaction& changes) { changes.upsertErased(type, std::move(items)); });
}

void DataStore::removeErased(const StorableType& type, std::vector<std::string> ids) {
    transaction([&](Transaction& changes) { changes.removeErased(type, std::move(ids)); });
}

void DataStore::removeAllErased(const StorableType& type) {
    transaction([&](Transaction& changes) { changes.removeAllErased(type); });
}

void DataStore::removeAllErased() {
    transaction([](Transaction& changes) { changes.removeAllErased(); });
}

Core::Cancellable DataStore::subscribe(Callback callback) {
    return subscribeErased(Core::ExecutionContext::main(), std::move(callback));
}

DataStore::Callback DataStore::relay(Core::ExecutionContext deliverOn, Callback callback) {
    return [wrapper = weak_from_this(), deliverOn = std::move(deliverOn),
            callback = std::move(callback)](const std::shared_ptr<DataStore>&) {
        deliverOn.execute([wrapper, callback] {
            if (auto store = wrapper.lock()) callback(store);
        });
    };
}

}  // namespace TevoKit
