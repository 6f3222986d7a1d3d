#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// The version this library was built as.
TEVOKIT_API std::string libraryVersion();

}  // namespace TevoKit
