#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace Core {

// The version this library was built as.
CORE_API std::string libraryVersion();

}  // namespace Core
