#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace SiltraKit {

// The constraints of several visual formats, without options or metrics, in order and inactive, so a
// view can activate its whole set at once.
SILTRAKIT_API std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> constraintsFromVisualFormats(
    std::initializer_list<const char*> formats, const std::map<std::string, std::shared_ptr<UIKit::UIView>>& views);

}  // namespace SiltraKit
