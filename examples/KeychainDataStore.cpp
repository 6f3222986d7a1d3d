/*
 * Keeps each storable type as one generic password item in the keychain, found by the service and
 * the type's name. Loading reads the item and restores the type from it; saving encodes all of the
 * type's items together and replaces the whole value. A missing item stands for a type with
 * nothing stored, so it is not treated as an error. Other keychain failures while loading, saving
 * or erasing are logged and not passed on to the caller.
 */
#include "examples/KeychainDataStore.hpp"

#include "Platform/Security/SecItem.hpp"

using TevoKit::StorableType;
using Value = TevoKit::Logger::Message::Value;

namespace {

// Load, save and delete all build their query here, so they agree on the item. Changing either
// part would leave items already kept out of reach.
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

void KeychainDataStore::load(const StorableType& type) {
    auto found = Security::SecItemCopyMatching({.attributes = itemOf(service_, type.name()), .returnData = true});
    if (found.status == Security::errSecItemNotFound) return;  // nothing kept yet
    // Success without any data counts as a failure too, which guards the dereference below.
    if (found.status != Security::errSecSuccess || found.items.empty() || !found.items.front().valueData) {
        logFailure("Unable to read", type.name(), found.status);
        return;
    }
    try {
        restore(type, *found.items.front().valueData);
    } catch (const Base::Error& error) {
        // The item is left in the keychain as it was; only the decoding problem is reported.
        TEVOKIT_LOG(logger_, persistence, warning, "loadIfRequired(_:)", "Unable to decode the kept '{}': {}",
                    Value::public_(type.name()), Value::public_(error.description()));
    }
}

void KeychainDataStore::save(const StorableType& type) {
    auto items = store()->allErased(type);
    auto item = itemOf(service_, type.name());
    // An empty type has its item removed, so the next load finds nothing. Removing what was never
    // saved is fine.
    if (items.empty()) {
        auto status = Security::SecItemDelete({.attributes = item});
        if (status != Security::errSecSuccess && status != Security::errSecItemNotFound) {
            logFailure("Unable to remove", type.name(), status);
        }
        return;
    }
    auto data = encode(type, items);
    // Update comes first because adding an item that exists fails as a duplicate. Only when there
    // is none is the item completed with a label and the data, and then added.
    auto status = Security::SecItemUpdate({.attributes = item}, {.valueData = data});
    if (status == Security::errSecItemNotFound) {
        item.label = service_ + " " + type.name();
        item.valueData = std::move(data);
        status = Security::SecItemAdd(item);
    }
    if (status != Security::errSecSuccess) logFailure("Unable to save", type.name(), status);
}

void KeychainDataStore::eraseData() {
    // No account is given, so the query matches the items of all types under this service.
    auto status = Security::SecItemDelete(
        {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = service_}});
    if (status != Security::errSecSuccess && status != Security::errSecItemNotFound) {
        logFailure("Unable to remove", "every type", status);
    }
}

// The message carries the type's name and the status code, not the stored data.
void KeychainDataStore::logFailure(const char* what, const std::string& typeName, Security::OSStatus status) const {
    TEVOKIT_LOG(logger_, persistence, error, "keychain", "{} the keychain item of '{}': status {}",
                Value::public_(std::string(what)), Value::public_(typeName), Value::public_(status));
}
