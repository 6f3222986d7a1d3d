#pragma once

// Everything the platform layer exports.
#include "Platform/Base/Error.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/CharacterSet.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/NSObject.hpp"
#include "Platform/Foundation/NSRange.hpp"
#include "Platform/Foundation/NSRegularExpression.hpp"
#include "Platform/Foundation/NSTextCheckingResult.hpp"
