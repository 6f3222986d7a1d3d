#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/CoreGraphics/CGImage.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {
class Bundle;
}

namespace CoreGraphics {
class CGContext;
}

namespace UIKit {

using CoreGraphics::CGColor;
using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// An image by its name, point size and source file (an SVG or PNG picture, read when first drawn), or
// of pixels drawn or decoded.
class PLATFORM_API UIImage {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    UIImage(std::string name, CGSize size, std::string file = {},
            RenderingMode renderingMode = RenderingMode::automatic);
    // Of the pixels, at `scale` pixels per point; it has no name.
    UIImage(CoreGraphics::CGImage pixels, CGFloat scale);
    // A PNG picture; none for bytes that are not one.
    static std::optional<UIImage> fromData(const Foundation::Data& data, CGFloat scale = 1);

    // The image of that full name in the bundle's asset catalogue; none when it has none.
    static std::optional<UIImage> named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in);

    const std::string& name() const { return name_; }
    CGSize size() const { return size_; }
    const std::string& file() const { return file_; }
    RenderingMode renderingMode() const { return renderingMode_; }
    UIImage withRenderingMode(RenderingMode mode) const;
    // Pixels per point: 1 for an image of a file.
    CGFloat scale() const { return scale_; }

    // The pixels: as drawn or decoded, or the file's picture drawn at the image's size; none where the
    // file cannot be read as a picture.
    std::optional<CoreGraphics::CGImage> cgImage() const;
    std::optional<Foundation::Data> pngData() const;
    // Stretched over the rectangle, into the current context (nothing without one). A template image
    // given a tint is drawn in the tint's colour alone. A file that cannot be read draws nothing and is
    // logged once.
    void draw(const CGRect& in) const;
    void draw(CoreGraphics::CGContext& context, const CGRect& in, const std::optional<CGColor>& tint = {}) const;

    bool operator==(const UIImage&) const = default;

private:
    std::string name_;
    CGSize size_;
    std::string file_;
    RenderingMode renderingMode_;
    CGFloat scale_ = 1;
    std::optional<CoreGraphics::CGImage> pixels_;
};

}  // namespace UIKit
