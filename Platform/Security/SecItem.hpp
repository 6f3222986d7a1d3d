#pragma once

#include <chrono>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Security/KeychainQuery.hpp"
#include "Platform/Security/OSStatus.hpp"

// Keychain items kept by the Secret Service in its default collection. Every call needs an item class
// (errSecParam otherwise), talks to the service on the caller's thread, and reports with a status, never by
// throwing. A keychain that cannot be reached, or takes five seconds to answer one call to the service, gives
// errSecNotAvailable; a locked one gives errSecInteractionNotAllowed, since unlocking it would need a prompt.
// After a failure the next call connects to the service afresh, so a restarted service is found again.
namespace Security {

struct SecItemCopyResult {
    OSStatus status = errSecItemNotFound;
    // One entry per match (at most one under MatchLimit::one) holding what the query asked to return.
    std::vector<KeychainAttributes> items;
};

// Adds an item; errSecDuplicateItem when one of the same class, service, account and access group exists.
[[nodiscard]] PLATFORM_API OSStatus SecItemAdd(const KeychainAttributes& attributes);

// Changes every item the query matches. Only the data, the label and the accessibility can be changed.
[[nodiscard]] PLATFORM_API OSStatus SecItemUpdate(const KeychainQuery& query,
                                                  const KeychainAttributes& attributesToUpdate);

[[nodiscard]] PLATFORM_API SecItemCopyResult SecItemCopyMatching(const KeychainQuery& query);

// Deletes every item the query matches, whatever its match limit.
[[nodiscard]] PLATFORM_API OSStatus SecItemDelete(const KeychainQuery& query);

// How long one call to the service may take before the operation fails (five seconds unless set). For tests.
PLATFORM_API void SecItemSetCallTimeout(std::chrono::milliseconds timeout);

}  // namespace Security
