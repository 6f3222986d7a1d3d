#include "examples/KeychainDataStore.hpp"

#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "Platform/Security/SecItem.hpp"

using TevoKit::StorableType;
using Value = TevoKit::Logger::Message::Value;

namespace {

Security::KeychainAttributes itemOf(const std::string& service, const std::string& typeName) {
    return {.itemClass = Security::ItemClass::genericPassword, .service = service, .account = typeName};
}

}  // namespace

std::shared_ptr<KeychainDataStore> KeychainDataStore::create(std::shared_ptr<DataStore> store, std::string service,
                                                             std::shared_ptr<TevoKit::Logger> logger) {
    return std::shared_ptr<KeychainDataStore>(
        new KeychainDataStore(std::move(store), std::move(service), std::move(logger)));
}

bool KeychainDataStore::isAvailable() {
    // Any lookup tells; one that finds nothing still reached the service.
    auto probe = Security::SecItemCopyMatching(
        {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = "example-host.probe"}});
    return probe.status == Security::errSecSuccess || probe.status == Security::errSecItemNotFound;
}

std::vector<std::any> KeychainDataStore::allErased(const StorableType& type) {
    loadIfRequired(type);
    return store_->allErased(type);
}

std::optional<std::any> KeychainDataStore::itemErased(const StorableType& type, const std::string& id) {
    loadIfRequired(type);
    return store_->itemErased(type, id);
}

void KeychainDataStore::transaction(const Body& body) {
    auto self = shared_from_this();  // held until the keychain is written, whatever the body lets go
    TevoKit::PersistingChangeSet::run(body, *store_, *this);
}

Core::Cancellable KeychainDataStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return store_->subscribeErased(deliverOn, relay(deliverOn, std::move(callback)));
}

Core::Cancellable KeychainDataStore::subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                                     Callback callback) {
    return store_->subscribeErased(deliverOn, changesFor, relay(deliverOn, std::move(callback)));
}

void KeychainDataStore::loadIfRequired(const StorableType& type) {
    // Marked before reading, so that a failed load is not tried again.
    if (!loaded_.insert(type.name()).second) return;
    auto found = Security::SecItemCopyMatching({.attributes = itemOf(service_, type.name()), .returnData = true});
    if (found.status == Security::errSecItemNotFound) return;  // nothing kept yet
    if (found.status != Security::errSecSuccess || found.items.empty() || !found.items.front().valueData) {
        logFailure("Unable to read", type.name(), found.status);
        return;
    }
    try {
        auto decoded = type.coding()
                           .preparing(Foundation::PropertyListDecoder())
                           .decode<std::vector<TevoKit::DecodableValue>>(*found.items.front().valueData);
        std::vector<std::any> items;
        items.reserve(decoded.size());
        for (auto& item : decoded) items.push_back(std::move(item.value));
        store_->upsertErased(type, std::move(items));
    } catch (const Base::Error& error) {
        TEVOKIT_LOG(logger_, persistence, warning, "loadIfRequired(_:)", "Unable to decode the kept '{}': {}",
                    Value::public_(type.name()), Value::public_(error.description()));
    }
}

void KeychainDataStore::save(const StorableType& type) {
    auto items = store_->allErased(type);
    auto item = itemOf(service_, type.name());
    if (items.empty()) {
        auto status = Security::SecItemDelete({.attributes = item});
        if (status != Security::errSecSuccess && status != Security::errSecItemNotFound) {
            logFailure("Unable to remove", type.name(), status);
        }
        return;
    }
    std::vector<TevoKit::EncodableValue> encodable;
    encodable.reserve(items.size());
    for (const auto& stored : items) encodable.push_back({&type.coding(), &stored});
    auto data = Foundation::PropertyListEncoder().encode(encodable);
    auto status = Security::SecItemUpdate({.attributes = item}, {.valueData = data});
    if (status == Security::errSecItemNotFound) {
        item.label = service_ + " " + type.name();
        item.valueData = std::move(data);
        status = Security::SecItemAdd(item);
    }
    if (status != Security::errSecSuccess) logFailure("Unable to save", type.name(), status);
}

void KeychainDataStore::eraseData() {
    auto status = Security::SecItemDelete(
        {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = service_}});
    if (status != Security::errSecSuccess && status != Security::errSecItemNotFound) {
        logFailure("Unable to remove", "every type", status);
    }
}

void KeychainDataStore::logFailure(const char* what, const std::string& typeName, Security::OSStatus status) const {
    TEVOKIT_LOG(logger_, persistence, error, "keychain", "{} the keychain item of '{}': status {}",
                Value::public_(std::string(what)), Value::public_(typeName), Value::public_(status));
}
