#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/PersistingDataStore.hpp"
#include "TevoKit/Sources/Storage/StorageDirectory.hpp"

namespace TevoKit {

// Keeps the items of an inner store on disk, one binary property list per type: <storage directory>/<name>/
// <type name>.plist, whose root is an array of the type's items in their keyed coding. A type's file is read
// the first time the type is used (once per store, whatever the outcome) and rewritten, atomically, after
// every committed transaction that changed the type. Reads and announcements come from the inner store.
// Failed loads, saves and removals are logged on the persistence channel, never thrown. Takes no locks: use
// it from one thread at a time, or through a ThreadSafeDataStore.
//
//   auto store = TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Session",
//                                     Foundation::FileManager::default_(), TevoKit::StorageDirectory::support(),
//                                     logger);
class TEVOKIT_API BinaryDataStore : public PersistingDataStore {
public:
    // Stops the process when the name is not one folder name (StorageDirectory::checkStoreName).
    static std::shared_ptr<BinaryDataStore> create(std::string name, std::shared_ptr<DataStore> store,
                                                   StorageDirectory storageDirectory,
                                                   std::shared_ptr<Foundation::FileManager> fileManager,
                                                   std::shared_ptr<Logger> logger);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Foundation::FileManager>& fileManager() const { return fileManager_; }
    const StorageDirectory& storageDirectory() const { return storageDirectory_; }
    const std::shared_ptr<Logger>& logger() const { return logger_; }

protected:
    BinaryDataStore(std::string name, std::shared_ptr<DataStore> store, StorageDirectory storageDirectory,
                    std::shared_ptr<Foundation::FileManager> fileManager, std::shared_ptr<Logger> logger);

private:
    void load(const StorableType& type) override;
    void save(const StorableType& type) override;
    void eraseData() override;
    void removeWriteLeftovers() const;
    // Made at every use; stops the process when it cannot be found or made.
    std::filesystem::path dataDirectory() const;
    std::filesystem::path dataPath(const std::string& typeName) const;

    std::string name_;
    std::shared_ptr<Foundation::FileManager> fileManager_;
    StorageDirectory storageDirectory_;
    std::shared_ptr<Logger> logger_;
};

// A file store over the given store.
TEVOKIT_API std::shared_ptr<BinaryDataStore> binaryStore(std::shared_ptr<DataStore> store, std::string name,
                                                         std::shared_ptr<Foundation::FileManager> fileManager,
                                                         StorageDirectory storageDirectory,
                                                         std::shared_ptr<Logger> logger);

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::BinaryDataStore, "BinaryDataStore");
