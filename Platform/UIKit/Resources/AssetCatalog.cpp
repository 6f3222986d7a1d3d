/*
 * Reads a bundle's JSON index into maps of colours and images and answers lookups by name from
 * them. Control enters through of(), which builds the catalogue on the first request and attaches
 * it to the bundle. The constructor does all the parsing, and the maps stay unchanged afterwards,
 * so lookups take no lock. Faults in the content are kept as text at three levels, the index, a
 * section and an entry, and whyAbsent() searches them in that order.
 */
#include "Platform/UIKit/Resources/AssetCatalog.hpp"

#include <atomic>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"

namespace UIKit {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* catalogKey = "UIKit.AssetCatalog";

// Relaxed ordering is enough for this counter, since no other data is published through it.
std::atomic<std::uint64_t> lookups{0};
Base::Mutex catalogsMutex;  // guards the catalogue attached to each bundle

// Reading an entry stops at its first bad field, whose fault leaves the entry out.
struct Fault {
    // Completes whyAbsent()'s sentence, hence the small first letter: the entry "Icon/X" is left
    // out: it has no "file".
    std::string what;
};

// "#RRGGBB" or "#RRGGBBAA".
std::uint32_t parseHex(const json& value, const char* key) {
    Fault wrong{"\"" + std::string(key) + "\" is not a colour of the form \"#RRGGBB\" or \"#RRGGBBAA\""};
    if (!value.is_string()) throw wrong;
    const auto& text = value.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw wrong;
    std::uint32_t rgba = 0;
    for (char c : text.substr(1)) {
        int digit = Base::asciiHexDigitValue(c);
        if (digit < 0) throw wrong;
        // Each digit moves the earlier ones up four bits. The length test above allows at most
        // eight digits, so nothing is shifted out of the 32 bits.
        rgba = rgba << 4 | static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so they move up a byte and become opaque: "#336699" is read as
    // 0x336699 and returned as 0x336699FF.
    return text.size() == 7 ? rgba << 8 | 0xFF : rgba;
}

// Red is in the top byte and alpha in the lowest, as parseHex() packs them: 0x336699FF gives 0.2,
// 0.4, 0.6 and 1.
UIColor colorOf(std::uint32_t rgba) {
    auto component = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
    return {component(24), component(16), component(8), component(0)};
}

// A relative path that stays inside the bundle's folder and names a file there.
fs::path safeFile(const fs::path& bundle, const json& value) {
    if (!value.is_string()) throw Fault{"\"file\" is not a text"};
    const auto& text = value.get_ref<const std::string&>();
    // The system's file calls end a path at its first NUL, so such a text would reach a different
    // file from the one it spells.
    if (text.empty() || text.find('\0') != std::string::npos) throw Fault{"\"file\" is empty or holds a NUL"};
    fs::path relative(text);
    // This has to come before the join below, because joining an absolute path with / drops the
    // bundle's folder.
    if (relative.is_absolute()) throw Fault{"\"file\" is absolute"};
    // The test goes by whole components: "a..b.svg" passes, while "Icons/../x.svg" is refused even
    // though it would end up inside the folder.
    for (const auto& part : relative)
        if (part == "..") throw Fault{"\"file\" leaves the bundle's folder"};
    // With an error code a failed query answers false. The throwing form would raise a filesystem
    // error, which readEntries() does not catch.
    std::error_code ignored;
    if (!fs::is_regular_file(bundle / relative, ignored)) throw Fault{"its file " + text + " is missing"};
    return bundle / relative;
}

std::pair<double, double> sizeOf(const json& value) {
    auto isLength = [](const json& length) {
        return length.is_number() && std::isfinite(length.get<double>()) && length.get<double>() >= 0;
    };
    if (!value.is_array() || value.size() != 2 || !isLength(value[0]) || !isLength(value[1]))
        throw Fault{"\"size\" is not two numbers of at least 0"};
    return {value[0].get<double>(), value[1].get<double>()};
}

bool templateOf(const json& value) {
    if (!value.is_boolean()) throw Fault{"\"template\" is not true or false"};
    return value.get<bool>();
}

// A section that is not there is no fault and reads as empty. The result refers either into the
// index or to the static empty object, so it must not be used after the index is gone.
const json& section(const json& index, const char* key, std::optional<std::string>& fault) {
    static const json none = json::object();
    auto found = index.find(key);
    if (found == index.end()) return none;
    if (found->is_object()) return *found;
    fault = "\"" + std::string(key) + "\" is not an object";
    return none;
}

// Each entry of the section read by `read`, or left out with its fault.
template <class Entry, class Read>
void readEntries(const json& entries, std::map<std::string, Entry>& kept, std::map<std::string, std::string>& faults,
                 Read read) {
    for (const auto& [name, entry] : entries.items()) {
        try {
            if (!entry.is_object()) throw Fault{"it is not an object"};
            // The entry is read before anything is inserted, so a Fault leaves nothing half-read
            // in the map and the name goes to the faults instead.
            kept.emplace(name, read(entry));
        } catch (const Fault& fault) {
            faults.emplace(name, fault.what);
        }
    }
}

}  // namespace

AssetCatalog::AssetCatalog(const Foundation::Bundle& bundle)
    : indexFile_(fs::path(bundle.bundlePath()) / indexFileName) {
    json index = json::object();
    std::error_code ignored;
    // Tested apart from opening, so that the fault can tell a missing index from one that cannot
    // be read. If the test itself fails, the index counts as missing.
    if (!fs::exists(indexFile_, ignored)) {
        indexFault_ = "the file is missing";
    } else if (std::ifstream in(indexFile_, std::ios::binary); !in) {
        indexFault_ = "the file cannot be read";
    } else {
        try {
            index = json::parse(in);
            if (!index.is_object()) indexFault_ = "its root is not an object";
        } catch (const json::exception& error) {
            indexFault_ = std::string("it is not JSON: ") + error.what();
        }
    }
    // The sections are not looked at after a fault of the whole index: both maps stay empty and
    // every lookup finds nothing.
    if (indexFault_) return;
    readEntries(section(index, "colors", colorsFault_), colors_, colorFaults_, [](const json& entry) {
        auto rgba = entry.find("rgba");
        if (rgba == entry.end()) throw Fault{"it has no \"rgba\""};
        Color color{parseHex(*rgba, "rgba"), std::nullopt};
        // A malformed "dark" drops the whole entry; it does not fall back to the light colour
        // alone.
        if (auto dark = entry.find("dark"); dark != entry.end()) color.dark = parseHex(*dark, "dark");
        return color;
    });
    const fs::path folder = bundle.bundlePath();
    readEntries(section(index, "images", imagesFault_), images_, imageFaults_, [&folder](const json& entry) {
        auto file = entry.find("file");
        if (file == entry.end()) throw Fault{"it has no \"file\""};
        // These are the values for absent fields: 24 by 24 points, and not a template.
        Image image{safeFile(folder, *file), 24, 24, false};
        if (auto size = entry.find("size"); size != entry.end()) std::tie(image.width, image.height) = sizeOf(*size);
        if (auto isTemplate = entry.find("template"); isTemplate != entry.end())
            image.isTemplate = templateOf(*isTemplate);
        return image;
    });
}

// The lock is held from the search to the attaching, so two threads asking for the same bundle
// cannot build two catalogues. The index is read under it as well, so a first request also holds
// up requests for other bundles. The reference is good for as long as the bundle keeps the
// attached value.
const AssetCatalog& AssetCatalog::of(const Foundation::Bundle& bundle) {
    Base::MutexLock lock(catalogsMutex);
    auto& mutableBundle = const_cast<Foundation::Bundle&>(bundle);
    // The cast needs the exact type stored below, a shared_ptr to a const AssetCatalog; storing
    // any other type under this key would make it throw.
    if (auto held = mutableBundle.associatedValue(catalogKey))
        return *std::any_cast<const std::shared_ptr<const AssetCatalog>&>(*held);
    auto catalog = std::shared_ptr<const AssetCatalog>(new AssetCatalog(bundle));
    mutableBundle.setAssociatedValue(catalogKey, catalog);
    return *catalog;
}

std::optional<UIColor> AssetCatalog::color(const std::string& name) const {
    // Counted before the search, so a lookup that finds nothing counts too.
    lookups.fetch_add(1, std::memory_order_relaxed);
    auto found = colors_.find(name);
    if (found == colors_.end()) return std::nullopt;
    auto light = colorOf(found->second.rgba);
    if (!found->second.dark) return light;
    return UIColor::dynamic(light, colorOf(*found->second.dark));
}

std::optional<UIImage> AssetCatalog::image(const std::string& name) const {
    lookups.fetch_add(1, std::memory_order_relaxed);
    auto found = images_.find(name);
    if (found == images_.end()) return std::nullopt;
    const auto& entry = found->second;
    // Just the path is handed over. The file was seen to exist when the index was read, but its
    // content is not examined here, so a damaged picture still yields an image.
    return UIImage(name, {entry.width, entry.height}, entry.file,
                   entry.isTemplate ? UIImage::RenderingMode::alwaysTemplate : UIImage::RenderingMode::automatic);
}

std::string AssetCatalog::whyColorIsAbsent(const std::string& name) const {
    return whyAbsent("color", colorsFault_, colorFaults_, name);
}

std::string AssetCatalog::whyImageIsAbsent(const std::string& name) const {
    return whyAbsent("image", imagesFault_, imageFaults_, name);
}

// Goes from the widest fault to the narrowest, since a fault of the index or section means that
// the entries were never read. Meant for a name whose lookup found nothing: the maps of usable
// entries are not consulted.
std::string AssetCatalog::whyAbsent(const char* kind, const std::optional<std::string>& sectionFault,
                                    const std::map<std::string, std::string>& faults, const std::string& name) const {
    auto why = [&]() -> std::string {
        if (indexFault_) return *indexFault_;
        if (sectionFault) return *sectionFault;
        if (auto fault = faults.find(name); fault != faults.end())
            return "the entry \"" + name + "\" is left out: " + fault->second;
        return "it has no " + std::string(kind) + " entry \"" + name + "\"";
    };
    return indexFile_.string() + ": " + why();
}

std::uint64_t AssetCatalog::lookupCount() {
    return lookups.load(std::memory_order_relaxed);
}

}  // namespace UIKit
