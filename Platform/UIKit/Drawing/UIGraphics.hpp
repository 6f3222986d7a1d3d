#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"

namespace UIKit {

// The context that drawing code without one of its own draws into (a view's draw(_:), an image's
// draw(in:)): the one most recently pushed on this thread, or null.
PLATFORM_API CoreGraphics::CGContext* UIGraphicsGetCurrentContext();
PLATFORM_API void UIGraphicsPushContext(CoreGraphics::CGContext& context);
PLATFORM_API void UIGraphicsPopContext();

// Makes the context current for its lifetime.
class UIGraphicsContextScope {
public:
    explicit UIGraphicsContextScope(CoreGraphics::CGContext& context) { UIGraphicsPushContext(context); }
    ~UIGraphicsContextScope() { UIGraphicsPopContext(); }
    UIGraphicsContextScope(const UIGraphicsContextScope&) = delete;
    UIGraphicsContextScope& operator=(const UIGraphicsContextScope&) = delete;
};

}  // namespace UIKit
