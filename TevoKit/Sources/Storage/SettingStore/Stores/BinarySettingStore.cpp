#include "TevoKit/Sources/Storage/SettingStore/Stores/BinarySettingStore.hpp"

#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "Platform/Foundation/Files/FileError.hpp"

namespace TevoKit {
namespace {

using Value = Logger::Message::Value;

// The content of a setting's file: the setting that was written, and its value.
struct StoredSetting {
    const AnySetting* setting;
    const std::any* value;

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        auto written = container.nestedContainer("setting");
        written.encode(setting->key, "key");
        written.encode(EncodableValue{&setting->type, &setting->default_}, "default");
        container.encode(EncodableValue{&setting->type, value}, "value");
    }
};

// A setting's file as read back: the written key and default must decode too, but only the value is used.
struct LoadedSetting {
    std::any value;

    static LoadedSetting decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        auto written = container.nestedContainer("setting");
        written.decode<std::string>("key");
        written.decode<DecodableValue>("default");
        return {container.decode<DecodableValue>("value").value};
    }
};

constexpr std::string_view fileNamePrefix = "Setting.";
constexpr std::string_view fileNameSuffix = ".plist";

// "%", "/" and NUL are percent-encoded, so that the file stays in the folder whatever the key.
std::string fileName(const std::string& key) {
    std::string name(fileNamePrefix);
    for (char character : key) {
        if (character == '%') {
            name += "%25";
        } else if (character == '/') {
            name += "%2F";
        } else if (character == '\0') {
            name += "%00";
        } else {
            name += character;
        }
    }
    return name.append(fileNameSuffix);
}

}  // namespace

std::shared_ptr<BinarySettingStore> BinarySettingStore::create(std::string name,
                                                               std::shared_ptr<SettingStore> innerStore,
                                                               std::shared_ptr<Logger> logger,
                                                               std::shared_ptr<Foundation::FileManager> fileManager,
                                                               StorageDirectory storageDirectory) {
    StorageDirectory::checkStoreName(name);
    std::shared_ptr<BinarySettingStore> created(new BinarySettingStore(std::move(name), std::move(innerStore),
                                                                       std::move(logger), std::move(fileManager),
                                                                       std::move(storageDirectory)));
    created->storageDirectory_.removeWriteLeftovers(*created->fileManager_, created->name_, [](std::string_view name) {
        return name.starts_with(fileNamePrefix) && name.ends_with(fileNameSuffix);
    });
    return created;
}

BinarySettingStore::BinarySettingStore(std::string name, std::shared_ptr<SettingStore> innerStore,
                                       std::shared_ptr<Logger> logger,
                                       std::shared_ptr<Foundation::FileManager> fileManager,
                                       StorageDirectory storageDirectory)
    : logger_(std::move(logger)),
      fileManager_(std::move(fileManager)),
      storageDirectory_(std::move(storageDirectory)),
      innerStore_(std::move(innerStore)),
      name_(std::move(name)) {}

std::any BinarySettingStore::removeErased(const AnySetting& setting) {
    auto removed = innerStore_->removeErased(setting);
    try {
        fileManager_->removeItem(filePath(setting.key));
    } catch (...) {
        TEVOKIT_LOG(logger_, persistence, error, "remove(_:)", "{}",
                    Value::public_(Base::AnyError::current().description()));
    }
    return removed;
}

void BinarySettingStore::removeAll() {
    innerStore_->removeAll();
    try {
        fileManager_->removeItem(storageDirectory_.folder(*fileManager_, name_));
    } catch (...) {
        TEVOKIT_LOG(logger_, persistence, error, "removeAll()", "{}",
                    Value::public_(Base::AnyError::current().description()));
    }
}

void BinarySettingStore::updateErased(const AnySetting& setting, std::any value) {
    innerStore_->updateErased(setting, value);
    try {
        auto data = Foundation::PropertyListEncoder().encode(StoredSetting{&setting, &value});
        fileManager_->write(data, filePath(setting.key), Foundation::FileManager::WritingOptions::atomic);
    } catch (...) {
        TEVOKIT_LOG(logger_, persistence, error, "update(_:to:)", "{}",
                    Value::public_(Base::AnyError::current().description()));
    }
}

std::any BinarySettingStore::valueErased(const AnySetting& setting) {
    loadIfRequired(setting);
    return innerStore_->valueErased(setting);
}

Core::Cancellable BinarySettingStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return innerStore_->subscribeErased(std::move(deliverOn), std::move(callback));
}

void BinarySettingStore::loadIfRequired(const AnySetting& setting) {
    // Marked before reading, so that a failed load is not tried again.
    if (!loaded_.insert(setting.key).second) return;
    try {
        auto data = fileManager_->contents(filePath(setting.key));
        auto loaded = setting.type.preparing(Foundation::PropertyListDecoder()).decode<LoadedSetting>(data);
        innerStore_->updateErased(setting, std::move(loaded.value));
    } catch (...) {
        auto error = Base::AnyError::current();
        if (auto file = error.as<Foundation::FileError>(); file && file->isNoSuchFile()) return;  // never written
        TEVOKIT_LOG(logger_, persistence, warning, "loadIfRequired(_:)", "{}", Value::public_(error.description()));
    }
}

std::filesystem::path BinarySettingStore::dataDirectory() const {
    auto folder = storageDirectory_.folder(*fileManager_, name_);
    fileManager_->createDirectory(folder, true);
    return folder;
}

std::filesystem::path BinarySettingStore::filePath(const std::string& key) const {
    return dataDirectory() / fileName(key);
}

}  // namespace TevoKit
