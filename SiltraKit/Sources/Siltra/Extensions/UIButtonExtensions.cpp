#include "SiltraKit/Sources/Siltra/Extensions/UIButtonExtensions.hpp"

namespace SiltraKit {

void setTitleAnimated(UIKit::UIButton& button, double duration, std::optional<std::string> title,
                      UIKit::UIControl::State forState) {
    UIKit::UIView::animate(duration, [&] { button.setTitle(std::move(title), forState); });
}

}  // namespace SiltraKit
