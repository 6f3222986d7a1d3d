#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// The identity service's answer to a sign-in with a social token; every member required but the info token,
// others ignored, any code accepted. Internal to the library.
struct SocialTokenResponse {
    struct TokenData {
        std::string token;
        std::optional<std::string> infotoken;

        bool operator==(const TokenData&) const = default;
        CODABLE(TokenData, token, infotoken)
    };

    std::string id;
    std::string type;
    std::int64_t code;
    std::string message;
    TokenData data;

    bool operator==(const SocialTokenResponse&) const = default;
    CODABLE(SocialTokenResponse, id, type, code, message, data)
};

}  // namespace TevoKit
