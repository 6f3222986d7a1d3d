/*
 * Looks up colours and images by name in a bundle's catalogue and ends the process when a required
 * one is absent. The free functions give none on a miss; the members build on them and turn that
 * none into a fatal error. Only the shared colour of the library's bundle is held, while images
 * and the colours of other bundles are looked up at each call.
 */
#include "SiltraKit/Sources/Siltra/Generated/SiltraColor.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Resources/AssetCatalog.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

namespace {

// The message, then where the catalogue is and why it has no such entry.
[[noreturn]] void failLoading(const char* kind, const std::string& name, const std::shared_ptr<Foundation::Bundle>& in,
                              std::string (UIKit::AssetCatalog::*why)(const std::string&) const) {
    // A null bundle has no catalogue to ask, so the message then ends in "(no bundle)".
    auto cause = in ? (UIKit::AssetCatalog::of(*in).*why)(name) : std::string("no bundle");
    Base::fatalError("Unable to load " + std::string(kind) + " asset named " + name + ". (" + cause + ")");
}

UIKit::UIColor colorOrFail(const SiltraColor& asset, const std::shared_ptr<Foundation::Bundle>& in) {
    auto found = colorFromAsset(asset, in);
    if (!found) failLoading("color", asset.name(), in, &UIKit::AssetCatalog::whyColorIsAbsent);
    return *found;
}

}  // namespace

const UIKit::UIColor& SiltraColor::color() const {
    if (auto held = color_.load(std::memory_order_acquire)) return *held;
    // A missing colour ends the process here, so null in color_ only ever means not yet looked up.
    auto fresh = new UIKit::UIColor(colorOrFail(*this, AssetTable::bundle()));
    // The exchange has to be the strong form: a spurious failure of the weak one would leave
    // expected null, and the return below would dereference it.
    const UIKit::UIColor* expected = nullptr;
    // A concurrent first read may have published first; its colour is the one kept.
    if (!color_.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        // No other thread has seen fresh, so it can go; the failed exchange has put the winner's
        // pointer in expected.
        delete fresh;
        return *expected;
    }
    return *fresh;
}

UIKit::UIColor SiltraColor::color(const std::shared_ptr<Foundation::Bundle>& in) const {
    // Compares pointers, not contents: a second Bundle object for the same place would take the
    // fresh lookup.
    if (in == AssetTable::bundle()) return color();
    return colorOrFail(*this, in);
}

UIKit::UIImage SiltraImageAsset::image() const {
    return image(AssetTable::bundle());
}

UIKit::UIImage SiltraImageAsset::image(const std::shared_ptr<Foundation::Bundle>& in) const {
    auto found = imageFromAsset(*this, in);
    if (!found) failLoading("image", name_, in, &UIKit::AssetCatalog::whyImageIsAbsent);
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
