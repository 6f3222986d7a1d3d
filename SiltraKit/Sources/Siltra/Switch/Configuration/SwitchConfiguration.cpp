/*
 * Pairs a name with a function that applies colours and shape to a switch.
 */
#include "SiltraKit/Sources/Siltra/Switch/Configuration/SwitchConfiguration.hpp"

#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Switch/Switch.hpp"

namespace SiltraKit {

SwitchConfiguration SwitchConfiguration::primary() {
    return {"primary", [](Switch& control) {
                control.setOnTintColor(SiltraAsset::Color::Paint::teal().color());
                control.setBackgroundColor(SiltraAsset::Color::Background::base().color());
                // Half the height rounds the ends fully: 30 gives 15. The frame is read when the
                // function runs, so its height must be set by then.
                control.layer()->cornerRadius = control.frame().size.height / 2;
                control.setClipsToBounds(true);
            }};
}

}  // namespace SiltraKit
