#pragma once

namespace SiltraKit {

// Keyboard focus. An adopter meets the requirements with the platform responder's members of the same
// signatures, so its own overrides are what this interface reaches.
class SiltraResponder {
public:
    virtual ~SiltraResponder() = default;

    virtual bool isFirstResponder() const = 0;
    virtual bool becomeFirstResponder() = 0;
    virtual bool resignFirstResponder() = 0;
};

}  // namespace SiltraKit
