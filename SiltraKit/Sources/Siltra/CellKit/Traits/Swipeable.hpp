#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Lists/UISwipeActionsConfiguration.hpp"

namespace SiltraKit {

// A table cell model that offers swipe actions; none on either side unless it says otherwise.
class SILTRAKIT_API Swipeable {
public:
    virtual ~Swipeable() = default;
    virtual std::shared_ptr<UIKit::UISwipeActionsConfiguration> leadingSwipeableActions() { return nullptr; }
    virtual std::shared_ptr<UIKit::UISwipeActionsConfiguration> trailingSwipeableActions() { return nullptr; }
};

}  // namespace SiltraKit
