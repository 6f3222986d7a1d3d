#pragma once

// Everything the platform layer exports.
#include "Platform/Base/Error.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/NSObject.hpp"
#include "Platform/Security/KeychainAttributes.hpp"
#include "Platform/Security/KeychainQuery.hpp"
#include "Platform/Security/OSStatus.hpp"
#include "Platform/Security/SecItem.hpp"
#include "Platform/UIKit/UIApplication.hpp"
