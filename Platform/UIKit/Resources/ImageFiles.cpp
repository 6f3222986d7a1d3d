/*
 * Turns an image file into a picture once and draws that picture into rectangles from then on.
 * ImageFiles::draw() normalises the rectangle and hands it to the one Cache, which reads the file
 * on its first request, keeps the result under the path and picks the vector or bitmap route by
 * the variant's type. Failures are kept as Unreadable, so a bad file is neither read nor logged
 * again, even if it is replaced while the process runs.
 */
#include "Platform/UIKit/Resources/ImageFiles.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <map>
#include <variant>

#include "Platform/Base/Mutex.hpp"
#include "Platform/OS/OSLog.hpp"

namespace UIKit {
namespace {

using CoreGraphics::CGContext;
using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

struct Unreadable {};
struct Vector {
    // Holds one reference that copies of the struct share without counting. It is not released
    // once cached, as the cache lives as long as the process.
    RsvgHandle* handle;
    CGSize size;  // what the picture's own coordinates span
};
using Picture = std::variant<Unreadable, Vector, CoreGraphics::CGImage>;

std::optional<Vector> readSVG(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        g_error_free(error);
        return std::nullopt;
    }
    double width = 0, height = 0;
    // Fails when the width and height do not convert to pixels, as with percentages. The view box
    // then serves instead: "0 0 24 24" gives 24 by 24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (hasViewBox) width = viewBox.width, height = viewBox.height;
    }
    // drawVector() divides by both lengths, so neither may be zero; the negated form refuses NaN
    // as well.
    if (!(width > 0 && height > 0)) {
        g_object_unref(handle);
        return std::nullopt;
    }
    return Vector{handle, {width, height}};
}

Picture read(const std::filesystem::path& file) {
    // The extension alone picks the reader, by exact match, and an SVG that fails is not tried as
    // a PNG.
    if (file.extension() == ".svg") {
        if (auto vector = readSVG(file)) return *vector;
    } else if (auto bitmap = CoreGraphics::CGImage::fromPNGFile(file)) {
        return std::move(*bitmap);
    }
    return Unreadable{};
}

bool drawVector(const Vector& vector, CGContext& context, const CGRect& rect) {
    auto* cairo = context.cairoContext();
    bool faded = context.alpha() < 1;
    // The layer fades the picture as a whole; otherwise overlapping shapes would show through one
    // another.
    if (faded) context.beginTransparencyLayer();
    cairo_save(cairo);
    // Moving comes before scaling, so the origin is not scaled. A 24 by 24 picture in a 48 by 12
    // rectangle at (10, 20) is scaled by 2 and 0.5, and its far corner lands at (58, 32).
    cairo_translate(cairo, rect.origin.x, rect.origin.y);
    cairo_scale(cairo, rect.size.width / vector.size.width, rect.size.height / vector.size.height);
    RsvgRectangle viewport{0, 0, vector.size.width, vector.size.height};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_document(vector.handle, cairo, &viewport, &error);
    if (error) g_error_free(error);
    // Runs after a failed render too, and before the layer ends, so that the save and restore stay
    // nested inside it.
    cairo_restore(cairo);
    if (faded) context.endTransparencyLayer();
    return drawn;
}

class Cache {
public:
    static Cache& shared() {
        static auto* cache = new Cache();  // kept to the end: drawing may run while the process exits
        return *cache;
    }

    bool draw(const std::filesystem::path& file, CGContext& context, const CGRect& rect) {
        // librsvg's handles may not draw on two threads at once; drawing stays under the lock.
        Base::MutexLock lock(mutex_);
        auto found = pictures_.find(file);
        if (found == pictures_.end()) {
            found = pictures_.emplace(file, read(file)).first;
            if (std::holds_alternative<Unreadable>(found->second))
                OS::os_log(log_, OS::OSLogType::error, ImageFiles::unreadableMessage + file.string());
        }
        if (auto* vector = std::get_if<Vector>(&found->second)) return drawVector(*vector, context, rect);
        if (auto* bitmap = std::get_if<CoreGraphics::CGImage>(&found->second)) {
            context.draw(*bitmap, rect);
            return true;
        }
        return false;
    }

private:
    Base::Mutex mutex_;
    std::map<std::filesystem::path, Picture> pictures_ ORVANE_GUARDED_BY(mutex_);
    const std::shared_ptr<OS::OSLog> log_ = OS::OSLog::create("com.orvane.Platform", "UIKit");
};

}  // namespace

bool ImageFiles::draw(const std::filesystem::path& file, CGContext& context, const CGRect& in) {
    auto rect = in.standardized();
    // An empty rectangle succeeds without touching the file, so true does not prove the file
    // readable. It also keeps a zero scale from cairo, which would put its context into an error
    // state.
    if (rect.size.width <= 0 || rect.size.height <= 0) return true;
    return Cache::shared().draw(file, context, rect);
}

}  // namespace UIKit
