#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/OS/OSLog.hpp"

namespace TevoKit {

// The library's own system-log handle, whose subsystem and category are both the utility library's
// bundle identifier. Made once, on first use; without a bundle identifier the process stops.
TEVOKIT_API const std::shared_ptr<OS::OSLog>& tevokitLog();

}  // namespace TevoKit
