#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/SettingStore/KeychainAccessGroup.hpp"

namespace TevoKit {

// The attributes of a keychain setting store's items.
struct TEVOKIT_API KeychainStoreSettings {
    // When an item may be read. Only the presets make one. Whether it may be synchronised is recorded, but the
    // Secret Service keeps items on this machine only, so it reaches no item.
    class TEVOKIT_API Accessibility {
    public:
        static Accessibility afterFirstUnlock(bool synchronizable);
        static Accessibility whenUnlocked(bool synchronizable);
        static Accessibility afterFirstUnlockThisDeviceOnly();
        static Accessibility whenUnlockedThisDeviceOnly();
        static Accessibility whenPasscodeSetThisDeviceOnly();

        // The keychain's value for kSecAttrAccessible.
        const std::string& accessibility() const { return accessibility_; }
        bool synchronizable() const { return synchronizable_; }

        bool operator==(const Accessibility&) const = default;

    private:
        Accessibility(std::string_view accessibility, bool synchronizable)
            : accessibility_(accessibility), synchronizable_(synchronizable) {}

        std::string accessibility_;
        bool synchronizable_;
    };

    std::string service;
    KeychainAccessGroup accessGroup;
    Accessibility accessibility;

    KeychainStoreSettings(std::string service, KeychainAccessGroup accessGroup, Accessibility accessibility)
        : service(std::move(service)), accessGroup(std::move(accessGroup)), accessibility(std::move(accessibility)) {}
};

}  // namespace TevoKit
