#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Application/UIDevice.hpp"

namespace Core {

// A readable name of the device model: the short name of a known phone or tablet, "Apple TV",
// "Simulator" for a desktop processor, else the hardware identifier itself.
CORE_API std::string modelDescription(const UIKit::UIDevice& device);

}  // namespace Core
