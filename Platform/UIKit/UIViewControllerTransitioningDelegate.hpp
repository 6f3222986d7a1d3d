#pragma once

#include "Platform/Base/Export.hpp"

namespace UIKit {

// Supplies custom presentation and animation objects for a presented controller. The presentation
// machinery asks it nothing yet; controllers only keep it, weakly.
class PLATFORM_API UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;
};

}  // namespace UIKit
