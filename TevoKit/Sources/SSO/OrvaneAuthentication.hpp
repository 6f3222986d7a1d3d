#pragma once

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationAPIError.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationError.hpp"

namespace TevoKit {

// The sign-in session. Its error types are declared here already because the identity operations throw them
// and a class cannot be reopened to nest them later; the session's own members join them in this class.
class TEVOKIT_API OrvaneAuthentication {
public:
    using Error = OrvaneAuthenticationError;
    using APIError = OrvaneAuthenticationAPIError;
};

}  // namespace TevoKit
