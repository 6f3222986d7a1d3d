#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// The version this library was built as.
SILTRAKIT_API std::string libraryVersion();

}  // namespace SiltraKit
