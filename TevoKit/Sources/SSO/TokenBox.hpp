#pragma once

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// The sign-in session's stored token record, {"token": SSOToken}; a data store holds at most one.
struct TokenBox {
    SSOToken token;

    bool operator==(const TokenBox&) const = default;
    CODABLE(TokenBox, token)
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TokenBox, "TokenBox");
