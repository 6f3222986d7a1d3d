#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"

namespace SiltraKit {

class Button;

// A named button look. Its action runs each time the button applies its look, so it sets in full
// every property it touches. Configurations compare by name only, through the button's queries.
struct SILTRAKIT_API ButtonConfiguration {
    std::string name;
    std::function<void(Button&)> configure;

    // The design system's looks; each call gives a new value.
    static ButtonConfiguration primary();
    static ButtonConfiguration secondary();
    static ButtonConfiguration highlight();
    static ButtonConfiguration important();
    static ButtonConfiguration colored(const UIKit::UIColor& color, const UIKit::UIColor& tintColor);
};

}  // namespace SiltraKit
