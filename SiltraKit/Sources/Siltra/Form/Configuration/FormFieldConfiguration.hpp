#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace SiltraKit {

// A named look of a form field: paints its container, its text field and its caption. Applying one
// removes the container's border views first and sets nothing else than what it names.
struct SILTRAKIT_API FormFieldConfiguration {
    std::string name;
    std::function<void(UIKit::UIView& container, UIKit::UITextField& textField, UIKit::UILabel& caption)> configure;

    static FormFieldConfiguration standard();
    static FormFieldConfiguration focused();
    static FormFieldConfiguration simpleUnfocused();
    static FormFieldConfiguration simpleFocused();
    static FormFieldConfiguration simpleError();
    static FormFieldConfiguration createPasswordFocused();
    static FormFieldConfiguration createPasswordUnFocused();
};

}  // namespace SiltraKit
