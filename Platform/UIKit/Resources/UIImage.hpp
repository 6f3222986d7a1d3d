#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace Foundation {
class Bundle;
}

namespace UIKit {

using CoreGraphics::CGSize;

// An image by its name, point size and source file. Nothing is decoded or drawn.
class PLATFORM_API UIImage {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    UIImage(std::string name, CGSize size, std::string file = {},
            RenderingMode renderingMode = RenderingMode::automatic);

    // The image of that full name in the bundle's asset catalogue; none when it has none.
    static std::optional<UIImage> named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in);

    const std::string& name() const { return name_; }
    CGSize size() const { return size_; }
    const std::string& file() const { return file_; }
    RenderingMode renderingMode() const { return renderingMode_; }
    UIImage withRenderingMode(RenderingMode mode) const;

    bool operator==(const UIImage&) const = default;

private:
    std::string name_;
    CGSize size_;
    std::string file_;
    RenderingMode renderingMode_;
};

}  // namespace UIKit
