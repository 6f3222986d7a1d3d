#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Security {

// The class of a keychain item (kSecClass).
enum class ItemClass { genericPassword, internetPassword, certificate, key, identity };

PLATFORM_API std::string_view rawValue(ItemClass itemClass);
PLATFORM_API std::optional<ItemClass> itemClassFromRawValue(std::string_view rawValue);

// When an item may be read (kSecAttrAccessible); an item added without one gets kSecAttrAccessibleWhenUnlocked.
inline constexpr std::string_view kSecAttrAccessibleWhenUnlocked = "whenUnlocked";
inline constexpr std::string_view kSecAttrAccessibleAfterFirstUnlock = "afterFirstUnlock";
inline constexpr std::string_view kSecAttrAccessibleWhenUnlockedThisDeviceOnly = "whenUnlockedThisDeviceOnly";
inline constexpr std::string_view kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly = "afterFirstUnlockThisDeviceOnly";
inline constexpr std::string_view kSecAttrAccessibleWhenPasscodeSetThisDeviceOnly = "whenPasscodeSetThisDeviceOnly";

// The attributes and data of a keychain item. In a query an absent field matches anything; in an added item
// absent texts are stored empty. Items returned by a copy hold every attribute asked for, and the data when asked.
struct KeychainAttributes {
    std::optional<ItemClass> itemClass{};         // kSecClass
    std::optional<std::string> service{};         // kSecAttrService
    std::optional<std::string> account{};         // kSecAttrAccount
    std::optional<std::string> accessGroup{};     // kSecAttrAccessGroup
    std::optional<std::string> accessible{};      // kSecAttrAccessible
    std::optional<std::string> label{};           // kSecAttrLabel
    std::optional<Foundation::Data> valueData{};  // kSecValueData; never part of matching

    bool operator==(const KeychainAttributes&) const = default;
};

}  // namespace Security
