#pragma once

#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace Testing {

// The device's traits as a test sets them, back to what they were when it ends.
class DeviceTraits {
public:
    explicit DeviceTraits(const UIKit::UITraitCollection& traits) { UIKit::UITraitCollection::setCurrent(traits); }
    ~DeviceTraits() { UIKit::UITraitCollection::setCurrent(before_); }
    DeviceTraits(const DeviceTraits&) = delete;
    DeviceTraits& operator=(const DeviceTraits&) = delete;

    // The default traits laid out right to left.
    static UIKit::UITraitCollection rightToLeft() {
        UIKit::UITraitCollection traits;
        traits.layoutDirection = UIKit::UIUserInterfaceLayoutDirection::rightToLeft;
        return traits;
    }

private:
    UIKit::UITraitCollection before_ = UIKit::UITraitCollection::current();
};

}  // namespace Testing
