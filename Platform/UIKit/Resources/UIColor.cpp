/*
 * Works out what a colour amounts to in an appearance, from a variant that holds components, a
 * pattern or a light and dark pair. getRed() and cgColor() resolve against the current traits
 * first, so their answers for a dynamic colour can change between calls. dynamic() resolves both
 * members as it makes the pair, so pairs do not nest and a single step of resolvedColor() reaches
 * components or a pattern.
 */
#include "Platform/UIKit/Resources/UIColor.hpp"

#include "Platform/UIKit/Resources/AssetCatalog.hpp"

namespace UIKit {

UIColor::UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) : kind_(CGColor{red, green, blue, alpha}) {}

UIColor UIColor::patternImage(UIImage image) {
    return UIColor(Pattern{std::move(image)});
}

UIColor UIColor::dynamic(const UIColor& light, const UIColor& dark) {
    // A dynamic member gives its own member for the appearance it stands for.
    return UIColor(Dynamic{std::make_shared<const UIColor>(light.resolvedColor({UIUserInterfaceStyle::light})),
                           std::make_shared<const UIColor>(dark.resolvedColor({UIUserInterfaceStyle::dark}))});
}

UIColor UIColor::systemBackground() {
    return dynamic(white(), black());
}

UIColor UIColor::label() {
    return dynamic(black(), white());
}

std::optional<UIColor> UIColor::named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in) {
    if (!in) return std::nullopt;
    return AssetCatalog::of(*in).color(name);
}

UIColor UIColor::resolvedColor(const UITraitCollection& with) const {
    if (auto dynamic = std::get_if<Dynamic>(&kind_))
        return with.userInterfaceStyle == UIUserInterfaceStyle::dark ? *dynamic->dark : *dynamic->light;
    return *this;
}

bool UIColor::getRed(CGFloat& red, CGFloat& green, CGFloat& blue, CGFloat& alpha) const {
    // Kept in a local because the pointer below points into it.
    auto color = resolved();
    auto components = std::get_if<CGColor>(&color.kind_);
    if (!components) return false;
    red = components->red;
    green = components->green;
    blue = components->blue;
    alpha = components->alpha;
    return true;
}

UIColor UIColor::withAlphaComponent(CGFloat alpha) const {
    // Changes both members and pairs them again, so the result still follows the appearance.
    if (auto dynamic = std::get_if<Dynamic>(&kind_))
        return UIColor::dynamic(dynamic->light->withAlphaComponent(alpha), dynamic->dark->withAlphaComponent(alpha));
    if (auto components = std::get_if<CGColor>(&kind_)) {
        auto copy = *components;
        copy.alpha = alpha;
        return UIColor(copy);
    }
    return *this;
}

// The pointer leads into this colour and must not outlive it. A dynamic colour gives null even if
// its members are patterns; resolve it first.
const UIImage* UIColor::patternImageValue() const {
    auto pattern = std::get_if<Pattern>(&kind_);
    return pattern ? &pattern->image : nullptr;
}

CGColor UIColor::cgColor() const {
    auto color = resolved();
    auto components = std::get_if<CGColor>(&color.kind_);
    return components ? *components : CGColor{};
}

bool UIColor::operator==(const UIColor& other) const {
    auto a = std::get_if<Dynamic>(&kind_), b = std::get_if<Dynamic>(&other.kind_);
    // Compares the members' values, not their pointers, so pairs made separately can be equal.
    if (a && b) return *a->light == *b->light && *a->dark == *b->dark;
    // A pair never equals a plain colour, even when both its members are that colour.
    if (a || b) return false;
    if (auto p = std::get_if<Pattern>(&kind_)) return other.isPattern() && *p == std::get<Pattern>(other.kind_);
    // Neither side is dynamic by now, so one that is no pattern holds components and std::get
    // cannot throw.
    return !other.isPattern() && std::get<CGColor>(kind_) == std::get<CGColor>(other.kind_);
}

}  // namespace UIKit
