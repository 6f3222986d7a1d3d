#pragma once

// Everything the platform layer exports.
#include "Platform/Base/Error.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/FileError.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/InputStream.hpp"
#include "Platform/Foundation/NSObject.hpp"
#include "Platform/Foundation/OutputStream.hpp"
#include "Platform/Foundation/Stream.hpp"
#include "Platform/Foundation/UUID.hpp"
