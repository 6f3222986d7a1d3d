#pragma once

#include <cstdint>
#include <functional>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace SiltraKit {

// The tag of the views that addBorder adds; no other subview of a bordered view may carry it.
inline constexpr std::int64_t borderViewTag = 999999999;

// Adds a plain view of the colour along one edge, pinned with the absolute left and right anchors. A
// combination of edges, or none, adds a tagged view without frame or constraints.
SILTRAKIT_API void addBorder(UIKit::UIView& view, UIKit::UIRectEdge edge, const UIKit::UIColor& color,
                             UIKit::CGFloat thickness);
// Removes the direct subviews that carry the border tag.
SILTRAKIT_API void removeAllBorders(UIKit::UIView& view);
// Calls `complete` once, after `delay` seconds, on the main queue, measured by a view animation of an
// invisible child view, which is removed first.
SILTRAKIT_API void afterDelay(UIKit::UIView& view, double delay, std::function<void()> complete);

}  // namespace SiltraKit
