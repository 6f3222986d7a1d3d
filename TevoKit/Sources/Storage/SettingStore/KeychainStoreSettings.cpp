#include "TevoKit/Sources/Storage/SettingStore/KeychainStoreSettings.hpp"

#include "Platform/Security/KeychainAttributes.hpp"

namespace TevoKit {

using Accessibility = KeychainStoreSettings::Accessibility;

Accessibility Accessibility::afterFirstUnlock(bool synchronizable) {
    return Accessibility(Security::kSecAttrAccessibleAfterFirstUnlock, synchronizable);
}

Accessibility Accessibility::whenUnlocked(bool synchronizable) {
    return Accessibility(Security::kSecAttrAccessibleWhenUnlocked, synchronizable);
}

Accessibility Accessibility::afterFirstUnlockThisDeviceOnly() {
    return Accessibility(Security::kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly, false);
}

Accessibility Accessibility::whenUnlockedThisDeviceOnly() {
    return Accessibility(Security::kSecAttrAccessibleWhenUnlockedThisDeviceOnly, false);
}

Accessibility Accessibility::whenPasscodeSetThisDeviceOnly() {
    return Accessibility(Security::kSecAttrAccessibleWhenPasscodeSetThisDeviceOnly, false);
}

}  // namespace TevoKit
