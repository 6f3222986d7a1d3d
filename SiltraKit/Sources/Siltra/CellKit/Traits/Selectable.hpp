#pragma once

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// A cell model that hears its row or item being selected and deselected.
class SILTRAKIT_API Selectable {
public:
    virtual ~Selectable() = default;
    virtual void selected() = 0;
    virtual void deselected() {}
};

}  // namespace SiltraKit
