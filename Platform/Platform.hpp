#pragma once

// Everything the platform layer exports.
#include "Platform/Base/Error.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQoS.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/Dispatch/DispatchTimeInterval.hpp"
#include "Platform/Dispatch/DispatchWorkItem.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/NSObject.hpp"
