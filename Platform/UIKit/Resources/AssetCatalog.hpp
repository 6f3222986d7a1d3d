#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace Foundation {
class Bundle;
}

namespace UIKit {

class UIColor;
class UIImage;

// A bundle's asset catalogue: the index "Assets.catalog.json", read once per bundle object.
//
//   {"colors": {"Color/Base": {"rgba": "#FFFFFFFF", "dark": "#000000FF"}},
//    "images": {"Icon/X": {"file": "Icons/x.svg", "size": [24, 24], "template": true}}}
//
// Names are keys, never paths. An image whose file is absolute, has a ".." component, holds a NUL or
// is missing counts as absent, as does an entry with a field of the wrong type or form, and every
// entry of an index that is missing or not a JSON object. why...Absent tells which of these it was.
class PLATFORM_API AssetCatalog {
public:
    static constexpr const char* indexFileName = "Assets.catalog.json";

    static const AssetCatalog& of(const Foundation::Bundle& bundle);

    std::optional<UIColor> color(const std::string& name) const;
    std::optional<UIImage> image(const std::string& name) const;
    // Where and why a lookup of that name finds nothing: the index's path and its fault or the entry's.
    std::string whyColorIsAbsent(const std::string& name) const;
    std::string whyImageIsAbsent(const std::string& name) const;

    // Colour and image lookups made in the process so far, over all catalogues.
    static std::uint64_t lookupCount();

private:
    struct Color {
        std::uint32_t rgba;
        std::optional<std::uint32_t> dark;
    };
    struct Image {
        std::filesystem::path file;
        double width, height;
        bool isTemplate;
    };

    explicit AssetCatalog(const Foundation::Bundle& bundle);
    std::string whyAbsent(const char* kind, const std::optional<std::string>& sectionFault,
                          const std::map<std::string, std::string>& faults, const std::string& name) const;

    std::filesystem::path indexFile_;
    // What made the whole index, or all of its colours or images, unusable.
    std::optional<std::string> indexFault_, colorsFault_, imagesFault_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Image> images_;
    // The entries left out, with what is wrong with each.
    std::map<std::string, std::string> colorFaults_, imageFaults_;
};

}  // namespace UIKit
