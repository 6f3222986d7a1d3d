#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"

namespace SiltraKit {

// The colour's alpha component; 0 for a colour without components (a pattern).
SILTRAKIT_API UIKit::CGFloat alpha(const UIKit::UIColor& color);
// The system background colour, which follows the light or dark appearance.
SILTRAKIT_API UIKit::UIColor compatibleSystemBackground();

}  // namespace SiltraKit
