/*
 * Locates resource folders for the executable, for libraries and for given paths, and looks up
 * files, Info.plist texts and localised strings in them. A bundle reads its Info.plist once, on
 * construction; the folder listing, the chosen language and the strings tables are read on first
 * use and cached under resourcesMutex_. localizedString drives the longest path: the user's
 * languages come from the environment, are matched against the .lproj folders, and the winner
 * selects the table to search. Methods that call one another release that mutex first, since the
 * callee locks it again.
 */
#include "Platform/Foundation/Files/Bundle.hpp"

#include <dlfcn.h>
#include <link.h>
#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/Files/StringsTable.hpp"

namespace Foundation {
namespace {

namespace fs = std::filesystem;

constexpr const char* infoFileName = "Info.plist";

// The error_code overload makes a missing or unreadable path false instead of an exception.
bool isDirectory(const fs::path& path) {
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
    if (isLibraryFolder(libraryFolder)) return libraryFolder.parent_path();
    // Covers one level below, such as "/usr/lib/x86_64-linux-gnu", which gives "/usr".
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
    // With neither folder present the result names one that does not exist; such a bundle simply
    // has no information and finds no resources.
    return beside;
}

// Gives an empty map when the file is missing, cannot be parsed or has no dictionary at its top.
// Entries that are not strings, such as numbers and arrays, are left out.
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
    // root stays null when the data is in no form the library can parse.
    if (!root) return info;
    if (plist_get_node_type(root) == PLIST_DICT) {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(root, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(root, iterator, &key, &value);
            // A null key marks the end of the dictionary.
            if (!key) break;
            if (plist_get_node_type(value) == PLIST_STRING) {
                std::uint64_t length = 0;
                const char* text = plist_get_string_ptr(value, &length);
                // The text belongs to the tree and goes with plist_free, so it is copied here. The
                // key is a separate allocation that must be freed on each round.
                info.emplace(key, std::string(text, length));
            }
            std::free(key);
        }
        std::free(iterator);
    }
    plist_free(root);
    return info;
}

// "pt_BR" and "pt-BR" both give "pt-BR".
std::string canonicalTag(std::string tag) {
    std::ranges::replace(tag, '_', '-');
    return tag;
}

// The tags to look for, best first, for one of the user's languages: the exact one, then language and
// script, then the language alone.
std::vector<std::string> fallbackTags(const std::string& entry) {
    auto tag = canonicalTag(entry);
    std::vector<std::string> parts;
    // The <= makes an empty tag yield one empty part, so parts.front() below is valid. At the last
    // part find returns npos, min turns that into the size, and start moves past it to end the
    // loop.
    for (std::size_t start = 0; start <= tag.size();) {
        auto end = std::min(tag.find('-', start), tag.size());
        parts.push_back(tag.substr(start, end - start));
        start = end + 1;
    }
    auto isAlpha = [](const std::string& part) {
        // Setting bit 0x20 folds ASCII capitals to small letters, so one range test covers both.
        return std::ranges::all_of(part, [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
    };
    std::optional<std::string> script, region;
    // Four letters before any region are a script; the first later part of two or three characters
    // is the region. "sr-Latn-RS" gives Latn and RS, and "es-419" gives region 419. Other parts
    // are ignored, but stay in the exact tag.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && isAlpha(parts[i]) && !script && !region)
            script = parts[i];
        else if (!region && (parts[i].size() == 2 || parts[i].size() == 3))
            region = parts[i];
    }
    const auto& language = parts.front();
    if (!script && Base::equalsIgnoringASCIICase(language, "zh")) {
        // Chinese is written in Traditional characters in these regions, in Simplified elsewhere.
        bool traditional = region && std::ranges::any_of(std::array{"TW", "HK", "MO"}, [&](const char* traditional) {
                               return Base::equalsIgnoringASCIICase(*region, traditional);
                           });
        script = traditional ? "Hant" : "Hans";
    }
    // "zh_TW" gives "zh-TW", "zh-Hant", "zh". An entry that is a bare language, such as "en",
    // appears twice, which only repeats a failed search.
    std::vector<std::string> tags{tag};
    if (script) tags.push_back(language + "-" + *script);
    tags.push_back(language);
    return tags;
}

// A slash could point outside the bundle's folder, and a NUL would end the path early in system
// calls.
bool isPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

// info_ is read from bundlePath_, not from the moved-out parameter, so bundlePath_ must stay
// declared before info_.
Bundle::Bundle(std::string bundlePath, std::optional<std::string> executablePath)
    : bundlePath_(std::move(bundlePath)),
      executablePath_(std::move(executablePath)),
      info_(readInfo(fs::path(bundlePath_) / infoFileName)) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::main() {
    static const std::shared_ptr<Bundle> bundle = [] {
        std::error_code error;
        // The link names the running file itself, however the program was started. Without it the
        // bundle falls back to the current folder and has no executablePath.
        auto executable = fs::read_symlink("/proc/self/exe", error);
        if (error) return std::shared_ptr<Bundle>(new Bundle(fs::current_path(), std::nullopt));
        return std::shared_ptr<Bundle>(new Bundle(executable.parent_path(), executable));
    }();
    return bundle;
}

std::shared_ptr<Bundle> Bundle::forAddress(const void* address) {
    Dl_info info;
    link_map* object = nullptr;
    // Asks for the link map entry, whose l_name is the path the loader used for the object.
    if (dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0 || !object) return nullptr;
    // The executable's own entry has no name; dladdr would report it as the program was started.
    if (!object->l_name || !*object->l_name) return main();
    return forLibrary(object->l_name);
}

std::shared_ptr<Bundle> Bundle::forLibrary(const std::string& libraryFile) {
    // One object per library, as every lookup from its code asks for the same bundle.
    static Base::Mutex mutex;
    static std::map<fs::path, std::shared_ptr<Bundle>> bundles ORVANE_GUARDED_BY(mutex);
    // "./libA.so" and its absolute path share one entry. Symbolic links are not resolved, so a
    // link and its target get separate bundles.
    auto file = fs::absolute(libraryFile).lexically_normal();
    // Held while the bundle is built, so two simultaneous first requests cannot make two. The
    // static map keeps the bundles alive until the program ends.
    Base::MutexLock lock(mutex);
    auto& bundle = bundles[file];
    if (!bundle) bundle = std::shared_ptr<Bundle>(new Bundle(resourceFolder(file), file));
    return bundle;
}

// Unlike forLibrary, this makes a new object, with its own caches, on each call.
std::shared_ptr<Bundle> Bundle::atPath(const std::string& folder) {
    if (!isDirectory(folder)) return nullptr;
    return std::shared_ptr<Bundle>(new Bundle(fs::absolute(folder).lexically_normal(), std::nullopt));
}

std::optional<std::string> Bundle::path(const std::string& forResource, const std::string& ofType) const {
    if (forResource.empty() || forResource == "." || forResource == ".." || !isPlainName(forResource) ||
        !isPlainName(ofType))
        return std::nullopt;
    // "logo" with type "png" gives "logo.png". A folder of that name is found as well as a file.
    auto file = fs::path(bundlePath_) / (ofType.empty() ? forResource : forResource + "." + ofType);
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Bundle::infoString(const std::string& key) const {
    auto found = info_.find(key);
    if (found == info_.end()) return std::nullopt;
    return found->second;
}

std::string Bundle::developmentLocalization() const {
    return infoString("CFBundleDevelopmentRegion").value_or("en");
}

std::vector<std::string> Bundle::localizations() const {
    Base::MutexLock lock(resourcesMutex_);
    if (localizations_) return *localizations_;
    std::vector<std::string> languages;
    std::error_code error;
    // A folder that is missing or cannot be listed ends the loop at once, and the empty result is
    // cached like any other.
    for (fs::directory_iterator entry(bundlePath_, error), end; !error && entry != end; entry.increment(error)) {
        auto name = entry->path().filename().string();
        // The suffix has six characters: "en.lproj" gives "en", and a folder called just ".lproj"
        // is passed over.
        if (name.ends_with(".lproj") && name.size() > 6 && isDirectory(entry->path()))
            languages.push_back(name.substr(0, name.size() - 6));
    }
    // Directory order is unspecified; sorting keeps the choice stable when two names, such as
    // "pt-BR" and "pt_BR", match the same tag.
    std::ranges::sort(languages);
    localizations_ = languages;
    return languages;
}

std::vector<std::string> Bundle::preferredLanguages() {
    auto set = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
    // "de_DE.UTF-8@euro" becomes "de_DE"; with neither mark present the whole entry is kept.
    auto bare = [](const std::string& entry) { return entry.substr(0, entry.find_first_of(".@")); };
    std::vector<std::string> languages;
    if (auto list = set("LANGUAGE")) {
        std::size_t start = 0;
        while (start <= list->size()) {
            auto end = std::min(list->find(':', start), list->size());
            // Empty entries are skipped, so "de::en" gives de and en. A list with nothing else in
            // it falls through to the locale variables.
            if (auto entry = bare(list->substr(start, end - start)); !entry.empty()) languages.push_back(entry);
            start = end + 1;
        }
        if (!languages.empty()) return languages;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = set(name);
        if (!value) continue;
        auto entry = bare(*value);
        // Tested after the encoding is dropped, so "C.UTF-8" is passed over too and the next
        // variable is tried.
        if (entry.empty() || entry == "C" || entry == "POSIX") continue;
        return {entry};
    }
    return languages;
}

// Gives exactly one entry. The environment is read on every call and compared with the languages
// of the cached choice, so a changed LANGUAGE takes effect at the next lookup.
std::vector<std::string> Bundle::preferredLocalizations() const {
    auto languages = preferredLanguages();
    {
        Base::MutexLock lock(resourcesMutex_);
        if (preferredLocalization_ && preferredLocalization_->first == languages)
            return {preferredLocalization_->second};
    }
    auto available = localizations();
    // Returns the folder's name as it is spelled on disk, because the caller builds a path from
    // it.
    auto folder = [&](const std::string& tag) -> std::optional<std::string> {
        for (const auto& name : available)
            if (Base::equalsIgnoringASCIICase(canonicalTag(name), tag)) return name;
        return std::nullopt;
    };
    // All forms of one language are tried before the next language: for pt_BR then en, a "pt"
    // folder wins over "en". The development localisation is returned without checking that it has
    // a folder.
    auto choose = [&] {
        for (const auto& entry : languages)
            for (const auto& tag : fallbackTags(entry))
                if (auto found = folder(tag)) return *found;
        return developmentLocalization();
    };
    // Must run before languages is moved into the cache below, as the lambda refers to it.
    auto chosen = choose();
    Base::MutexLock lock(resourcesMutex_);
    preferredLocalization_.emplace(std::move(languages), chosen);
    return {chosen};
}

std::shared_ptr<const Bundle::StringsTable> Bundle::stringsTable(const std::string& language,
                                                                 const std::string& table) const {
    // The table is keyed by the folder name as given, so "pt-BR" and "pt_BR" are cached apart.
    auto key = std::pair(language, table);
    {
        Base::MutexLock lock(resourcesMutex_);
        if (auto found = stringsTables_.find(key); found != stringsTables_.end()) return found->second;
    }
    // Read without the lock; a concurrent first read of the same table keeps the one stored first.
    std::optional<StringsTable> entries;
    try {
        entries = parseStringsTable(
            FileManager::default_()->contents(fs::path(bundlePath_) / (language + ".lproj") / (table + ".strings")));
    } catch (const FileError&) {
        // missing or unreadable: an empty table, as is one in neither form
    }
    auto read = std::make_shared<const StringsTable>(entries.value_or(StringsTable()));
    Base::MutexLock lock(resourcesMutex_);
    // emplace leaves an existing entry alone, so concurrent callers end up sharing one table.
    // Empty tables are stored as well, which means a file added later is not noticed by this
    // bundle.
    return stringsTables_.emplace(key, std::move(read)).first->second;
}

std::string Bundle::localizedString(const std::string& forKey, const std::optional<std::string>& value,
                                    const std::string& table) const {
    auto fallback = [&] { return value && !value->empty() ? *value : forKey; };
    auto name = table.empty() ? std::string("Localizable") : table;
    auto language = preferredLocalizations().front();
    // The language can come from the Info.plist's development region, not only from a folder name,
    // so it is checked like the table name before it goes into a path.
    if (!isPlainName(name) || !isPlainName(language) || language == "." || language == "..") return fallback();
    auto entries = stringsTable(language, name);
    auto text = entries->find(forKey);
    // Only a missing key uses the fallback; an entry with empty text is returned as it is.
    return text == entries->end() ? fallback() : text->second;
}

}  // namespace Foundation
