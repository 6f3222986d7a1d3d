#pragma once

#include <filesystem>

namespace CoreGraphics {

using CGGlyph = unsigned int;

// A face of a font file, as FreeType numbers the faces of a collection.
struct CGFont {
    std::filesystem::path file;
    int faceIndex = 0;

    bool operator==(const CGFont&) const = default;
};

}  // namespace CoreGraphics
