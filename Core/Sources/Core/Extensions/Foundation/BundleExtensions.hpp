#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"

namespace Core {

// The bundle that holds this library's code and resources.
CORE_API std::shared_ptr<Foundation::Bundle> tevokitBundle();

// Texts of a bundle's information dictionary; empty when the key is missing or holds no text.
CORE_API std::string appName(const Foundation::Bundle& bundle);  // CFBundleExecutable
CORE_API std::string version(const Foundation::Bundle& bundle);  // CFBundleShortVersionString
CORE_API std::string build(const Foundation::Bundle& bundle);    // CFBundleVersion

}  // namespace Core
