#include "SiltraKit/Sources/Siltra/Form/Configuration/FormFieldConfiguration.hpp"

#include <optional>

#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

namespace {

using Colour = SiltraColor& (*)();

struct Underline {
    Colour colour;
    UIKit::CGFloat thickness;
};

// The one shape every preset has: background, borders, text colour, caption colour.
FormFieldConfiguration preset(std::string name, std::optional<Colour> background, std::optional<Underline> underline,
                              std::optional<Colour> captionColour) {
    return {std::move(name), [=](UIKit::UIView& container, UIKit::UITextField& textField, UIKit::UILabel& caption) {
                container.setBackgroundColor(background ? std::optional((*background)().color())
                                                        : std::optional(UIKit::UIColor::clear()));
                removeAllBorders(container);
                if (underline)
                    addBorder(container, UIKit::UIRectEdge::bottom, underline->colour().color(), underline->thickness);
                textField.setTextColor(SiltraAsset::Color::Content::primary().color());
                if (captionColour) caption.setTextColor((*captionColour)().color());
            }};
}

namespace Background = SiltraAsset::Color::Background;
namespace Content = SiltraAsset::Color::Content;

}  // namespace

FormFieldConfiguration FormFieldConfiguration::standard() {
    return preset("standard", Background::tertiary, Underline{Content::tertiary, 0.5}, std::nullopt);
}

FormFieldConfiguration FormFieldConfiguration::focused() {
    return preset("focused", Background::highlight, Underline{Content::highlight, 1.0}, std::nullopt);
}

FormFieldConfiguration FormFieldConfiguration::simpleUnfocused() {
    return preset("simpleUnfocused", std::nullopt, Underline{Content::tertiary, 0.5}, Content::tertiary);
}

FormFieldConfiguration FormFieldConfiguration::simpleFocused() {
    return preset("simpleFocused", std::nullopt, Underline{Content::highlight, 1.0}, Content::tertiary);
}

FormFieldConfiguration FormFieldConfiguration::simpleError() {
    return preset("simpleError", std::nullopt, Underline{Content::important, 1.0}, Content::tertiary);
}

FormFieldConfiguration FormFieldConfiguration::createPasswordFocused() {
    return preset("createPasswordFocused", Background::highlight, std::nullopt, std::nullopt);
}

FormFieldConfiguration FormFieldConfiguration::createPasswordUnFocused() {
    return preset("createPasswordUnFocused", Background::tertiary, std::nullopt, std::nullopt);
}

}  // namespace SiltraKit
