#pragma once

// Everything the platform layer exports.
#include "Platform/Base/Error.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/NSObject.hpp"
