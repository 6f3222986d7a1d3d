#pragma once

#include <cstdint>

#include "Platform/Base/OptionSet.hpp"

namespace UIKit {

// Options of view animations and transitions, with the platform's raw values: single flags in the low
// bits, then a curve and a transition, each a small number in a field of its own (so the first of each,
// with value 0, is what the field holds when nothing is chosen).
enum class UIViewAnimationOptions : std::uint64_t {
    layoutSubviews = 1u << 0,
    allowUserInteraction = 1u << 1,
    beginFromCurrentState = 1u << 2,
    repeat = 1u << 3,
    autoreverse = 1u << 4,
    overrideInheritedDuration = 1u << 5,
    overrideInheritedCurve = 1u << 6,
    allowAnimatedContent = 1u << 7,
    showHideTransitionViews = 1u << 8,
    overrideInheritedOptions = 1u << 9,

    curveEaseInOut = 0u << 16,
    curveEaseIn = 1u << 16,
    curveEaseOut = 2u << 16,
    curveLinear = 3u << 16,

    transitionNone = 0u << 20,
    transitionFlipFromLeft = 1u << 20,
    transitionFlipFromRight = 2u << 20,
    transitionCurlUp = 3u << 20,
    transitionCurlDown = 4u << 20,
    transitionCrossDissolve = 5u << 20,
    transitionFlipFromTop = 6u << 20,
    transitionFlipFromBottom = 7u << 20,
};

BASE_OPTION_SET(UIViewAnimationOptions)

}  // namespace UIKit
