#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace SiltraKit {

// The layout the button and switch rows share, inactive: the stack across the top of the row, resting
// on a 0.5-point line across the full width, 14 points above the row's bottom.
SILTRAKIT_API std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> rowOverLineConstraints(UIKit::UIView& row,
                                                                                             UIKit::UIView& stack,
                                                                                             UIKit::UIView& line);

}  // namespace SiltraKit
