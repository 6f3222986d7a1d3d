#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace UIKit {

enum class UIUserInterfaceStyle { unspecified, light, dark };

// Which way lines run: where leading and trailing are.
enum class UIUserInterfaceLayoutDirection { leftToRight, rightToLeft };

// The user's text-size setting, smallest to largest.
enum class UIContentSizeCategory {
    extraSmall,
    small,
    medium,
    large,
    extraLarge,
    extraExtraLarge,
    extraExtraExtraLarge,
    accessibilityMedium,
    accessibilityLarge,
    accessibilityExtraLarge,
    accessibilityExtraExtraLarge,
    accessibilityExtraExtraExtraLarge,
};

// An appearance, a text size and a layout direction: the device's (light, large and left to right to start
// with), a window's or a view's.
// Dynamic colours and scaled fonts read the current traits when they are resolved.
struct PLATFORM_API UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::light;
    UIContentSizeCategory preferredContentSizeCategory = UIContentSizeCategory::large;
    UIUserInterfaceLayoutDirection layoutDirection = UIUserInterfaceLayoutDirection::leftToRight;

    // The traits in effect on this thread: those of the innermost performAsCurrent running on it, else the
    // device's (the main screen's).
    static UITraitCollection current();
    // Sets the device's traits, as the user changes the appearance or the text size; the views of every
    // window hear of the change (on the main thread, which they belong to).
    static void setCurrent(const UITraitCollection& traits);
    // Runs the work with these traits current on this thread.
    void performAsCurrent(const std::function<void()>& work) const;
    // These traits in that appearance, unless it is unspecified.
    UITraitCollection overriding(UIUserInterfaceStyle style) const;

    bool operator==(const UITraitCollection&) const = default;
};

}  // namespace UIKit
