#pragma once

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"
#include "TevoKit/Sources/Storage/DataStore/Storable.hpp"

namespace TevoKit {

// The sign-in session's stored token record, {"token": SSOToken}; a data store holds at most one.
struct TokenBox : UniquelyStorable<TokenBox> {
    explicit TokenBox(SSOToken token) : token(std::move(token)) {}

    SSOToken token;

    bool operator==(const TokenBox&) const = default;

    void encode(Foundation::Encoder& encoder) const { encoder.container().encode(token, "token"); }
    static TokenBox decode(Foundation::Decoder& decoder) {
        return TokenBox(decoder.container().decode<SSOToken>("token"));
    }
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TokenBox, "TokenBox");
