#pragma once

#include <cstdint>
#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// The identity service's answer to an account creation with a social token; every member required, others
// ignored, any code accepted. Internal to the library.
struct SocialCreateResponse {
    struct TokenData {
        std::string token;
        std::string infotoken;

        bool operator==(const TokenData&) const = default;
        CODABLE(TokenData, token, infotoken)
    };

    std::int64_t code;
    std::string message;
    TokenData data;

    bool operator==(const SocialCreateResponse&) const = default;
    CODABLE(SocialCreateResponse, code, message, data)
};

}  // namespace TevoKit
