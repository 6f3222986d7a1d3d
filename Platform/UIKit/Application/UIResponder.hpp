#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

// Object of the responder chain. One responder in the process is first at a time: becoming first asks
// the current one to resign, and fails when it refuses.
class PLATFORM_API UIResponder : public Foundation::NSObject {
public:
    ~UIResponder() override;

    virtual std::shared_ptr<UIResponder> next() const;

    virtual bool canBecomeFirstResponder() const;
    virtual bool canResignFirstResponder() const;
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    virtual bool isFirstResponder() const;

protected:
    UIResponder() = default;
};

}  // namespace UIKit
