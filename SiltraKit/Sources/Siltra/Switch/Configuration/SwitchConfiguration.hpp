#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

class Switch;

// A named look of a switch.
struct SILTRAKIT_API SwitchConfiguration {
    std::string name;
    std::function<void(Switch&)> configure;

    // Teal "on" track, base background as the "off" track, rounded to the switch's height.
    static SwitchConfiguration primary();
};

}  // namespace SiltraKit
