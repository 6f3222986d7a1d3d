#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingDataStore.hpp"

#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"

namespace TevoKit {

std::vector<std::any> PersistingDataStore::allErased(const StorableType& type) {
    loadIfRequired(type);
    return store_->allErased(type);
}

std::optional<std::any> PersistingDataStore::itemErased(const StorableType& type, const std::string& id) {
    loadIfRequired(type);
    return store_->itemErased(type, id);
}

void PersistingDataStore::transaction(const Body& body) {
    auto self = shared_from_this();  // held until the lasting copy is written, whatever the body lets go
    PersistingChangeSet::run(body, *store_, *this);
}

Core::Cancellable PersistingDataStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return store_->subscribeErased(deliverOn, relay(deliverOn, std::move(callback)));
}

Core::Cancellable PersistingDataStore::subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                                       Callback callback) {
    return store_->subscribeErased(deliverOn, changesFor, relay(deliverOn, std::move(callback)));
}

void PersistingDataStore::loadIfRequired(const StorableType& type) {
    // Marked before reading, so that a failed load is not tried again.
    if (loaded_.insert(type.name()).second) load(type);
}

Foundation::Data PersistingDataStore::encode(const StorableType& type, const std::vector<std::any>& items) {
    std::vector<EncodableValue> encodable;
    encodable.reserve(items.size());
    for (const auto& item : items) encodable.push_back({&type.coding(), &item});
    return Foundation::PropertyListEncoder().encode(encodable);
}

void PersistingDataStore::restore(const StorableType& type, const Foundation::Data& data) {
    auto decoded = type.coding().preparing(Foundation::PropertyListDecoder()).decode<std::vector<DecodableValue>>(data);
    std::vector<std::any> items;
    items.reserve(decoded.size());
    for (auto& item : decoded) items.push_back(std::move(item.value));
    store_->upsertErased(type, std::move(items));
}

}  // namespace TevoKit
