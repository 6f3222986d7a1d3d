#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace Foundation {
class Bundle;
}

namespace UIKit {

using CoreGraphics::CGColor;
using CoreGraphics::CGFloat;

// A colour: sRGB components with alpha, a pattern of an image (which has no components), or a
// dynamic pair that resolves to its light or dark member by an appearance: a view's, or the current one.
class PLATFORM_API UIColor {
public:
    UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    static UIColor withWhite(CGFloat white, CGFloat alpha) { return {white, white, white, alpha}; }
    static UIColor patternImage(UIImage image);
    static UIColor dynamic(const UIColor& light, const UIColor& dark);

    static UIColor clear() { return {0, 0, 0, 0}; }
    static UIColor black() { return {0, 0, 0, 1}; }
    static UIColor white() { return {1, 1, 1, 1}; }
    static UIColor systemBlue() { return {0, 122.0 / 255, 1, 1}; }
    // White in the light appearance, black in the dark one.
    static UIColor systemBackground();
    // Text: black in the light appearance, white in the dark one.
    static UIColor label();

    // The colour of that full name in the bundle's asset catalogue; none when it has none.
    static std::optional<UIColor> named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in);

    // Fills the components and answers true; a pattern colour leaves them alone and answers false.
    bool getRed(CGFloat& red, CGFloat& green, CGFloat& blue, CGFloat& alpha) const;
    // The same colour with that alpha (a pattern colour is returned unchanged).
    UIColor withAlphaComponent(CGFloat alpha) const;
    // A dynamic colour's member for the traits' appearance (light when unspecified); other colours themselves.
    UIColor resolvedColor(const UITraitCollection& with) const;
    // The same for the current traits.
    UIColor resolved() const { return resolvedColor(UITraitCollection::current()); }
    bool isPattern() const { return std::holds_alternative<Pattern>(kind_); }
    bool isDynamic() const { return std::holds_alternative<Dynamic>(kind_); }
    const UIImage* patternImageValue() const;
    // What a layer draws with; clear for a pattern.
    CGColor cgColor() const;

    bool operator==(const UIColor& other) const;

private:
    struct Pattern {
        UIImage image;
        bool operator==(const Pattern&) const = default;
    };
    struct Dynamic {
        std::shared_ptr<const UIColor> light, dark;
    };
    explicit UIColor(std::variant<CGColor, Pattern, Dynamic> kind) : kind_(std::move(kind)) {}

    std::variant<CGColor, Pattern, Dynamic> kind_;
};

}  // namespace UIKit
