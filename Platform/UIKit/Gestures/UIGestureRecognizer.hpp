#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

class UIView;

// Turns touches on its view into actions sent to its targets. Targets are held weakly; the view holds
// the recogniser and the recogniser its view weakly. Tests move it through its states with UserActions.
class PLATFORM_API UIGestureRecognizer : public Foundation::NSObject {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    struct Action {
        std::string name;
        std::function<void(Foundation::NSObject& target, UIGestureRecognizer& sender)> perform;
    };
    template <class T, class Sender>
    static Action action(std::string name, void (T::*method)(Sender& sender)) {
        return {std::move(name), [method](Foundation::NSObject& target, UIGestureRecognizer& sender) {
                    (dynamic_cast<T&>(target).*method)(dynamic_cast<Sender&>(sender));
                }};
    }
    template <class T>
    static Action action(std::string name, void (T::*method)()) {
        return {std::move(name),
                [method](Foundation::NSObject& target, UIGestureRecognizer&) { (dynamic_cast<T&>(target).*method)(); }};
    }

    static std::shared_ptr<UIGestureRecognizer> create(const std::shared_ptr<Foundation::NSObject>& target,
                                                       Action action);
    ~UIGestureRecognizer() override;

    void addTarget(const std::shared_ptr<Foundation::NSObject>& target, Action action);
    // The names of the live targets' actions, in the order they were added.
    std::vector<std::string> actionNames() const;
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    State state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
    void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }

    // Enters the state and sends the actions, as a recognised touch does (tests reach it through UserActions).
    void moveTo(State state);

protected:
    UIGestureRecognizer() = default;

private:
    friend class UIView;
    struct Registration {
        std::weak_ptr<Foundation::NSObject> target;
        Action action;
    };

    std::weak_ptr<UIView> view_;
    State state_ = State::possible;
    bool enabled_ = true;
    bool delaysTouchesBegan_ = false;
    bool delaysTouchesEnded_ = true;
    std::vector<Registration> registrations_;
};

// A single tap.
class PLATFORM_API UITapGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UITapGestureRecognizer> create(const std::shared_ptr<Foundation::NSObject>& target,
                                                          Action action);

protected:
    UITapGestureRecognizer() = default;
};

// A drag; its translation is counted from where the gesture began and is the same in every view.
class PLATFORM_API UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UIPanGestureRecognizer> create(const std::shared_ptr<Foundation::NSObject>& target,
                                                          Action action);

    CoreGraphics::CGPoint translation(const std::shared_ptr<UIView>& in) const;
    void setTranslation(CoreGraphics::CGPoint translation, const std::shared_ptr<UIView>& in);

protected:
    UIPanGestureRecognizer() = default;

private:
    CoreGraphics::CGPoint translation_;
};

}  // namespace UIKit

// The named action of a member function: UIKIT_GESTURE_ACTION(Sheet, viewWasPanned).
#define UIKIT_GESTURE_ACTION(Type, method) ::UIKit::UIGestureRecognizer::action(#method, &Type::method)
