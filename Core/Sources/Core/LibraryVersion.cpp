#include "Core/Sources/Core/LibraryVersion.hpp"

namespace Core {

std::string libraryVersion() {
    return ORVANE_VERSION;
}

}  // namespace Core
