/*
 * Declares an object that lets a plain closure serve where a control expects a target and an
 * action.
 */
#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"

namespace SiltraKit {

// A target for a control's action that calls a closure.
class SILTRAKIT_API TargetActionBox : public Foundation::NSObject {
public:
    static std::shared_ptr<TargetActionBox> create(std::function<void()> closure);
    ~TargetActionBox() override;

    void action(UIKit::UIControl& sender);
    // Static, as the action names only the method; which closure runs depends on the box given as
    // the target.
    static UIKit::UIControl::Action targetAction();

private:
    explicit TargetActionBox(std::function<void()> closure) : closure_(std::move(closure)) {}
    const std::function<void()> closure_;
};

}  // namespace SiltraKit
