#include "TevoKit/Sources/Networking/Behaviours/APIAuthenticationError.hpp"

namespace TevoKit {

std::string APIAuthenticationError::description() const {
    return "APIAuthenticationError.authenticationRequired";
}

}  // namespace TevoKit
