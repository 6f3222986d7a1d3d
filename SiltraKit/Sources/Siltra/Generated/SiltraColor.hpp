#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"

namespace SiltraKit {

class AssetTable;

// A named colour of the library's asset catalogue. One object per name, made by the asset table
// (SiltraAsset) and shared by every reader; its colour is looked up on the first read of color() and
// then held.
class SILTRAKIT_API SiltraColor {
public:
    SiltraColor(const SiltraColor&) = delete;
    SiltraColor& operator=(const SiltraColor&) = delete;

    const std::string& name() const { return name_; }
    // The shared colour of the library's bundle; stops the process when the catalogue lacks it.
    const UIKit::UIColor& color() const;
    // The colour in the given bundle, looked up afresh at each call unless that is the library's
    // bundle; it never fills the shared colour. Stops the process when that catalogue lacks it.
    UIKit::UIColor color(const std::shared_ptr<Foundation::Bundle>& in) const;

private:
    friend class AssetTable;
    explicit SiltraColor(std::string name) : name_(std::move(name)) {}

    const std::string name_;
    // Published once; a later read is one acquire load. Never freed, as the object lives for the
    // process.
    mutable std::atomic<const UIKit::UIColor*> color_{nullptr};
};

// A named image of the library's asset catalogue; its image is looked up on every read.
class SILTRAKIT_API SiltraImageAsset {
public:
    const std::string& name() const { return name_; }
    // Stops the process when the catalogue lacks the image.
    UIKit::UIImage image() const;
    UIKit::UIImage image(const std::shared_ptr<Foundation::Bundle>& in) const;

private:
    friend class AssetTable;
    explicit SiltraImageAsset(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

// UIColor(asset:) and UIImage(asset:): the lookups in the library's bundle, or none; they neither
// read nor fill the colour a SiltraColor holds.
SILTRAKIT_API std::optional<UIKit::UIColor> colorFromAsset(const SiltraColor& asset);
SILTRAKIT_API std::optional<UIKit::UIImage> imageFromAsset(const SiltraImageAsset& asset);
// The same in the given bundle.
SILTRAKIT_API std::optional<UIKit::UIColor> colorFromAsset(const SiltraColor& asset,
                                                           const std::shared_ptr<Foundation::Bundle>& in);
SILTRAKIT_API std::optional<UIKit::UIImage> imageFromAsset(const SiltraImageAsset& asset,
                                                           const std::shared_ptr<Foundation::Bundle>& in);

}  // namespace SiltraKit
