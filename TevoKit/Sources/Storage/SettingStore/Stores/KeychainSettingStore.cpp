#include "TevoKit/Sources/Storage/SettingStore/Stores/KeychainSettingStore.hpp"

#include <array>

#include "Platform/Security/SecItem.hpp"

namespace TevoKit {
namespace {

using Security::ItemClass;
using Value = Logger::Message::Value;

// What removeAll deletes under the service, in this order.
constexpr std::array removedClasses = {ItemClass::genericPassword, ItemClass::internetPassword, ItemClass::certificate,
                                       ItemClass::key, ItemClass::identity};

}  // namespace

std::shared_ptr<KeychainSettingStore> KeychainSettingStore::create(Foundation::JSONDecoder decoder,
                                                                   Foundation::JSONEncoder encoder,
                                                                   KeychainStoreSettings settings,
                                                                   std::shared_ptr<Logger> logger) {
    return std::shared_ptr<KeychainSettingStore>(
        new KeychainSettingStore(std::move(decoder), std::move(encoder), std::move(settings), std::move(logger)));
}

KeychainSettingStore::KeychainSettingStore(Foundation::JSONDecoder decoder, Foundation::JSONEncoder encoder,
                                           KeychainStoreSettings settings, std::shared_ptr<Logger> logger)
    : decoder_(std::move(decoder)),
      encoder_(std::move(encoder)),
      settings_(std::move(settings)),
      subscribers_(Subscriptions::create()),
      logger_(std::move(logger)) {}

std::any KeychainSettingStore::removeErased(const AnySetting& setting) {
    auto previous = valueErased(setting);
    auto status = Security::SecItemDelete({.attributes = commonAttributes(setting.key)});
    if (status == Security::errSecItemNotFound) status = Security::errSecSuccess;
    if (!failed(status, "remove(_:)", "Unable to delete the keychain item of '" + setting.key + "'")) notify();
    return previous;
}

void KeychainSettingStore::removeAll() {
    bool removedAny = false;
    for (auto itemClass : removedClasses) {
        auto status = Security::SecItemDelete({.attributes = {.itemClass = itemClass, .service = settings_.service}});
        if (status == Security::errSecItemNotFound) status = Security::errSecSuccess;
        auto what = "Unable to delete the keychain items of class '" + std::string(Security::rawValue(itemClass)) +
                    "' of service '" + settings_.service + "'";
        if (!failed(status, "removeAll()", what)) removedAny = true;
    }
    // Told unless nothing could be deleted at all.
    if (removedAny) notify();
}

void KeychainSettingStore::updateErased(const AnySetting& setting, std::any value) {
    Foundation::Data data;
    try {
        data = encoder_.encode(EncodableValue{&setting.type, &value});
    } catch (const Base::Error&) {
        return;
    }
    auto status = write(setting.key, std::move(data));
    if (!failed(status, "update(_:to:)", "Unable to write the keychain item of '" + setting.key + "'")) notify();
}

std::any KeychainSettingStore::valueErased(const AnySetting& setting) {
    return retrieveExisting(setting).value_or(setting.default_);
}

Core::Cancellable KeychainSettingStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return subscribers_->subscribe(std::move(deliverOn), std::move(callback));
}

Security::KeychainAttributes KeychainSettingStore::commonAttributes(const std::string& key) const {
    return {.itemClass = ItemClass::genericPassword, .service = settings_.service, .account = key};
}

std::optional<std::any> KeychainSettingStore::retrieveExisting(const AnySetting& setting) const {
    auto found = Security::SecItemCopyMatching({.attributes = commonAttributes(setting.key), .returnData = true});
    if (found.status != Security::errSecSuccess || found.items.empty() || !found.items.front().valueData) {
        return std::nullopt;
    }
    try {
        return setting.type.preparing(decoder_).decode<DecodableValue>(*found.items.front().valueData).value;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

// Decided by whether an item exists, not by whether it decodes, so that an item left by another version of
// the value's type is replaced rather than added a second time.
Security::OSStatus KeychainSettingStore::write(const std::string& key, Foundation::Data data) const {
    auto item = commonAttributes(key);
    auto existing = Security::SecItemCopyMatching({.attributes = item});
    if (existing.status == Security::errSecSuccess) {
        return Security::SecItemUpdate({.attributes = item}, {.valueData = std::move(data)});
    }
    if (existing.status != Security::errSecItemNotFound) return existing.status;
    item.accessible = settings_.accessibility.accessibility();
    item.accessGroup = settings_.accessGroup.rawValue;
    item.valueData = std::move(data);
    return Security::SecItemAdd(item);
}

bool KeychainSettingStore::failed(Security::OSStatus status, StaticString function, const std::string& what) const {
    if (status == Security::errSecSuccess) return false;
    TEVOKIT_LOG(logger_, persistence, error, function, "{}: status {}", Value::public_(what), Value::public_(status));
    return true;
}

void KeychainSettingStore::notify() {
    subscribers_->notify(shared_from_this());
}

}  // namespace TevoKit
