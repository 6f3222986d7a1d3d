#include "Core/Sources/Core/Extensions/ResultExtensions.hpp"

namespace Core {

std::string ResultError::description() const {
    return "invalidState";
}

}  // namespace Core
