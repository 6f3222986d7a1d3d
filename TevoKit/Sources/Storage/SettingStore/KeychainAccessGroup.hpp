#pragma once

#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Platform/Base/Export.hpp"

namespace TevoKit {

// The keychain access group of a keychain setting store's items.
struct TEVOKIT_API KeychainAccessGroup : Core::Cloak<KeychainAccessGroup, std::string> {
    using Cloak::Cloak;

    // The group shared by the maker's applications of one team.
    static KeychainAccessGroup shared(const std::string& teamId);
};

}  // namespace TevoKit
