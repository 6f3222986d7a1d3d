/*
 * Keeps three state flags and a list of target-action registrations, and sends events to the
 * targets. The flag setters each end in stateDidChange, the hook through which subclasses refresh
 * what they show. Registrations hold targets weakly and carry a mask of events, so adding and
 * removing work on bits of the mask and an entry goes once its mask is empty.
 */
#include "Platform/UIKit/Controls/UIControl.hpp"

#include <algorithm>

#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace UIKit {

std::shared_ptr<UIControl> UIControl::create(CGRect frame) {
    return finishCreating(new UIControl(frame));
}

UIControl::UIControl(CGRect frame) : UIView(frame) {}

UIControl::UIControl(const Foundation::NSCoder& coder) : UIView(coder) {
    if (auto enabled = coder.decode<bool>("enabled")) enabled_ = *enabled;
}

UIControl::~UIControl() = default;

std::shared_ptr<UIView> UIControl::hitTest(CGPoint point) {
    return isEnabled() ? UIView::hitTest(point) : nullptr;
}

void UIControl::setEnabled(bool enabled) {
    checkMainThread();
    enabled_ = enabled;
    // Called even when the flag already had this value, so an override must bear repeated calls.
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    checkMainThread();
    selected_ = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    checkMainThread();
    highlighted_ = highlighted;
    stateDidChange();
}

// Flags combine: a control both disabled and selected gives 2 | 4 = 6, which equals neither flag
// alone.
UIControl::State UIControl::state() const {
    auto state = State::normal;
    if (!isEnabled()) state |= State::disabled;
    if (isSelected()) state |= State::selected;
    if (isHighlighted()) state |= State::highlighted;
    return state;
}

void UIControl::addTarget(const std::shared_ptr<Foundation::NSObject>& target, const Action& action, Event forEvents) {
    checkMainThread();
    // Compares ownership rather than addresses, so an expired entry is not taken for a new object
    // at the same address. The action is known by its name, as std::function objects cannot be
    // compared with each other.
    auto same = std::ranges::find_if(registrations_, [&](const Registration& entry) {
        return !entry.target.owner_before(target) && !target.owner_before(entry.target) &&
               entry.action.name == action.name;
    });
    if (same != registrations_.end()) {
        // Widens the existing entry, so the action keeps its place in the order and its first
        // callable. touchDown (1) followed by touchUpInside (64) leaves one entry with mask 65.
        same->events |= forEvents;
        return;
    }
    registrations_.push_back({target, action, forEvents});
}

void UIControl::removeTarget(const std::shared_ptr<Foundation::NSObject>& target,
                             const std::optional<std::string>& action, Event forEvents) {
    checkMainThread();
    for (auto& entry : registrations_) {
        bool targetMatches = !target || entry.target.lock() == target;
        // Only the given events are cleared: taking touchUpInside (64) from a mask of 65 leaves
        // touchDown (1), and the entry stays.
        if (targetMatches && (!action || entry.action.name == *action))
            entry.events = static_cast<Event>(Base::rawValue(entry.events) & ~Base::rawValue(forEvents));
    }
    std::erase_if(registrations_, [](const Registration& entry) { return entry.events == Event{}; });
}

std::vector<std::shared_ptr<Foundation::NSObject>> UIControl::allTargets() const {
    std::vector<std::shared_ptr<Foundation::NSObject>> targets;
    // A target registered for several actions is listed once, and destroyed ones are left out.
    for (const auto& entry : registrations_)
        if (auto target = entry.target.lock(); target && std::ranges::count(targets, target) == 0)
            targets.push_back(target);
    return targets;
}

UIControl::Event UIControl::allControlEvents() const {
    Event events{};
    for (const auto& entry : registrations_) events |= entry.events;
    return events;
}

std::optional<std::vector<std::string>> UIControl::actions(const std::shared_ptr<Foundation::NSObject>& forTarget,
                                                           Event forControlEvent) const {
    std::vector<std::string> names;
    for (const auto& entry : registrations_)
        if (entry.target.lock() == forTarget && (entry.events & forControlEvent) != Event{})
            names.push_back(entry.action.name);
    if (names.empty()) return std::nullopt;
    return names;
}

void UIControl::sendActions(Event forEvents) {
    checkMainThread();
    auto self = sharedAs<UIControl>();  // an action may drop the last other reference
    // Works on a copy, since an action may add or remove targets. Such changes count from the next
    // send; an entry removed midway still runs in this one if its target lives.
    for (const auto& entry : std::vector(registrations_)) {
        if ((entry.events & forEvents) == Event{}) continue;
        // Locked just before the call, so a target destroyed by an earlier action is skipped and
        // this one stays alive while it runs. An entry matching several of the sent events is
        // performed once.
        if (auto target = entry.target.lock()) entry.action.perform(*target, *this);
    }
}

void UIControl::setValue(const std::any& value, const std::string& forKey) {
    checkMainThread();
    if (forKey == "enabled") {
        // Goes through the virtual setter, so overrides and stateDidChange run as for a direct
        // call.
        setEnabled(attributeValue<bool>(value, forKey));
    } else if (forKey == "selected") {
        setSelected(attributeValue<bool>(value, forKey));
    } else if (forKey == "highlighted") {
        setHighlighted(attributeValue<bool>(value, forKey));
    } else {
        UIView::setValue(value, forKey);
    }
}

}  // namespace UIKit
