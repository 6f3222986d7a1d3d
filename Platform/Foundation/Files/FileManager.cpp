/*
 * Carries out the file manager's work with POSIX calls and std::filesystem, turning most failures
 * into FileError with the path the caller gave. Folder locations are computed from the environment
 * on each call and nothing is created by asking for them. An atomic write goes through a hidden
 * temporary file beside its target, and the later clean-up recognises such files by the same name
 * pattern, so the two must change together. The manager holds no state of its own between calls.
 */
#include "Platform/Foundation/Files/FileManager.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/Foundation/Files/FileDescriptor.hpp"
#include "Platform/Foundation/Files/FileError.hpp"

namespace Foundation {
namespace {

namespace fs = std::filesystem;

using Operation = FileError::Operation;

// $XDG_DATA_HOME when it is absolute (a relative one is to be ignored), else ~/.local/share.
std::optional<fs::path> dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

bool isFolder(const fs::path& path) {
    struct stat info;
    // stat follows links, so a link to a folder counts as a folder; any failure, such as a missing
    // item, counts as no folder.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A symbolic link shows up only in a mode that came from lstat; stat would give the type of its
// target.
FileType fileType(mode_t mode) {
    if (S_ISREG(mode)) return FileType::regular;
    if (S_ISDIR(mode)) return FileType::directory;
    if (S_ISLNK(mode)) return FileType::symbolicLink;
    return FileType::other;
}

// Fsync of the folder makes a rename inside it durable; the rename itself has already succeeded.
void syncFolder(const fs::path& folder) {
    // A failure is dropped, because throwing would report the write as failed although the new
    // content is already in place.
    try {
        FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY).sync(folder);
    } catch (const FileError&) {
    }
}

// An existing item is an error here, as mkdir refuses it; createDirectory decides whether that
// matters.
void makeFolder(const fs::path& path, fs::perms permissions) {
    auto mode = static_cast<mode_t>(permissions);
    if (::mkdir(path.c_str(), mode) != 0) throw FileError::fromErrno(Operation::createFolder, path);
    // mkdir's mode passes through the umask; the folder gets exactly what was asked.
    if (::chmod(path.c_str(), mode) != 0) throw FileError::fromErrno(Operation::createFolder, path);
}

Date modificationDate(const struct stat& info) {
    // Seconds and nanoseconds join in one double: 10 s and 500000000 ns give 10.5. For present-day
    // times a double resolves about a quarter of a microsecond, so the last digits of the
    // nanoseconds are lost.
    return Date::fromTimeIntervalSince1970(static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec / 1e9);
}

constexpr std::string_view temporarySuffix = ".XXXXXX";  // mkostemp fills it with letters and digits

// The name an atomic write of `name` wrote into first, or none when `temporary` is no such name.
std::optional<std::string_view> atomicWriteTarget(std::string_view temporary) {
    // The shortest match has nine characters: the leading dot, one character of name and the seven
    // of the suffix.
    if (temporary.size() <= 1 + temporarySuffix.size() || temporary.front() != '.') return std::nullopt;
    auto suffix = temporary.substr(temporary.size() - temporarySuffix.size());
    if (suffix.front() != '.' || !std::all_of(suffix.begin() + 1, suffix.end(), [](char c) { return std::isalnum(c); }))
        return std::nullopt;
    // ".notes.a1B2c3" has 13 characters, so 13 - 1 - 7 = 5 are taken from index 1: "notes". The
    // result is a view into the argument and lives no longer than it.
    return temporary.substr(1, temporary.size() - 1 - temporarySuffix.size());
}

void writeAtomically(const Data& data, const fs::path& path) {
    // The temporary file must share the target's folder, since rename cannot cross file systems. A
    // bare name such as "notes" has no parent path, hence ".".
    auto folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // mkostemp makes the file with mode 0600 and a name no one else holds.
    // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) about "." + std::string.
    std::string name = ".";
    name += path.filename().string();
    name += temporarySuffix;
    std::string temporary = (folder / name).string();
    // mkostemp overwrites the six X's inside the string, so from here on `temporary` holds the
    // real name that rename and unlink need.
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) throw FileError::fromErrno(Operation::write, path);
    auto file = FileDescriptor::adopt(descriptor);
    try {
        file.writeAll(data.bytes(), data.count(), path);
        // The content must reach the disk before the rename; otherwise a crash could leave the
        // target's name on a file whose bytes were never stored.
        file.sync(path);
        file.close();
        // rename replaces whatever entry has the target's name; when that is a symbolic link, the
        // link is replaced and its old target stays as it was.
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw FileError::fromErrno(Operation::write, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        // The reason was put into the exception before unlink ran, so unlink changing errno does
        // not alter what is reported.
        throw;
    }
    // Outside the try block because the temporary name no longer exists once the rename has
    // succeeded.
    syncFolder(folder);
}

}  // namespace

std::shared_ptr<FileManager> FileManager::default_() {
    // Built on the first call, with initialisation guarded by the language when threads race;
    // later calls return the same manager.
    static const std::shared_ptr<FileManager> shared = create();
    return shared;
}

std::shared_ptr<FileManager> FileManager::create() {
    // The constructor is protected, so std::make_shared could not reach it.
    return std::shared_ptr<FileManager>(new FileManager());
}

std::vector<fs::path> FileManager::urls(SearchPathDirectory, SearchPathDomainMask) const {
    auto home = dataHome();
    auto executable = Bundle::main()->executablePath();
    if (!home || !executable) return {};
    // Both arguments have a single possible value and are not consulted. An executable at
    // /opt/bin/reader gives <data home>/reader.
    return {*home / fs::path(*executable).filename()};
}

std::optional<fs::path> FileManager::containerURL(const std::string& forSecurityApplicationGroupIdentifier) const {
    const auto& identifier = forSecurityApplicationGroupIdentifier;
    // The identifier must stay one component directly under the data home. ".." is refused
    // anywhere, so "a..b" fails too; a NUL is refused because C calls would end the path there.
    if (identifier.empty() || identifier == "." || identifier.find('/') != std::string::npos ||
        identifier.find("..") != std::string::npos || identifier.find('\0') != std::string::npos)
        return std::nullopt;
    auto home = dataHome();
    if (!home) return std::nullopt;
    return *home / identifier;
}

fs::path FileManager::temporaryDirectory() const {
    // Throws std::filesystem::filesystem_error, not FileError, when no usable temporary folder is
    // found.
    return fs::temp_directory_path();
}

void FileManager::createDirectory(const fs::path& atPath, bool withIntermediateDirectories,
                                  std::optional<fs::perms> permissions) const {
    // The same mode goes to each folder made on the way, not just the last; existing ones keep
    // theirs.
    auto mode = permissions.value_or(fs::perms::owner_all);
    if (!withIntermediateDirectories) {
        makeFolder(atPath, mode);
        return;
    }
    fs::path partial;
    // Walks down from the top: "a/./b/../c/" is normalised to "a/c/", which tries "a", then "a/c".
    // The trailing slash yields an empty component, which is skipped.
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
    // remove_all treats a missing item as success, so this check is what makes it an error. lstat
    // also finds a link whose target is gone.
    if (::lstat(atPath.c_str(), &info) != 0) throw FileError::fromErrno(Operation::remove, atPath);
    std::error_code error;
    fs::remove_all(atPath, error);
    if (error) throw FileError(Operation::remove, atPath, error);
}

bool FileManager::fileExists(const fs::path& atPath, bool* isDirectory) const {
    struct stat info;
    bool exists = ::stat(atPath.c_str(), &info) == 0;
    // Set on failure as well, so the caller never reads a stale value.
    if (isDirectory) *isDirectory = exists && S_ISDIR(info.st_mode);
    return exists;
}

FileAttributes FileManager::attributesOfItem(const fs::path& atPath) const {
    struct stat info;
    if (::lstat(atPath.c_str(), &info) != 0) throw FileError::fromErrno(Operation::readAttributes, atPath);
    FileAttributes attributes;
    attributes.size = static_cast<std::uint64_t>(info.st_size);
    attributes.type = fileType(info.st_mode);
    // The mask drops the file-type bits and keeps the permissions with set-user-ID, set-group-ID
    // and sticky bits.
    attributes.posixPermissions = static_cast<fs::perms>(info.st_mode & 07777);
    attributes.modificationDate = modificationDate(info);
    return attributes;
}

Data FileManager::contents(const fs::path& atPath) const {
    auto file = FileDescriptor::open(atPath, O_RDONLY);
    Data data;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        // A read may return fewer bytes than asked for; only a count of 0 means the end. The size
        // is not asked beforehand, so a file that grows meanwhile is still read to its end.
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
    // The old content is gone as soon as the file opens, so a failure after this leaves it empty
    // or partly written. The mode applies only to a file created here.
    auto file = FileDescriptor::open(toPath, O_WRONLY | O_CREAT | O_TRUNC, privateFileMode);
    file.writeAll(data.bytes(), data.count(), toPath);
}

void FileManager::removeAtomicWriteLeftovers(const fs::path& inFolder,
                                             const std::function<bool(std::string_view name)>& isOwnFile,
                                             double olderThan) const {
    auto latest = Date::now().timeIntervalSince1970() - olderThan;
    std::error_code error;
    // An error in opening or advancing ends the loop quietly, leaving the remaining entries for
    // another call.
    for (fs::directory_iterator entry(inFolder, error), end; !error && entry != end; entry.increment(error)) {
        auto name = entry->path().filename().string();
        auto target = atomicWriteTarget(name);
        struct stat info;
        // The name is tested before the file is examined, and lstat with the regular-file test
        // leaves links and folders alone even when their names fit.
        if (!target || !isOwnFile(*target) || ::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (modificationDate(info).timeIntervalSince1970() < latest) ::unlink(entry->path().c_str());
    }
}

}  // namespace Foundation
