#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"

namespace TevoKit {

// The base location under which the file stores make their folders.
struct TEVOKIT_API StorageDirectory {
    using Locate = std::function<std::optional<std::filesystem::path>(const Foundation::FileManager&)>;

    // Gives the base folder, or none when there is none.
    Locate url;

    explicit StorageDirectory(Locate url) : url(std::move(url)) {}

    // The first application-support folder of the user's domain.
    static StorageDirectory support();
    // The shared container of an application group.
    static StorageDirectory shared(std::string groupIdentifier);

    // The folder of the store of that name below the base location; stops the process when there is no base
    // location ("Unable to create path to data").
    std::filesystem::path folder(const Foundation::FileManager& fileManager, const std::string& storeName) const;
    // Removes the temporary files that atomic writes of the store's files (those `isStoreFile` accepts) left
    // in its folder when their process died; one changed within the last minute may belong to another process
    // sharing the folder, and stays. Nothing happens without a base location or folder.
    void removeWriteLeftovers(const Foundation::FileManager& fileManager, const std::string& storeName,
                              const std::function<bool(std::string_view name)>& isStoreFile) const;
    // Stops the process when a store's name is not one folder name (empty, ".", "..", or holding "/"), so that
    // no store reaches outside its own folder.
    static void checkStoreName(const std::string& name);
};

}  // namespace TevoKit
