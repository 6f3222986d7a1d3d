/*
 * Keeps a stack of borrowed context pointers per thread, its top being the current one, so a
 * nested push hides the outer context until its pop; contexts must outlive their stay.
 */
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include <vector>

#include "Platform/Base/FatalError.hpp"

namespace UIKit {
namespace {

thread_local std::vector<CoreGraphics::CGContext*> contexts;

}  // namespace

CoreGraphics::CGContext* UIGraphicsGetCurrentContext() {
    return contexts.empty() ? nullptr : contexts.back();
}

void UIGraphicsPushContext(CoreGraphics::CGContext& context) {
    contexts.push_back(&context);
}

void UIGraphicsPopContext() {
    if (contexts.empty()) Base::fatalError("UIGraphicsPopContext() without a pushed context");
    contexts.pop_back();
}

}  // namespace UIKit
