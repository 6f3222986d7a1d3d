#include "TevoKit/Sources/Networking/Errors/APIAuthenticationError.hpp"

namespace TevoKit {

std::string APIAuthenticationError::description() const {
    return "APIAuthenticationError.authenticationRequired";
}

}  // namespace TevoKit
