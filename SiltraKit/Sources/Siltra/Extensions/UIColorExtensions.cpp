#include "SiltraKit/Sources/Siltra/Extensions/UIColorExtensions.hpp"

namespace SiltraKit {

UIKit::CGFloat alpha(const UIKit::UIColor& color) {
    UIKit::CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    color.getRed(red, green, blue, alpha);  // a colour without components leaves 0
    return alpha;
}

UIKit::UIColor compatibleSystemBackground() {
    return UIKit::UIColor::systemBackground();
}

}  // namespace SiltraKit
