#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Storage/SettingStore/SettingStore.hpp"
#include "TevoKit/Sources/Storage/StorageDirectory.hpp"

namespace TevoKit {

// Keeps the settings of an inner store on disk, one binary property list per key:
// <storage directory>/<name>/Setting.<key>.plist holding {"setting": {"key", "default"}, "value"}, with "%"
// and "/" of the key percent-encoded so that every key stays inside the folder. A key's file is read the
// first time the key is read (once per store, whatever the outcome) and written, atomically, at every update.
// Values and notices come from the inner store, and subscribers receive the inner store. Failures are logged
// on the persistence channel, never thrown. Takes no locks.
class TEVOKIT_API BinarySettingStore : public SettingStore {
public:
    // Stops the process when the name is not one folder name (StorageDirectory::checkStoreName).
    static std::shared_ptr<BinarySettingStore> create(std::string name, std::shared_ptr<SettingStore> innerStore,
                                                      std::shared_ptr<Logger> logger,
                                                      std::shared_ptr<Foundation::FileManager> fileManager,
                                                      StorageDirectory storageDirectory);

    const std::shared_ptr<Logger>& logger() const { return logger_; }
    const std::shared_ptr<Foundation::FileManager>& fileManager() const { return fileManager_; }
    const StorageDirectory& storageDirectory() const { return storageDirectory_; }
    const std::shared_ptr<SettingStore>& innerStore() const { return innerStore_; }
    const std::string& name() const { return name_; }

    // Removes without reading the key's file first, then deletes the file; returns the inner store's answer.
    std::any removeErased(const AnySetting& setting) override;
    // The inner store's removeAll, then the whole folder is deleted.
    void removeAll() override;
    // The inner store's update, then the file is written.
    void updateErased(const AnySetting& setting, std::any value) override;
    std::any valueErased(const AnySetting& setting) override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;

protected:
    BinarySettingStore(std::string name, std::shared_ptr<SettingStore> innerStore, std::shared_ptr<Logger> logger,
                       std::shared_ptr<Foundation::FileManager> fileManager, StorageDirectory storageDirectory);

private:
    void loadIfRequired(const AnySetting& setting);
    // Made at every use; throws FileError when it cannot be made.
    std::filesystem::path dataDirectory() const;
    std::filesystem::path filePath(const std::string& key) const;

    std::shared_ptr<Logger> logger_;
    std::shared_ptr<Foundation::FileManager> fileManager_;
    StorageDirectory storageDirectory_;
    std::shared_ptr<SettingStore> innerStore_;
    std::string name_;
    std::unordered_set<std::string> loaded_;  // keys read, or tried, since this store was made
};

}  // namespace TevoKit
