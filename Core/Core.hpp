#pragma once

// Everything Core exports.
#include "Core/Sources/Core/LibraryVersion.hpp"
