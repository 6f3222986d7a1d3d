/*
 * Lists the constraints that seat a stack on a thin line inside a row.
 */
#include "SiltraKit/Sources/Siltra/Form/RowOverLine.hpp"

namespace SiltraKit {

std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> rowOverLineConstraints(UIKit::UIView& row, UIKit::UIView& stack,
                                                                               UIKit::UIView& line) {
    // Nothing here fixes the row's height; it follows from the stack. A 44-point stack gives 44 +
    // 0.5 + 14 = 58.5 points. The constant is negative because Y grows downwards.
    return {
        stack.leadingAnchor().constraintEqualTo(row.leadingAnchor()),
        stack.topAnchor().constraintEqualTo(row.topAnchor()),
        stack.trailingAnchor().constraintEqualTo(row.trailingAnchor()),
        stack.bottomAnchor().constraintEqualTo(line.topAnchor(), 0),
        line.heightAnchor().constraintEqualToConstant(0.5),
        line.leadingAnchor().constraintEqualTo(row.leadingAnchor()),
        line.trailingAnchor().constraintEqualTo(row.trailingAnchor()),
        line.bottomAnchor().constraintEqualTo(row.bottomAnchor(), -14),
    };
}

}  // namespace SiltraKit
