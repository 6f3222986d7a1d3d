#pragma once

#include "Platform/UIKit/Controls/UIControl.hpp"

namespace SiltraKit {

// The state of a control. An adopter meets each requirement with the platform control's member of the
// same signature, so a subclass's override is what this interface reaches.
class SiltraControl {
public:
    virtual ~SiltraControl() = default;

    virtual UIKit::UIControl::State state() const = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isSelected() const = 0;
    virtual bool isHighlighted() const = 0;
};

}  // namespace SiltraKit
