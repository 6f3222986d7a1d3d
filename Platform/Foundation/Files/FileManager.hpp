#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

enum class SearchPathDirectory { applicationSupportDirectory };
enum class SearchPathDomainMask { userDomainMask };

enum class FileType { regular, directory, symbolicLink, other };

// What attributesOfItem reports of one item; a symbolic link is described itself, not its target.
struct FileAttributes {
    std::uint64_t size = 0;
    FileType type = FileType::other;
    std::filesystem::perms posixPermissions = std::filesystem::perms::none;
    Date modificationDate;
};

// The file system as the libraries see it. Members are virtual so that tests can make one fail.
//
// Layout of the per-user folders, under the data home ($XDG_DATA_HOME when it is an absolute path,
// else ~/.local/share):
//   application support       <data home>/<executable name>/
//   group container           <data home>/<group identifier>/
// Neither is created here; folders made through createDirectory are private to the user (0700) unless
// other permissions are asked for, as the application's own folders are on the original platform.
class PLATFORM_API FileManager : public NSObject {
public:
    enum class WritingOptions { none, atomic };

    static std::shared_ptr<FileManager> default_();
    static std::shared_ptr<FileManager> create();

    // The folders of that kind for the domain, most relevant first; empty when no data home is known.
    virtual std::vector<std::filesystem::path> urls(SearchPathDirectory directory,
                                                    SearchPathDomainMask domainMask) const;
    // The folder shared by the applications of a group; none for an identifier that is empty, ".",
    // or holds "/" or "..", and none when no data home is known.
    virtual std::optional<std::filesystem::path> containerURL(
        const std::string& forSecurityApplicationGroupIdentifier) const;
    virtual std::filesystem::path temporaryDirectory() const;

    // Throws FileError. With intermediate directories, missing parents are made too and an existing
    // folder is accepted; without, the parent must exist and the folder must not.
    virtual void createDirectory(const std::filesystem::path& atPath, bool withIntermediateDirectories,
                                 std::optional<std::filesystem::perms> permissions = std::nullopt) const;
    // Removes a file, or a folder with everything in it; throws FileError, also when nothing is there.
    virtual void removeItem(const std::filesystem::path& atPath) const;
    // Follows symbolic links; isDirectory, when given, is set to whether the item is a folder.
    virtual bool fileExists(const std::filesystem::path& atPath, bool* isDirectory = nullptr) const;
    // Throws FileError when the item cannot be examined.
    virtual FileAttributes attributesOfItem(const std::filesystem::path& atPath) const;

    // The whole content of a file; throws FileError.
    virtual Data contents(const std::filesystem::path& atPath) const;
    // Writes the data as the file's whole content, creating it (0600) when missing; throws FileError.
    // Atomic: written to a temporary file in the same folder, synced and renamed over the old one, so a
    // reader sees the old content or the new, never a part; the file then has mode 0600.
    virtual void write(const Data& data, const std::filesystem::path& toPath,
                       WritingOptions options = WritingOptions::none) const;
    // Removes the temporary files that atomic writes left in the folder when their process died
    // (".<name>.XXXXXX"), for the names `isOwnFile` accepts, last changed more than `olderThan` seconds
    // ago: a younger one may belong to a write still under way. Reports nothing; a missing folder holds none.
    virtual void removeAtomicWriteLeftovers(const std::filesystem::path& inFolder,
                                            const std::function<bool(std::string_view name)>& isOwnFile,
                                            double olderThan) const;

protected:
    FileManager() = default;
};

}  // namespace Foundation
