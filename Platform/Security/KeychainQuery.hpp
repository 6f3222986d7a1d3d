#pragma once

#include "Platform/Security/KeychainAttributes.hpp"

namespace Security {

// How many matches a copy returns (kSecMatchLimit).
enum class MatchLimit { one, all };

// What items to find, and what of them a copy returns (kSecReturnData, kSecReturnAttributes).
struct KeychainQuery {
    KeychainAttributes attributes{};
    MatchLimit matchLimit = MatchLimit::one;
    bool returnData = false;
    bool returnAttributes = false;

    bool operator==(const KeychainQuery&) const = default;
};

}  // namespace Security
