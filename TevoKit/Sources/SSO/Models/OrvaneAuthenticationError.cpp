#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationError.hpp"

namespace TevoKit {

std::string OrvaneAuthenticationError::description() const {
    static constexpr const char* names[] = {"api", "cancelled", "emptyFactorsList", "invalidData", "unauthenticated"};
    std::string text = "OrvaneAuthentication.Error.";
    text += names[static_cast<int>(kind_)];
    // Appended piece by piece: GCC 12 misreports "(" + text + ")" at -O2 as an overlapping copy.
    if (apiError_) text.append("(").append(apiError_->description()).append(")");
    return text;
}

}  // namespace TevoKit
