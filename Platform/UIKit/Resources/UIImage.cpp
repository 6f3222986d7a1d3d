#include "Platform/UIKit/Resources/UIImage.hpp"

#include "Platform/UIKit/Resources/AssetCatalog.hpp"

namespace UIKit {

UIImage::UIImage(std::string name, CGSize size, std::string file, RenderingMode renderingMode)
    : name_(std::move(name)), size_(size), file_(std::move(file)), renderingMode_(renderingMode) {}

std::optional<UIImage> UIImage::named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in) {
    if (!in) return std::nullopt;
    return AssetCatalog::of(*in).image(name);
}

UIImage UIImage::withRenderingMode(RenderingMode mode) const {
    auto copy = *this;
    copy.renderingMode_ = mode;
    return copy;
}

}  // namespace UIKit
