#pragma once

#include <cstdint>

namespace Security {

// The result code of every keychain call.
using OSStatus = std::int32_t;

inline constexpr OSStatus errSecSuccess = 0;
inline constexpr OSStatus errSecParam = -50;
inline constexpr OSStatus errSecDuplicateItem = -25299;
inline constexpr OSStatus errSecItemNotFound = -25300;
// The keychain exists but cannot be used without asking the user (it is locked).
inline constexpr OSStatus errSecInteractionNotAllowed = -25308;
// No keychain can be reached (no session bus, no Secret Service, no default collection, a D-Bus failure).
inline constexpr OSStatus errSecNotAvailable = -25291;

}  // namespace Security
