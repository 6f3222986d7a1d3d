#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

struct PLATFORM_API UIGraphicsImageRendererFormat {
    CGFloat scale = 1;  // pixels per point

    // At the main screen's scale.
    static UIGraphicsImageRendererFormat preferred();
};

// A size no bitmap is made for.
class PLATFORM_API UIGraphicsImageRendererError final : public Base::Error {
public:
    explicit UIGraphicsImageRendererError(std::string reason) : reason_(std::move(reason)) {}
    std::string description() const override { return reason_; }

private:
    std::string reason_;
};

// What the drawing actions of a renderer are handed; its CGContext is also the current one.
class PLATFORM_API UIGraphicsImageRendererContext {
public:
    CoreGraphics::CGContext& cgContext() const { return context_; }
    const UIGraphicsImageRendererFormat& format() const { return format_; }
    // In the context's fill colour.
    void fill(const CGRect& rect) const { context_.fill(rect); }
    // What has been drawn so far.
    UIImage currentImage() const;

private:
    friend class UIGraphicsImageRenderer;
    UIGraphicsImageRendererContext(CoreGraphics::CGContext& context, const UIGraphicsImageRendererFormat& format)
        : context_(context), format_(format) {}

    CoreGraphics::CGContext& context_;
    const UIGraphicsImageRendererFormat& format_;
};

// Draws into a transparent bitmap of a size in points at the format's scale, a pixel per point per
// unit of scale, rounded up.
class PLATFORM_API UIGraphicsImageRenderer {
public:
    using Actions = std::function<void(const UIGraphicsImageRendererContext&)>;

    static constexpr CGFloat maximumSide = 16384;             // points
    static constexpr std::uint64_t maximumPixelSide = 32767;  // what cairo draws into
    static constexpr std::uint64_t maximumPixelCount = 256'000'000;

    // Refuses, with a UIGraphicsImageRendererError, an empty size, a side over the maximum, a scale
    // that is not positive and a bitmap over the pixel limits.
    explicit UIGraphicsImageRenderer(CGSize size,
                                     UIGraphicsImageRendererFormat format = UIGraphicsImageRendererFormat::preferred());

    CGSize size() const { return size_; }
    const UIGraphicsImageRendererFormat& format() const { return format_; }

    // Throws UIGraphicsImageRendererError where no bitmap of the size can be had.
    UIImage image(const Actions& actions) const;
    Foundation::Data pngData(const Actions& actions) const;

private:
    CGSize size_;
    UIGraphicsImageRendererFormat format_;
    std::size_t pixelWidth_, pixelHeight_;
};

}  // namespace UIKit
