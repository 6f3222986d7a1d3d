#pragma once

#include <filesystem>

#include "Platform/CoreGraphics/CGContext.hpp"

namespace UIKit {

// The pictures of image files, each read once and kept for the process: SVG through librsvg, drawn
// as shapes at whatever size is asked, PNG through cairo.
class ImageFiles {
public:
    static constexpr const char* unreadableMessage = "This image file can't be read as an SVG or PNG picture: ";

    // Draws the file's picture stretched over the rectangle. A file that cannot be read as one draws
    // nothing, answers false and is logged the first time.
    static bool draw(const std::filesystem::path& file, CoreGraphics::CGContext& context,
                     const CoreGraphics::CGRect& in);
};

}  // namespace UIKit
