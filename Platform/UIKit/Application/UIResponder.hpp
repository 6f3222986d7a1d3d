#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/SequenceChecker.hpp"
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

    // What the stop message names when a view, control or controller is used off the main thread.
    static constexpr std::string_view mainThreadObject = "a user-interface object";

protected:
    UIResponder() = default;

    // Views, controls and controllers belong to the main thread: every call that changes one checks it
    // in debug builds; release builds check nothing.
    static void checkMainThread() {
#ifndef NDEBUG
        Base::SequenceChecker::mainThread().check(mainThreadObject);
#endif
    }
    // A setter's assignment, after the check.
    template <class Member, class Value>
    static void setOnMainThread(Member& member, Value&& value) {
        checkMainThread();
        member = std::forward<Value>(value);
    }
    static std::shared_ptr<UIResponder> firstResponder();
    // The first responder has left its window: it stops being first without being asked, since nothing
    // off screen can keep the focus. An override ends its editing after calling its base's.
    virtual void resignOnLeavingWindow();
};

}  // namespace UIKit
