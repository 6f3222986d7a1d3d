#include "TevoKit/Sources/Storage/SettingStore/KeychainAccessGroup.hpp"

namespace TevoKit {

KeychainAccessGroup KeychainAccessGroup::shared(const std::string& teamId) {
    return KeychainAccessGroup(teamId + ".com.orvane.shared");
}

}  // namespace TevoKit
