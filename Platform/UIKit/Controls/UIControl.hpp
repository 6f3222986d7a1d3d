#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

enum class UIControlState : unsigned { normal = 0, highlighted = 1, disabled = 2, selected = 4, focused = 8 };
BASE_OPTION_SET(UIControlState)

enum class UIControlEvents : std::uint64_t {
    touchDown = 1 << 0,
    touchDownRepeat = 1 << 1,
    touchDragInside = 1 << 2,
    touchDragOutside = 1 << 3,
    touchDragEnter = 1 << 4,
    touchDragExit = 1 << 5,
    touchUpInside = 1 << 6,
    touchUpOutside = 1 << 7,
    touchCancel = 1 << 8,
    valueChanged = 1 << 12,
    primaryActionTriggered = 1 << 13,
    editingDidBegin = 1 << 16,
    editingChanged = 1 << 17,
    editingDidEnd = 1 << 18,
    editingDidEndOnExit = 1 << 19,
    allTouchEvents = 0x00000FFF,
    allEditingEvents = 0x000F0000,
    allEvents = 0xFFFFFFFF,
};
BASE_OPTION_SET(UIControlEvents)

// A view that sends actions to targets when events happen. Targets are held weakly; an action is a
// named member function, called with the sender, once per target, action and event.
//
//   button->addTarget(self, UIKIT_ACTION(Screen, didTapSignIn), UIControl::Event::touchUpInside);
class PLATFORM_API UIControl : public UIView {
public:
    using State = UIControlState;
    using Event = UIControlEvents;

    struct Action {
        std::string name;
        std::function<void(Foundation::NSObject& target, UIControl& sender)> perform;
    };
    template <class T>
    static Action action(std::string name, void (T::*method)(UIControl& sender)) {
        return {std::move(name), [method](Foundation::NSObject& target, UIControl& sender) {
                    (dynamic_cast<T&>(target).*method)(sender);
                }};
    }
    template <class T>
    static Action action(std::string name, void (T::*method)()) {
        return {std::move(name),
                [method](Foundation::NSObject& target, UIControl&) { (dynamic_cast<T&>(target).*method)(); }};
    }

    static std::shared_ptr<UIControl> create(CGRect frame = CGRect::zero());
    ~UIControl() override;

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    virtual bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    virtual bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // From the three flags above, read through their overridable getters.
    virtual State state() const;

    // Adding a target, action and event that are there already changes nothing.
    void addTarget(const std::shared_ptr<Foundation::NSObject>& target, const Action& action, Event forEvents);
    // A null target means every target, no action every action.
    void removeTarget(const std::shared_ptr<Foundation::NSObject>& target, const std::optional<std::string>& action,
                      Event forEvents);
    std::vector<std::shared_ptr<Foundation::NSObject>> allTargets() const;
    Event allControlEvents() const;
    // The names of the target's actions for the event; none when it has none.
    std::optional<std::vector<std::string>> actions(const std::shared_ptr<Foundation::NSObject>& forTarget,
                                                    Event forControlEvent) const;
    // Calls every live target's actions registered for any of the events, in registration order.
    virtual void sendActions(Event forEvents);
    // A disabled control takes no touches: they reach what lies behind it.
    std::shared_ptr<UIView> hitTest(CGPoint point) override;

    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit UIControl(CGRect frame);
    explicit UIControl(const Foundation::NSCoder& coder);

    // Called after any of the three flags changed.
    virtual void stateDidChange() {}

private:
    struct Registration {
        std::weak_ptr<Foundation::NSObject> target;
        Action action;
        Event events;
    };

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    std::vector<Registration> registrations_;
};

}  // namespace UIKit

// The named action of a member function: UIKIT_ACTION(Screen, didTapSignIn).
#define UIKIT_ACTION(Type, method) ::UIKit::UIControl::action<Type>(#method, &Type::method)
