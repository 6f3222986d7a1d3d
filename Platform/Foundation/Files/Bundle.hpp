#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Foundation {

// A folder of resources with an information dictionary (its Info.plist, XML or binary).
//
// A library's resources sit in <Name>.resources beside its .so in the build tree, and in
// <prefix>/share/<Name>/ after install, where the .so is in <prefix>/lib or <prefix>/lib/<multiarch>;
// Name is the file name without "lib" and ".so...". The executable's resources sit beside it.
class PLATFORM_API Bundle : public NSObject {
public:
    ~Bundle() override;

    // The executable's bundle.
    static std::shared_ptr<Bundle> main();
    // The bundle of the loaded library (or executable) whose code or data holds the address; none when
    // no loaded object holds it.
    static std::shared_ptr<Bundle> forAddress(const void* address);
    // The bundle of the library that defines Token. Call it from that library's own code, on a class
    // of its own, so that the type's information is the library's.
    template <class Token>
    static std::shared_ptr<Bundle> forClass() {
        return forAddress(&typeid(Token));
    }
    // The bundle of the library file at that path (which need not be loaded); one object per path.
    static std::shared_ptr<Bundle> forLibrary(const std::string& libraryFile);
    // The bundle whose resources are in that folder; none when there is no such folder.
    static std::shared_ptr<Bundle> atPath(const std::string& folder);

    // The folder of the resources and the Info.plist; it may be missing for a library that has none.
    const std::string& bundlePath() const { return bundlePath_; }
    // The library or executable file; none for a bundle made from a folder.
    const std::optional<std::string>& executablePath() const { return executablePath_; }

    // The path of the resource name.ofType (name alone when ofType is empty) when the file is there.
    // A name or type holding "/" and a name that is empty, "." or ".." find nothing, so a lookup never
    // leaves the bundle's folder.
    std::optional<std::string> path(const std::string& forResource, const std::string& ofType = "") const;

    // CFBundleIdentifier.
    std::optional<std::string> bundleIdentifier() const { return infoString("CFBundleIdentifier"); }
    // The text stored under a key of the Info.plist; none when the key is missing or holds no text.
    std::optional<std::string> infoString(const std::string& key) const;
    // The Info.plist's top-level entries that hold text.
    const std::map<std::string, std::string>& infoDictionary() const { return info_; }

    // CFBundleDevelopmentRegion, else "en".
    std::string developmentLocalization() const;
    // The languages of the bundle's <language>.lproj folders, sorted; the folder is listed once.
    std::vector<std::string> localizations() const;
    // The localisations to use, best first: for the first of the user's languages (below) that the
    // bundle has in any form, the folder of the exact language (ll_CC or ll-CC, ll-Script-CC), else of
    // its script (ll-Script, also the one usual for a Chinese region: zh-Hans, zh-Hant), else of the
    // bare language; else the development localisation. Folder names match with "-" or "_", in any case.
    std::vector<std::string> preferredLocalizations() const;
    // The user's languages: LANGUAGE (colon-separated), else the first of LC_ALL, LC_MESSAGES and LANG
    // that is set and is not "C" or "POSIX", with encoding and modifier dropped.
    static std::vector<std::string> preferredLanguages();
    // The text of the key in <table>.strings ("Localizable" when the table is empty; either form of
    // parseStringsTable) of the preferred localisation; else `value` when it is given and not empty;
    // else the key. Each table is read once per language.
    std::string localizedString(const std::string& forKey, const std::optional<std::string>& value,
                                const std::string& table) const;

protected:
    Bundle(std::string bundlePath, std::optional<std::string> executablePath);

private:
    using StringsTable = std::map<std::string, std::string>;
    std::shared_ptr<const StringsTable> stringsTable(const std::string& language, const std::string& table) const;

    std::string bundlePath_;
    std::optional<std::string> executablePath_;
    std::map<std::string, std::string> info_;
    mutable Base::Mutex resourcesMutex_;
    mutable std::optional<std::vector<std::string>> localizations_ ORVANE_GUARDED_BY(resourcesMutex_);
    // The last choice of preferredLocalizations, with the user's languages it was made for.
    mutable std::optional<std::pair<std::vector<std::string>, std::string>> preferredLocalization_
        ORVANE_GUARDED_BY(resourcesMutex_);
    // By language and table name; an unreadable or missing file is an empty table.
    mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringsTable>> stringsTables_
        ORVANE_GUARDED_BY(resourcesMutex_);
};

}  // namespace Foundation
