#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"

namespace SiltraKit {

class Button;
class Label;

// A named arrangement of a button row's caption and button.
struct SILTRAKIT_API ButtonFormFieldConfiguration {
    std::string name;
    std::function<void(UIKit::UIStackView& stack, Label& caption, Button& button)> configure;

    // Caption and button side by side, the button in the highlight look.
    static ButtonFormFieldConfiguration horizontal();
    // The caption above the button, both at the leading edge, the button in the secondary look.
    static ButtonFormFieldConfiguration vertical();
};

}  // namespace SiltraKit
