/*
 * Hands the build's ORVANE_VERSION value to callers as a string.
 */
#include "SiltraKit/Sources/Siltra/LibraryVersion.hpp"

namespace SiltraKit {

std::string libraryVersion() {
    return ORVANE_VERSION;
}

}  // namespace SiltraKit
