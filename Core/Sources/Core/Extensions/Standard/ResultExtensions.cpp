#include "Core/Sources/Core/Extensions/Standard/ResultExtensions.hpp"

namespace Core {

std::string ResultError::description() const {
    return "invalidState";
}

}  // namespace Core
