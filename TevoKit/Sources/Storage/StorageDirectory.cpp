#include "TevoKit/Sources/Storage/StorageDirectory.hpp"

#include "Platform/Base/FatalError.hpp"

namespace TevoKit {

StorageDirectory StorageDirectory::support() {
    return StorageDirectory([](const Foundation::FileManager& fileManager) -> std::optional<std::filesystem::path> {
        auto urls = fileManager.urls(Foundation::SearchPathDirectory::applicationSupportDirectory,
                                     Foundation::SearchPathDomainMask::userDomainMask);
        if (urls.empty()) return std::nullopt;
        return urls.front();
    });
}

StorageDirectory StorageDirectory::shared(std::string groupIdentifier) {
    return StorageDirectory([groupIdentifier = std::move(groupIdentifier)](const Foundation::FileManager& fileManager) {
        return fileManager.containerURL(groupIdentifier);
    });
}

std::filesystem::path StorageDirectory::folder(const Foundation::FileManager& fileManager,
                                               const std::string& storeName) const {
    auto base = url(fileManager);
    if (!base) Base::fatalError("Unable to create path to data");
    return *base / storeName;
}

void StorageDirectory::checkStoreName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        Base::fatalError("A store's name must be one folder name, not empty, \".\" or \"..\" and without \"/\": '" +
                         name + "'");
    }
}

}  // namespace TevoKit
