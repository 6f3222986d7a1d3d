#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

// The actions a row offers when swiped; only passed through here.
class PLATFORM_API UISwipeActionsConfiguration : public Foundation::NSObject {
public:
    static std::shared_ptr<UISwipeActionsConfiguration> create() {
        return std::shared_ptr<UISwipeActionsConfiguration>(new UISwipeActionsConfiguration());
    }

protected:
    UISwipeActionsConfiguration() = default;
};

// The menu a row or item offers on a long press; only passed through here.
class PLATFORM_API UIContextMenuConfiguration : public Foundation::NSObject {
public:
    static std::shared_ptr<UIContextMenuConfiguration> create() {
        return std::shared_ptr<UIContextMenuConfiguration>(new UIContextMenuConfiguration());
    }

protected:
    UIContextMenuConfiguration() = default;
};

}  // namespace UIKit
