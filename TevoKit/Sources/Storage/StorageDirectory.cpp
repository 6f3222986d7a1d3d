/*
 * Wraps each way of finding the base folder in a closure and turns the folder it finds into
 * per-store paths. The lookup runs anew each time url is called, so the base may be missing at one
 * call and present at the next. folder() treats a missing base as fatal, while the cleanup just
 * does nothing.
 */
#include "TevoKit/Sources/Storage/StorageDirectory.hpp"

#include "Platform/Base/FatalError.hpp"

namespace TevoKit {

StorageDirectory StorageDirectory::support() {
    // The return type is spelled out because the two returns, nullopt and a path, differ in type.
    return StorageDirectory([](const Foundation::FileManager& fileManager) -> std::optional<std::filesystem::path> {
        auto urls = fileManager.urls(Foundation::SearchPathDirectory::applicationSupportDirectory,
                                     Foundation::SearchPathDomainMask::userDomainMask);
        if (urls.empty()) return std::nullopt;
        return urls.front();
    });
}

StorageDirectory StorageDirectory::shared(std::string groupIdentifier) {
    // The closure owns the identifier, because it outlives this call.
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

void StorageDirectory::removeWriteLeftovers(const Foundation::FileManager& fileManager, const std::string& storeName,
                                            const std::function<bool(std::string_view name)>& isStoreFile) const {
    constexpr double inUseFor = 60;  // seconds a write in progress may leave its file unchanged
    if (auto base = url(fileManager)) fileManager.removeAtomicWriteLeftovers(*base / storeName, isStoreFile, inUseFor);
}

// The name is joined to the base as a path: a "/" could lead into other folders, and an absolute
// name would replace the base altogether. The view's explicit length of 2 keeps the NUL in the
// searched set; without it the literal would end after "/".
void StorageDirectory::checkStoreName(const std::string& name) {
    // A NUL ends the name for the system calls, so "..\0x" would reach the parent folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        Base::fatalError(
            "A store's name must be one folder name, not empty, \".\" or \"..\" and without \"/\" or NUL: '" +
            name.substr(0, name.find('\0')) + "'");
    }
}

}  // namespace TevoKit
