#include "SiltraKit/Sources/Siltra/Form/Configuration/SwitchFormFieldConfiguration.hpp"

#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

namespace SiltraKit {

SwitchFormFieldConfiguration SwitchFormFieldConfiguration::default_() {
    return {"default", [](Label& caption) {
                caption.setFontStyle("body");
                caption.setTextColor(SiltraAsset::Color::Content::primary().color());
            }};
}

SwitchFormFieldConfiguration SwitchFormFieldConfiguration::small() {
    return {"small", [](Label& caption) {
                caption.setFontStyle("detail");
                caption.setTextColor(SiltraAsset::Color::Content::tertiary().color());
            }};
}

}  // namespace SiltraKit
