#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"

namespace CoreGraphics {

// A bitmap that no longer changes: premultiplied ARGB, one 32-bit word per pixel, rows top to bottom.
// Copies share the pixels.
class PLATFORM_API CGImage {
public:
    CGImage(std::size_t width, std::size_t height, std::vector<std::uint32_t> pixels);

    // None for bytes that are not a PNG picture, or a file that cannot be read as one.
    static std::optional<CGImage> fromPNG(const std::vector<std::uint8_t>& bytes);
    static std::optional<CGImage> fromPNGFile(const std::filesystem::path& file);
    std::vector<std::uint8_t> pngData() const;

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return *pixels_; }
    // The pixel's colour with its alpha taken out of the components.
    CGColor color(std::size_t x, std::size_t y) const;

    bool operator==(const CGImage& other) const {
        return width_ == other.width_ && height_ == other.height_ && *pixels_ == *other.pixels_;
    }

private:
    std::size_t width_, height_;
    std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
};

}  // namespace CoreGraphics
