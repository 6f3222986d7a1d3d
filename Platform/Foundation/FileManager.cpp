/*
 * Finds the user's data folders, and creates, inspects, reads, writes and removes files through
 * POSIX calls and std::filesystem. Creating, reading, writing and removing report failure by
 * throwing FileError with the path concerned, while the folder lookups return an empty result when
 * the environment names no usable home. A plain write goes straight into the target; an atomic one
 * fills a temporary neighbour, syncs it and renames it over the target.
 */
#include "Platform/Foundation/FileManager.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileDescriptor.hpp"
#include "Platform/Foundation/FileError.hpp"

namespace Foundation {
namespace {

namespace fs = std::filesystem;

using Operation = FileError::Operation;

// $XDG_DATA_HOME when it is absolute (a relative one is to be ignored), else ~/.local/share.
std::optional<fs::path> dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG specification treats an empty variable like an unset one, so both fall through to
    // HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

// stat follows symbolic links, so a link to a folder counts as a folder. A failed stat gives
// false, whatever the reason.
bool isFolder(const fs::path& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// S_ISLNK can match only a mode that came from lstat, since stat reports the link's target.
FileType fileType(mode_t mode) {
    if (S_ISREG(mode)) return FileType::regular;
    if (S_ISDIR(mode)) return FileType::directory;
    if (S_ISLNK(mode)) return FileType::symbolicLink;
    return FileType::other;
}

// Fsync of the folder makes a rename inside it durable; the rename itself has already succeeded.
void syncFolder(const fs::path& folder) {
    try {
        FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY).sync(folder);
    } catch (const FileError&) {
    }
}

void makeFolder(const fs::path& path, fs::perms permissions) {
    auto mode = static_cast<mode_t>(permissions);
    if (::mkdir(path.c_str(), mode) != 0) throw FileError::fromErrno(Operation::createFolder, path);
    // mkdir's mode passes through the umask; the folder gets exactly what was asked.
    if (::chmod(path.c_str(), mode) != 0) throw FileError::fromErrno(Operation::createFolder, path);
}

// Readers of the path see either the old content or the whole new one. The temporary file must
// stand in the target's own folder, because rename cannot cross file systems. The file that ends
// up there is a new one with mode 0600, whatever mode the old one had.
void writeAtomically(const Data& data, const fs::path& path) {
    auto folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // mkostemp makes the file with mode 0600 and a name no one else holds.
    // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) about "." + std::string.
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    // For "a/notes.txt" the template is "a/.notes.txt.XXXXXX"; mkostemp overwrites the six X's in
    // place, so this string then holds the real name for rename and unlink.
    std::string temporary = (folder / name).string();
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) throw FileError::fromErrno(Operation::write, path);
    auto file = FileDescriptor::adopt(descriptor);
    try {
        file.writeAll(data.bytes(), data.count(), path);
        // The data must reach the disk before the rename does, or a crash could leave the new name
        // on an incomplete file.
        file.sync(path);
        file.close();
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw FileError::fromErrno(Operation::write, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        // The error keeps its own copy of the code, so the unlink above cannot change what is
        // reported.
        throw;
    }
    // Outside the try block, as the temporary name no longer exists once the rename is done.
    syncFolder(folder);
}

}  // namespace

std::shared_ptr<FileManager> FileManager::default_() {
    static const std::shared_ptr<FileManager> shared = create();
    return shared;
}

std::shared_ptr<FileManager> FileManager::create() {
    return std::shared_ptr<FileManager>(new FileManager());
}

// Neither argument affects the result: it is one path, the executable's file name under the data
// home, or nothing when either part is unknown. The folder is not created here.
std::vector<fs::path> FileManager::urls(SearchPathDirectory, SearchPathDomainMask) const {
    auto home = dataHome();
    auto executable = Bundle::main()->executablePath();
    if (!home || !executable) return {};
    return {*home / executable->filename()};
}

std::optional<fs::path> FileManager::containerURL(const std::string& forSecurityApplicationGroupIdentifier) const {
    const auto& identifier = forSecurityApplicationGroupIdentifier;
    // An empty identifier or "." would give the data home itself, and "/" or ".." could lead out
    // of it. The test for ".." is broad: "a..b" is refused too. A NUL would cut the path short in
    // system calls.
    if (identifier.empty() || identifier == "." || identifier.find('/') != std::string::npos ||
        identifier.find("..") != std::string::npos || identifier.find('\0') != std::string::npos)
        return std::nullopt;
    auto home = dataHome();
    if (!home) return std::nullopt;
    return *home / identifier;
}

// A failure here is a std::filesystem::filesystem_error, not a FileError.
fs::path FileManager::temporaryDirectory() const {
    return fs::temp_directory_path();
}

void FileManager::createDirectory(const fs::path& atPath, bool withIntermediateDirectories,
                                  std::optional<fs::perms> permissions) const {
    auto mode = permissions.value_or(fs::perms::owner_all);
    // In this form a folder that already exists is an error, as mkdir fails on it.
    if (!withIntermediateDirectories) {
        makeFolder(atPath, mode);
        return;
    }
    fs::path partial;
    // Builds the path one level at a time: "a/b/../c/" is normalised to "a/c/" and tried as "a",
    // then "a/c". The trailing slash yields an empty last component, which is skipped. Folders
    // already there keep their permissions; the ones made here get the mode asked for.
    for (const auto& component : atPath.lexically_normal()) {
        partial /= component;
        if (component.empty() || isFolder(partial)) continue;
        try {
            makeFolder(partial, mode);
        } catch (const FileError&) {
            // Another process may have made it meanwhile.
            if (!isFolder(partial)) throw;
        }
    }
}

void FileManager::removeItem(const fs::path& atPath) const {
    struct stat info;
    // remove_all counts a missing path as success, so this check is what makes it an error. lstat
    // lets a dangling link be found and removed.
    if (::lstat(atPath.c_str(), &info) != 0) throw FileError::fromErrno(Operation::remove, atPath);
    std::error_code error;
    fs::remove_all(atPath, error);
    if (error) throw FileError(Operation::remove, atPath, error);
}

// Follows links, so a dangling link does not exist by this test. isDirectory may be null;
// otherwise it is set in both outcomes, to false when nothing is there.
bool FileManager::fileExists(const fs::path& atPath, bool* isDirectory) const {
    struct stat info;
    bool exists = ::stat(atPath.c_str(), &info) == 0;
    if (isDirectory) *isDirectory = exists && S_ISDIR(info.st_mode);
    return exists;
}

FileAttributes FileManager::attributesOfItem(const fs::path& atPath) const {
    struct stat info;
    // lstat describes a link itself, not its target, which is how the symbolicLink type can come
    // out.
    if (::lstat(atPath.c_str(), &info) != 0) throw FileError::fromErrno(Operation::readAttributes, atPath);
    FileAttributes attributes;
    attributes.size = static_cast<std::uint64_t>(info.st_size);
    attributes.type = fileType(info.st_mode);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    attributes.posixPermissions = static_cast<fs::perms>(info.st_mode & 07777);
    attributes.modificationDate =
        Date::fromTimeIntervalSince1970(static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec / 1e9);
    return attributes;
}

Data FileManager::contents(const fs::path& atPath) const {
    auto file = FileDescriptor::open(atPath, O_RDONLY);
    Data data;
    std::uint8_t buffer[64 * 1024];
    // Reads until a count of 0 marks the end, without asking for the size first, so files that
    // report size 0, as many under /proc do, are read too.
    for (;;) {
        ssize_t count = file.read(buffer, sizeof buffer);
        if (count < 0) throw FileError::fromErrno(Operation::read, atPath);
        if (count == 0) return data;
        data.append(buffer, static_cast<std::size_t>(count));
    }
}

void FileManager::write(const Data& data, const fs::path& toPath, WritingOptions options) const {
    if (options == WritingOptions::atomic) {
        writeAtomically(data, toPath);
        return;
    }
    // The target is emptied on opening, so a failure after this leaves it partly written. The
    // private mode applies only when the file is created; an existing one keeps its own.
    auto file = FileDescriptor::open(toPath, O_WRONLY | O_CREAT | O_TRUNC, privateFileMode);
    file.writeAll(data.bytes(), data.count(), toPath);
}

}  // namespace Foundation
