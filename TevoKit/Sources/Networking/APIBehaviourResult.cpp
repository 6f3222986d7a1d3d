#include "TevoKit/Sources/Networking/APIBehaviourResult.hpp"

namespace TevoKit {

std::string APIBehaviourResultError::description() const {
    return "APIBehaviourResult.ResultError.invalidState";
}

}  // namespace TevoKit
