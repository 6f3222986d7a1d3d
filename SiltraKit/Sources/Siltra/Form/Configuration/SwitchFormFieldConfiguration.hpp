#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

class Label;

// A named look of a switch row's caption.
struct SILTRAKIT_API SwitchFormFieldConfiguration {
    std::string name;
    std::function<void(Label& caption)> configure;

    static SwitchFormFieldConfiguration default_();
    static SwitchFormFieldConfiguration small();
};

}  // namespace SiltraKit
