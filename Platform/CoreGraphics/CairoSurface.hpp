#pragma once

// Inside the platform only: cairo's headers are not part of its interface.
#include <cairo.h>

#include <optional>

#include "Platform/CoreGraphics/CGImage.hpp"

namespace CoreGraphics {

// Holds one reference to a cairo surface.
class CairoSurface {
public:
    explicit CairoSurface(cairo_surface_t* surface) : surface_(surface) {}
    CairoSurface(CairoSurface&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}
    CairoSurface& operator=(CairoSurface&&) = delete;
    ~CairoSurface() {
        if (surface_) cairo_surface_destroy(surface_);
    }

    cairo_surface_t* get() const { return surface_; }
    bool isValid() const { return surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

private:
    cairo_surface_t* surface_;
};

// A copy of an image surface's pixels; none for a surface in error.
std::optional<CGImage> imageOf(const CairoSurface& surface);
// A surface over the image's own pixels, to draw from (never into).
CairoSurface surfaceOf(const CGImage& image);

}  // namespace CoreGraphics
