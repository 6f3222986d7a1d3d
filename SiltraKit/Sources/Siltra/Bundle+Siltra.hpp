#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"

namespace SiltraKit {

// The bundle that holds this library's code and resources; the same object on every call. For the
// library's own use.
SILTRAKIT_API const std::shared_ptr<Foundation::Bundle>& siltraBundle();

}  // namespace SiltraKit
