#include "TevoKit/Sources/Networking/AnyAPIResult.hpp"

namespace TevoKit {

std::string AnyAPIResult::description() const {
    if (error_) return error_->description();
    return describe_ ? describe_(value_) : "()";
}

}  // namespace TevoKit
