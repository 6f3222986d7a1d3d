#pragma once

// Everything TevoKit exports.
#include "TevoKit/Sources/LibraryVersion.hpp"
