#pragma once

// Everything SiltraKit exports.
#include "SiltraKit/Sources/Siltra/LibraryVersion.hpp"
