/*
 * Packs the options of an animation into one 64-bit value: flags in bits 0 to 9, a curve from bit
 * 16 and a transition from bit 20. Options are joined with | and tested with contains, both of
 * which work on bits and know nothing of the fields, so a value should be given at most one curve
 * and one transition.
 */
#pragma once

#include <cstdint>

namespace UIKit {

// Bit set of the options of view animations and transitions, with the platform's raw values: plain
// flags in the low bits, then a curve and a transition, each a small number in its own field.
struct UIViewAnimationOptions {
    std::uint64_t rawValue = 0;

    static constexpr UIViewAnimationOptions layoutSubviews() { return {1u << 0}; }
    static constexpr UIViewAnimationOptions allowUserInteraction() { return {1u << 1}; }
    static constexpr UIViewAnimationOptions beginFromCurrentState() { return {1u << 2}; }
    static constexpr UIViewAnimationOptions repeat() { return {1u << 3}; }
    static constexpr UIViewAnimationOptions autoreverse() { return {1u << 4}; }
    static constexpr UIViewAnimationOptions overrideInheritedDuration() { return {1u << 5}; }
    static constexpr UIViewAnimationOptions overrideInheritedCurve() { return {1u << 6}; }
    static constexpr UIViewAnimationOptions allowAnimatedContent() { return {1u << 7}; }
    static constexpr UIViewAnimationOptions showHideTransitionViews() { return {1u << 8}; }
    static constexpr UIViewAnimationOptions overrideInheritedOptions() { return {1u << 9}; }

    // Zero in the curve field: joining it changes nothing, so a value without a curve equals one
    // with this curve, and contains() answers true for it on any value.
    static constexpr UIViewAnimationOptions curveEaseInOut() { return {0u << 16}; }
    static constexpr UIViewAnimationOptions curveEaseIn() { return {1u << 16}; }
    static constexpr UIViewAnimationOptions curveEaseOut() { return {2u << 16}; }
    // 3 has the bits of both 1 and 2, so curveEaseIn() | curveEaseOut() equals this curve.
    static constexpr UIViewAnimationOptions curveLinear() { return {3u << 16}; }

    // Zero again, so it is the same as naming no transition.
    static constexpr UIViewAnimationOptions transitionNone() { return {0u << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromLeft() { return {1u << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromRight() { return {2u << 20}; }
    static constexpr UIViewAnimationOptions transitionCurlUp() { return {3u << 20}; }
    static constexpr UIViewAnimationOptions transitionCurlDown() { return {4u << 20}; }
    static constexpr UIViewAnimationOptions transitionCrossDissolve() { return {5u << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromTop() { return {6u << 20}; }
    static constexpr UIViewAnimationOptions transitionFlipFromBottom() { return {7u << 20}; }

    // Every bit of the other value must be set, not just one: flags 0b011 contain 0b001 but not
    // 0b100. For a curve or transition, compare the whole field instead, since 5 also has the bits
    // of 1 and 4.
    constexpr bool contains(UIViewAnimationOptions other) const {
        return (rawValue & other.rawValue) == other.rawValue;
    }
    // Joining a flag twice has no further effect, and the order of joining doesn't matter to the
    // result.
    constexpr UIViewAnimationOptions operator|(UIViewAnimationOptions other) const {
        return {rawValue | other.rawValue};
    }
    constexpr bool operator==(const UIViewAnimationOptions&) const = default;
};

}  // namespace UIKit
