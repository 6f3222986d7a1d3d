#include "Platform/UIKit/Resources/AssetCatalog.hpp"

#include <atomic>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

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

std::atomic<std::uint64_t> lookups{0};
Base::Mutex catalogsMutex;  // guards the catalogue attached to each bundle

// "#RRGGBB" or "#RRGGBBAA".
std::optional<std::uint32_t> parseHex(const json& value) {
    if (!value.is_string()) return std::nullopt;
    auto text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t rgba = 0;
    for (char c : text.substr(1)) {
        int digit = Base::asciiHexDigitValue(c);
        if (digit < 0) return std::nullopt;
        rgba = rgba << 4 | static_cast<std::uint32_t>(digit);
    }
    return text.size() == 7 ? rgba << 8 | 0xFF : rgba;
}

UIColor colorOf(std::uint32_t rgba) {
    auto component = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
    return {component(24), component(16), component(8), component(0)};
}

// A relative path that stays inside the bundle's folder.
std::optional<fs::path> safeFile(const fs::path& bundle, const json& value) {
    if (!value.is_string()) return std::nullopt;
    auto text = value.get<std::string>();
    if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;
    fs::path relative(text);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return bundle / relative;
}

json readIndex(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return json::object();
    auto index = json::parse(in, nullptr, false);
    return index.is_object() ? index : json::object();
}

}  // namespace

AssetCatalog::AssetCatalog(const Foundation::Bundle& bundle) {
    auto index = readIndex(fs::path(bundle.bundlePath()) / indexFileName);
    if (auto colors = index.find("colors"); colors != index.end() && colors->is_object()) {
        for (const auto& [name, entry] : colors->items()) {
            if (!entry.is_object()) continue;
            auto rgba = parseHex(entry.value("rgba", json()));
            if (!rgba) continue;
            Color color{*rgba, std::nullopt};
            if (entry.contains("dark")) {
                color.dark = parseHex(entry["dark"]);
                if (!color.dark) continue;
            }
            colors_.emplace(name, color);
        }
    }
    if (auto images = index.find("images"); images != index.end() && images->is_object()) {
        for (const auto& [name, entry] : images->items()) {
            if (!entry.is_object()) continue;
            auto file = safeFile(bundle.bundlePath(), entry.value("file", json()));
            std::error_code ignored;
            if (!file || !fs::is_regular_file(*file, ignored)) continue;
            auto size = entry.value("size", json::array({24, 24}));
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) continue;
            images_.emplace(name,
                            Image{*file, size[0].get<double>(), size[1].get<double>(), entry.value("template", false)});
        }
    }
}

const AssetCatalog& AssetCatalog::of(const Foundation::Bundle& bundle) {
    Base::MutexLock lock(catalogsMutex);
    auto& mutableBundle = const_cast<Foundation::Bundle&>(bundle);
    if (auto held = mutableBundle.associatedValue(catalogKey))
        return *std::any_cast<const std::shared_ptr<const AssetCatalog>&>(*held);
    auto catalog = std::shared_ptr<const AssetCatalog>(new AssetCatalog(bundle));
    mutableBundle.setAssociatedValue(catalogKey, catalog);
    return *catalog;
}

std::optional<UIColor> AssetCatalog::color(const std::string& name) const {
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
    return UIImage(name, {entry.width, entry.height}, entry.file,
                   entry.isTemplate ? UIImage::RenderingMode::alwaysTemplate : UIImage::RenderingMode::automatic);
}

std::uint64_t AssetCatalog::lookupCount() {
    return lookups.load(std::memory_order_relaxed);
}

}  // namespace UIKit
