/*
 * Finds the folder that holds a program's or library's resources and answers lookups of files and
 * info strings in it. The factories work out a folder from the running executable, a code address,
 * a library file or a given path, and pass it to the constructor, which reads the info file once.
 * Later lookups use that stored map, while resource files are looked for on disk at each call.
 */
#include "Platform/Foundation/Bundle.hpp"

#include <dlfcn.h>
#include <link.h>
#include <plist/plist.h>

#include "Platform/Foundation/FileError.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace Foundation {
namespace {

namespace fs = std::filesystem;

constexpr const char* infoFileName = "Info.plist";

bool isDirectory(const fs::path& path) {
    // The error_code form gives false for a missing or unreadable path instead of throwing.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// "libCore.so.1" gives "Core".
std::string libraryName(const fs::path& libraryFile) {
    std::string name = libraryFile.filename().string();
    if (name.starts_with("lib")) name.erase(0, 3);
    if (auto so = name.find(".so"); so != std::string::npos) name.erase(so);
    return name;
}

// <prefix>/lib, <prefix>/lib64 or <prefix>/lib/<multiarch> gives <prefix>.
std::optional<fs::path> installPrefix(const fs::path& libraryFolder) {
    auto isLibraryFolder = [](const fs::path& folder) {
        return folder.filename() == "lib" || folder.filename() == "lib64";
    };
    // For /usr/lib/x86_64-linux-gnu the folder's own name does not match but its parent's does, so
    // the prefix is /usr and resourceFolder tries /usr/share/<name>.
    if (isLibraryFolder(libraryFolder)) return libraryFolder.parent_path();
    if (isLibraryFolder(libraryFolder.parent_path())) return libraryFolder.parent_path().parent_path();
    return std::nullopt;
}

// Where the build puts them, unless only the installed folder exists.
fs::path resourceFolder(const fs::path& libraryFile) {
    auto name = libraryName(libraryFile);
    auto beside = libraryFile.parent_path() / (name + ".resources");
    if (isDirectory(beside)) return beside;
    if (auto prefix = installPrefix(libraryFile.parent_path())) {
        auto installed = *prefix / "share" / name;
        if (isDirectory(installed)) return installed;
    }
    return beside;
}

// A file that cannot be read, data that does not parse and a root that is no dictionary all give
// an empty map. Values other than strings are left out.
std::map<std::string, std::string> readInfo(const fs::path& file) {
    std::map<std::string, std::string> info;
    Data data;
    try {
        data = FileManager::default_()->contents(file);
    } catch (const FileError&) {
        return info;
    }
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(data.bytes()), static_cast<std::uint32_t>(data.count()), &root);
    if (!root) return info;
    if (plist_get_node_type(root) == PLIST_DICT) {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(root, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            // The key is allocated for the caller and freed below, while the value still belongs
            // to root. A null key marks the end.
            plist_dict_next_item(root, iterator, &key, &value);
            if (!key) break;
            if (plist_get_node_type(value) == PLIST_STRING) {
                std::uint64_t length = 0;
                const char* text = plist_get_string_ptr(value, &length);
                info.emplace(key, std::string(text, length));
            }
            std::free(key);
        }
        std::free(iterator);
    }
    plist_free(root);
    return info;
}

// A slash would lead to another folder, and a NUL would cut the path short when it reaches the
// system as a C string.
bool isPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// The info file is read through bundlePath_, since the parameter has been moved from; bundlePath_
// must therefore stay declared before info_.
Bundle::Bundle(fs::path bundlePath, std::optional<fs::path> executablePath)
    : bundlePath_(std::move(bundlePath)),
      executablePath_(std::move(executablePath)),
      info_(readInfo(bundlePath_ / infoFileName)) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::main() {
    static const std::shared_ptr<Bundle> bundle = [] {
        std::error_code error;
        auto executable = fs::read_symlink("/proc/self/exe", error);
        // Without the link, the folder current at the first call to main stands in for good, with
        // no executable path.
        if (error) return std::shared_ptr<Bundle>(new Bundle(fs::current_path(), std::nullopt));
        return std::shared_ptr<Bundle>(new Bundle(executable.parent_path(), executable));
    }();
    return bundle;
}

std::shared_ptr<Bundle> Bundle::forAddress(const void* address) {
    Dl_info info;
    link_map* object = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0 || !object) return nullptr;
    // The executable's own entry has no name; dladdr would report it as the program was started.
    if (!object->l_name || !*object->l_name) return main();
    return forLibrary(object->l_name);
}

std::shared_ptr<Bundle> Bundle::forLibrary(const fs::path& libraryFile) {
    // The path is normalised as text only, so a symbolic link is kept and resources are looked for
    // beside the link, not beside its target.
    auto file = fs::absolute(libraryFile).lexically_normal();
    return std::shared_ptr<Bundle>(new Bundle(resourceFolder(file), file));
}

std::shared_ptr<Bundle> Bundle::atPath(const fs::path& folder) {
    if (!isDirectory(folder)) return nullptr;
    return std::shared_ptr<Bundle>(new Bundle(fs::absolute(folder).lexically_normal(), std::nullopt));
}

std::optional<fs::path> Bundle::path(const std::string& forResource, const std::string& ofType) const {
    // The dot names would pass isPlainName, yet they mean the folder itself and its parent.
    if (forResource.empty() || forResource == "." || forResource == ".." || !isPlainName(forResource) ||
        !isPlainName(ofType))
        return std::nullopt;
    // "logo" with "png" gives logo.png; an empty type adds no dot.
    auto file = bundlePath_ / (ofType.empty() ? forResource : forResource + "." + ofType);
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Bundle::infoString(const std::string& key) const {
    auto found = info_.find(key);
    if (found == info_.end()) return std::nullopt;
    return found->second;
}

}  // namespace Foundation
