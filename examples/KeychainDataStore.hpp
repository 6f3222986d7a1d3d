#pragma once

#include <memory>
#include <string>

#include "Platform/Security/OSStatus.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingDataStore.hpp"

// Keeps the items of an inner store in the keychain, so that a secret such as the token record is never a
// plain file: one generic-password item per stored type (service: the store's service, account: the type's
// name), whose data is a binary property list of the type's items in their keyed coding. A type's item is read
// the first time the type is used and rewritten after every transaction that changed the type; reads and
// announcements come from the inner store. Keychain failures are logged, never thrown. Takes no locks: use it
// from one thread at a time.
//
//   auto store = KeychainDataStore::isAvailable()
//                    ? KeychainDataStore::create(TevoKit::MemoryDataStore::create(), "my-host", logger)
//                    : ...;  // a file store, and the user told so
class KeychainDataStore final : public TevoKit::PersistingDataStore {
public:
    static std::shared_ptr<KeychainDataStore> create(std::shared_ptr<DataStore> store, std::string service,
                                                     std::shared_ptr<TevoKit::Logger> logger);
    // Whether a Secret Service answers, so that items can be kept at all.
    static bool isAvailable();

private:
    KeychainDataStore(std::shared_ptr<DataStore> store, std::string service, std::shared_ptr<TevoKit::Logger> logger)
        : PersistingDataStore(std::move(store)), service_(std::move(service)), logger_(std::move(logger)) {}

    void load(const TevoKit::StorableType& type) override;
    void save(const TevoKit::StorableType& type) override;
    void eraseData() override;
    void logFailure(const char* what, const std::string& typeName, Security::OSStatus status) const;

    std::string service_;
    std::shared_ptr<TevoKit::Logger> logger_;
};
