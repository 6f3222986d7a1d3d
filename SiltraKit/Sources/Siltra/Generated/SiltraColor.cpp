#include "SiltraKit/Sources/Siltra/Generated/SiltraColor.hpp"

#include "Platform/Base/FatalError.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

const UIKit::UIColor& SiltraColor::color() const {
    return color(AssetTable::bundle());
}

const UIKit::UIColor& SiltraColor::color(const std::shared_ptr<Foundation::Bundle>& in) const {
    if (auto held = color_.load(std::memory_order_acquire)) return *held;
    auto found = colorFromAsset(*this, in);
    if (!found) Base::fatalError("Unable to load color asset named " + name_ + ".");
    auto fresh = new UIKit::UIColor(*found);
    const UIKit::UIColor* expected = nullptr;
    // A concurrent first read may have published first; its colour is the one kept.
    if (!color_.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        delete fresh;
        return *expected;
    }
    return *fresh;
}

UIKit::UIImage SiltraImageAsset::image() const {
    return image(AssetTable::bundle());
}

UIKit::UIImage SiltraImageAsset::image(const std::shared_ptr<Foundation::Bundle>& in) const {
    auto found = imageFromAsset(*this, in);
    if (!found) Base::fatalError("Unable to load image asset named " + name_ + ".");
    return *found;
}

std::optional<UIKit::UIColor> colorFromAsset(const SiltraColor& asset) {
    return colorFromAsset(asset, AssetTable::bundle());
}

std::optional<UIKit::UIImage> imageFromAsset(const SiltraImageAsset& asset) {
    return imageFromAsset(asset, AssetTable::bundle());
}

std::optional<UIKit::UIColor> colorFromAsset(const SiltraColor& asset, const std::shared_ptr<Foundation::Bundle>& in) {
    return UIKit::UIColor::named(asset.name(), in);
}

std::optional<UIKit::UIImage> imageFromAsset(const SiltraImageAsset& asset,
                                             const std::shared_ptr<Foundation::Bundle>& in) {
    return UIKit::UIImage::named(asset.name(), in);
}

}  // namespace SiltraKit
