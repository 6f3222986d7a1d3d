#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"

namespace SiltraKit {

// Sets the title for the state inside a view animation of the duration; none clears it.
SILTRAKIT_API void setTitleAnimated(UIKit::UIButton& button, double duration, std::optional<std::string> title,
                                    UIKit::UIControl::State forState);

}  // namespace SiltraKit
