#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace UIKit {

enum class UIUserInterfaceStyle { unspecified, light, dark };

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

// The process's appearance and text size; dynamic colours and scaled fonts read it when they are
// resolved. Hosts and tests set it (light and large to start with).
struct PLATFORM_API UITraitCollection {
    UIUserInterfaceStyle userInterfaceStyle = UIUserInterfaceStyle::light;
    UIContentSizeCategory preferredContentSizeCategory = UIContentSizeCategory::large;

    static UITraitCollection current();
    static void setCurrent(const UITraitCollection& traits);

    bool operator==(const UITraitCollection&) const = default;
};

}  // namespace UIKit
