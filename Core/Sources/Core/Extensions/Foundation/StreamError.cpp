#include "Core/Sources/Core/Extensions/Foundation/StreamError.hpp"

namespace Core {

std::string StreamError::description() const {
    std::string name = kind_ == Kind::readError ? "readError" : "writeError";
    if (!underlying_) return name;
    return name + "(" + underlying_->description() + ")";
}

}  // namespace Core
