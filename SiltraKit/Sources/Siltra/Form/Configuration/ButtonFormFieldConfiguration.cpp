#include "SiltraKit/Sources/Siltra/Form/Configuration/ButtonFormFieldConfiguration.hpp"

#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

namespace SiltraKit {

using UIKit::UIStackView;

ButtonFormFieldConfiguration ButtonFormFieldConfiguration::horizontal() {
    return {"horizontal", [](UIStackView& stack, Label& caption, Button& button) {
                stack.setAxis(UIKit::NSLayoutConstraint::Axis::horizontal);
                stack.setAlignment(UIStackView::Alignment::center);
                stack.setDistribution(UIStackView::Distribution::fill);
                button.setSiltraConfiguration(ButtonConfiguration::highlight());
                button.setBackgroundColor(UIKit::UIColor::clear());
                caption.setFontStyle("body");
                caption.setTextColor(SiltraAsset::Color::Content::primary().color());
            }};
}

ButtonFormFieldConfiguration ButtonFormFieldConfiguration::vertical() {
    return {"vertical", [](UIStackView& stack, Label& caption, Button& button) {
                stack.setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
                stack.setAlignment(UIStackView::Alignment::leading);
                stack.setDistribution(UIStackView::Distribution::fillEqually);
                button.setSiltraConfiguration(ButtonConfiguration::secondary());
                button.setBackgroundColor(UIKit::UIColor::clear());
                caption.setFontStyle("detail");
                caption.setTextColor(SiltraAsset::Color::Content::tertiary().color());
                caption.setContentHuggingPriority(750, UIKit::NSLayoutConstraint::Axis::vertical);
            }};
}

}  // namespace SiltraKit
