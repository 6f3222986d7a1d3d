#pragma once

namespace UIKit {

// How a presented controller covers its presenter; the values are the platform's raw values.
enum class UIModalPresentationStyle : int {
    automatic = -2,
    none = -1,
    fullScreen = 0,
    pageSheet = 1,
    formSheet = 2,
    currentContext = 3,
    custom = 4,
    overFullScreen = 5,
    overCurrentContext = 6,
    popover = 7,
};

}  // namespace UIKit
