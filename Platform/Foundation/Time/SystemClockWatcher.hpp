#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"

namespace Foundation {

// Posted on the default notification center, from a watcher thread, when the system clock is set.
PLATFORM_API Notification::Name NSSystemClockDidChangeNotification();

// Starts the process's one watcher of system clock changes, once; later calls do nothing. The kernel
// reports a set clock to a realtime timer armed with TFD_TIMER_CANCEL_ON_SET.
PLATFORM_API void watchSystemClockChanges();

}  // namespace Foundation
