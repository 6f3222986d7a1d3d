/*
 * Hands out ORVANE_VERSION, fixed when the library is built, as a string.
 */
#include "TevoKit/Sources/LibraryVersion.hpp"

namespace TevoKit {

std::string libraryVersion() {
    return ORVANE_VERSION;
}

}  // namespace TevoKit
