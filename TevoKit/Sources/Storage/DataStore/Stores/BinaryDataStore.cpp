#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/Files/FileError.hpp"

namespace TevoKit {

using Value = Logger::Message::Value;

namespace {
constexpr std::string_view fileExtension = ".plist";
}  // namespace

std::shared_ptr<BinaryDataStore> BinaryDataStore::create(std::string name, std::shared_ptr<DataStore> store,
                                                         StorageDirectory storageDirectory,
                                                         std::shared_ptr<Foundation::FileManager> fileManager,
                                                         std::shared_ptr<Logger> logger) {
    StorageDirectory::checkStoreName(name);
    std::shared_ptr<BinaryDataStore> created(new BinaryDataStore(
        std::move(name), std::move(store), std::move(storageDirectory), std::move(fileManager), std::move(logger)));
    created->removeWriteLeftovers();
    return created;
}

BinaryDataStore::BinaryDataStore(std::string name, std::shared_ptr<DataStore> store, StorageDirectory storageDirectory,
                                 std::shared_ptr<Foundation::FileManager> fileManager, std::shared_ptr<Logger> logger)
    : PersistingDataStore(std::move(store)),
      name_(std::move(name)),
      fileManager_(std::move(fileManager)),
      storageDirectory_(std::move(storageDirectory)),
      logger_(std::move(logger)) {}

void BinaryDataStore::load(const StorableType& type) {
    try {
        restore(type, fileManager_->contents(dataPath(type.name())));
    } catch (...) {
        auto error = Base::AnyError::current();
        if (auto file = error.as<Foundation::FileError>(); file && file->isNoSuchFile()) return;  // nothing saved yet
        TEVOKIT_LOG(logger_, persistence, warning, "loadIfRequired(_:)", "Unable to load data for '{}':\n{}",
                    Value::public_(type.name()), Value::public_(error.description()));
    }
}

void BinaryDataStore::save(const StorableType& type) {
    if (!loaded().contains(type.name())) return;
    try {
        fileManager_->write(encode(type, store()->allErased(type)), dataPath(type.name()),
                            Foundation::FileManager::WritingOptions::atomic);
    } catch (...) {
        TEVOKIT_LOG(logger_, persistence, error, "save(_:)", "Unable to save data for '{}':\n{}",
                    Value::public_(type.name()), Value::public_(Base::AnyError::current().description()));
    }
}

void BinaryDataStore::eraseData() {
    removeWriteLeftovers();
    for (const auto& name : loaded()) {
        try {
            fileManager_->removeItem(dataPath(name));
        } catch (...) {
            TEVOKIT_LOG(logger_, persistence, error, "eraseData()", "Unable to remove data for '{}':\n{}",
                        Value::public_(name), Value::public_(Base::AnyError::current().description()));
        }
    }
}

void BinaryDataStore::removeWriteLeftovers() const {
    storageDirectory_.removeWriteLeftovers(*fileManager_, name_,
                                           [](std::string_view name) { return name.ends_with(fileExtension); });
}

std::filesystem::path BinaryDataStore::dataDirectory() const {
    auto folder = storageDirectory_.folder(*fileManager_, name_);
    try {
        fileManager_->createDirectory(folder, true);
    } catch (const Base::Error&) {
        Base::fatalError("Unable to create path to data");
    }
    return folder;
}

std::filesystem::path BinaryDataStore::dataPath(const std::string& typeName) const {
    return dataDirectory() / (typeName + std::string(fileExtension));
}

std::shared_ptr<BinaryDataStore> binaryStore(std::shared_ptr<DataStore> store, std::string name,
                                             std::shared_ptr<Foundation::FileManager> fileManager,
                                             StorageDirectory storageDirectory, std::shared_ptr<Logger> logger) {
    return BinaryDataStore::create(std::move(name), std::move(store), std::move(storageDirectory),
                                   std::move(fileManager), std::move(logger));
}

}  // namespace TevoKit
