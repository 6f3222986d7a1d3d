#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Lists/UISwipeActionsConfiguration.hpp"

namespace SiltraKit {

// A cell model that offers a context menu.
class SILTRAKIT_API Contextual {
public:
    virtual ~Contextual() = default;
    virtual std::shared_ptr<UIKit::UIContextMenuConfiguration> contextMenuConfiguration() = 0;
};

}  // namespace SiltraKit
