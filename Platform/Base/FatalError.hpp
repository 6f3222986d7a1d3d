#pragma once

#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Base {

// A programming error: writes the message to standard error and stops the process.
[[noreturn]] PLATFORM_API void fatalError(std::string_view message);

}  // namespace Base
