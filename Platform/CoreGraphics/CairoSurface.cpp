/*
 * Moves pixels between cairo surfaces and CGImage. imageOf copies them out, so its result doesn't
 * depend on the surface, whereas surfaceOf only wraps the image's memory.
 */
#include "Platform/CoreGraphics/CairoSurface.hpp"

#include <cstring>

namespace CoreGraphics {

std::optional<CGImage> imageOf(const CairoSurface& surface) {
    if (!surface.isValid() || cairo_surface_get_type(surface.get()) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
    // Drawing that cairo still holds back must reach memory before the data pointer is read.
    cairo_surface_flush(surface.get());
    auto width = static_cast<std::size_t>(cairo_image_surface_get_width(surface.get()));
    auto height = static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
    std::vector<std::uint32_t> pixels(width * height);
    if (cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32) {
        auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        // Copied row by row because a surface's stride may be wider than its pixels, while the
        // image's rows are packed at 4 bytes each.
        for (std::size_t row = 0; row < height; ++row)
            std::memcpy(pixels.data() + row * width, data + row * stride, width * 4);
        return CGImage(width, height, std::move(pixels));
    }
    // Other formats (a PNG without alpha decodes to RGB24) are painted into the one this type holds.
    CairoSurface target(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                            CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                            static_cast<int>(height), static_cast<int>(width * 4)));
    cairo_t* cr = cairo_create(target.get());
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The target draws straight into the vector's storage, so it is flushed before the vector is
    // moved into the image.
    cairo_surface_flush(target.get());
    return CGImage(width, height, std::move(pixels));
}

// The image, or a copy sharing its pixels, must outlive the surface, which holds a bare pointer to
// them. The const_cast is there because cairo takes a mutable pointer even for a surface that is
// only read.
CairoSurface surfaceOf(const CGImage& image) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels().data()));
    return CairoSurface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, static_cast<int>(image.width()),
                                                            static_cast<int>(image.height()),
                                                            static_cast<int>(image.width() * 4)));
}

}  // namespace CoreGraphics
