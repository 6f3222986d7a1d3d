#pragma once

#include <initializer_list>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"

namespace SiltraKit {

// A vertical stack of the views in order, laid out by constraints, as the account screens build theirs.
SILTRAKIT_API std::shared_ptr<UIKit::UIStackView> verticalStack(
    std::initializer_list<std::shared_ptr<UIKit::UIView>> arrangedSubviews);

}  // namespace SiltraKit
