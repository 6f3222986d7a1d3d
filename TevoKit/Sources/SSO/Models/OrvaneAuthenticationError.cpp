#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationError.hpp"

namespace TevoKit {

std::string OrvaneAuthenticationError::description() const {
    static constexpr const char* names[] = {"api", "cancelled", "emptyFactorsList", "invalidData", "unauthenticated"};
    std::string text = std::string("OrvaneAuthentication.Error.") + names[static_cast<int>(kind_)];
    if (apiError_) text += "(" + apiError_->description() + ")";
    return text;
}

}  // namespace TevoKit
