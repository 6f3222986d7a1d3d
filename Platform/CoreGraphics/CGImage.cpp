/*
 * Converts between PNG data and bitmaps that stay fixed once built, leaving the coding itself to
 * cairo. Both decoding paths end in imageOf, which copies the pixels out before the temporary
 * surface is destroyed, while encoding reads the image's own pixels through surfaceOf. Byte
 * streams pass through captureless callbacks, so their state travels in cairo's closure pointer.
 */
#include "Platform/CoreGraphics/CGImage.hpp"

#include <cairo.h>

#include <cstring>

#include "Platform/Base/FatalError.hpp"
#include "Platform/CoreGraphics/CairoSurface.hpp"

namespace CoreGraphics {

CGImage::CGImage(std::size_t width, std::size_t height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels))) {
    if (pixels_->size() != width * height) Base::fatalError("An image's pixels don't fill its width and height");
}

std::optional<CGImage> CGImage::fromPNG(const std::vector<std::uint8_t>& bytes) {
    struct Reader {
        const std::vector<std::uint8_t>& bytes;
        std::size_t offset = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        // The offset never passes the size, so the subtraction cannot wrap; a short read fails as
        // a whole and leaves the offset where it was.
        if (r.bytes.size() - r.offset < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r.bytes.data() + r.offset, length);
        r.offset += length;
        return CAIRO_STATUS_SUCCESS;
    };
    return imageOf(CairoSurface(cairo_image_surface_create_from_png_stream(read, &reader)));
}

std::optional<CGImage> CGImage::fromPNGFile(const std::filesystem::path& file) {
    return imageOf(CairoSurface(cairo_image_surface_create_from_png(file.c_str())));
}

std::vector<std::uint8_t> CGImage::pngData() const {
    auto surface = surfaceOf(*this);
    std::vector<std::uint8_t> png;
    auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), write, &png);
    return png;
}

CGColor CGImage::color(std::size_t x, std::size_t y) const {
    std::uint32_t pixel = (*pixels_)[y * width_ + x];
    CGFloat alpha = (pixel >> 24) / 255.0;
    if (alpha == 0) return {};
    // Divides by alpha to undo the premultiplying: for 0x80400000 alpha is 128/255 and red is
    // 64/255 over that, giving 0.5. The return above keeps a zero alpha out of this division.
    auto component = [&](int shift) { return ((pixel >> shift) & 0xFF) / 255.0 / alpha; };
    return {component(16), component(8), component(0), alpha};
}

}  // namespace CoreGraphics
