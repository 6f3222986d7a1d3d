#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"

namespace UIKit {

class UIControl;
class UIView;

// What a user does on screen, as tests act it out.
namespace UserActions {

// Taps the control: when it is in a window that shows, neither it nor any superview is hidden, nearly
// transparent (alpha below 0.01) or takes no touches, and it is enabled, it sends its touch-up-inside
// actions and true is returned; otherwise nothing happens.
PLATFORM_API bool tap(const std::shared_ptr<UIControl>& control);

// Whether a touch reaches the view: it is in a window that shows, and neither it nor any superview is
// hidden, nearly transparent or takes no touches.
PLATFORM_API bool receivesTouches(const std::shared_ptr<UIView>& view);

}  // namespace UserActions
}  // namespace UIKit
