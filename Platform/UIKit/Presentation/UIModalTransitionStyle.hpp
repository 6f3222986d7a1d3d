#pragma once

namespace UIKit {

// The built-in animation of a modal presentation; the values are the platform's raw values.
enum class UIModalTransitionStyle : int {
    coverVertical = 0,
    flipHorizontal = 1,
    crossDissolve = 2,
    partialCurl = 3,
};

}  // namespace UIKit
