#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Sources/Core/Containers/MulticastClosure.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Security/KeychainAttributes.hpp"
#include "Platform/Security/OSStatus.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Storage/SettingStore/KeychainStoreSettings.hpp"
#include "TevoKit/Sources/Storage/SettingStore/SettingStore.hpp"

namespace TevoKit {

// Keeps each setting as one generic-password keychain item: account the key, service settings.service, data
// the JSON of the value alone (made with the host's encoder), accessibility and access group set when the item
// is added. Nothing is cached: every read asks the keychain, and a read that fails reads as the default.
// A write the keychain refuses is logged on the persistence channel at error level and not announced.
// Takes no locks: use it from one thread at a time, or through a ThreadSafeSettingStore.
class TEVOKIT_API KeychainSettingStore : public SettingStore {
public:
    static std::shared_ptr<KeychainSettingStore> create(Foundation::JSONDecoder decoder,
                                                        Foundation::JSONEncoder encoder, KeychainStoreSettings settings,
                                                        std::shared_ptr<Logger> logger);

    const Foundation::JSONDecoder& decoder() const { return decoder_; }
    const Foundation::JSONEncoder& encoder() const { return encoder_; }
    const KeychainStoreSettings& settings() const { return settings_; }

    // Returns the value held before, or the default.
    std::any removeErased(const AnySetting& setting) override;
    // Deletes the items of every class under the store's service.
    void removeAll() override;
    // An existing item of the key has its data changed, whatever it held; otherwise an item is added. A value
    // that cannot be encoded is dropped.
    void updateErased(const AnySetting& setting, std::any value) override;
    std::any valueErased(const AnySetting& setting) override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;

protected:
    KeychainSettingStore(Foundation::JSONDecoder decoder, Foundation::JSONEncoder encoder,
                         KeychainStoreSettings settings, std::shared_ptr<Logger> logger);

private:
    using Subscriptions = Core::MulticastClosure<std::shared_ptr<ReadableSettingStore>>;

    // Class, account and service: what finds a key's item.
    Security::KeychainAttributes commonAttributes(const std::string& key) const;
    std::optional<std::any> retrieveExisting(const AnySetting& setting) const;
    Security::OSStatus write(const std::string& key, Foundation::Data data) const;
    // Whether the status is a failure, which is then logged as what was tried.
    bool failed(Security::OSStatus status, StaticString function, const std::string& what) const;
    void notify();

    Foundation::JSONDecoder decoder_;
    Foundation::JSONEncoder encoder_;
    KeychainStoreSettings settings_;
    std::shared_ptr<Subscriptions> subscribers_;
    std::shared_ptr<Logger> logger_;
};

}  // namespace TevoKit
