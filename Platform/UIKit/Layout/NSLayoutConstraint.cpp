/*
 * Builds constraints, changes them, and switches them on and off. Activation finds the view that
 * covers both items, adds the constraint to that view's list and remembers the view in holder_,
 * from which isActive() is answered; deactivation undoes both. Changes that affect an active
 * constraint are reported to LayoutEngine, a new constant through a call of its own. Invalid input
 * ends in Base::fatalError, not in an error result.
 */
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {
namespace {

// The nearest view that is `a` or an ancestor of it and also `b` or an ancestor of b.
std::shared_ptr<UIView> commonAncestor(const std::shared_ptr<UIView>& a, const std::shared_ptr<UIView>& b) {
    // Climbing from a makes the first match the nearest one. b must not be null, which setActive
    // checks before it calls; separate trees run the loop to its end.
    for (auto candidate = a; candidate; candidate = candidate->superview())
        if (b->isDescendant(*candidate)) return candidate;
    return nullptr;
}

void requireFinite(CGFloat value, const char* what) {
    if (!std::isfinite(value))
        Base::fatalError(std::string("NSLayoutConstraint ") + what + " is not finite! That's illegal. " + what + ":" +
                         std::to_string(value));
}

std::uint64_t nextActivation() {
    static std::uint64_t order = 0;
    return ++order;
}

}  // namespace

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::create(const std::shared_ptr<Foundation::NSObject>& item,
                                                               NSLayoutAttribute attribute, NSLayoutRelation relatedBy,
                                                               const std::shared_ptr<Foundation::NSObject>& toItem,
                                                               NSLayoutAttribute toAttribute, CGFloat multiplier,
                                                               CGFloat constant) {
    requireFinite(multiplier, "multiplier");
    requireFinite(constant, "constant");
    // The constructor is protected, so std::make_shared could not call it.
    auto constraint = std::shared_ptr<NSLayoutConstraint>(new NSLayoutConstraint());
    constraint->firstItem_ = item;
    constraint->firstAttribute_ = attribute;
    constraint->relation_ = relatedBy;
    constraint->secondItem_ = toItem;
    constraint->secondAttribute_ = toAttribute;
    constraint->multiplier_ = multiplier;
    constraint->constant_ = constant;
    return constraint;
}

NSLayoutConstraint::~NSLayoutConstraint() = default;

void NSLayoutConstraint::setConstant(CGFloat constant) {
    requireFinite(constant, "constant");
    if (constant == constant_) return;
    constant_ = constant;
    if (isActive()) LayoutEngine::noteConstant(*this);
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    if (priority == priority_) return;
    // An active constraint may go from 750 to 250 but not from 1000 to 750; to cross that line,
    // deactivate it first.
    if (isActive() && (priority == UILayoutPriority::required()) != (priority_ == UILayoutPriority::required()))
        Base::fatalError(
            "Mutating a priority from required to not on an installed constraint (or vice-versa) is not supported.");
    priority_ = priority;
    if (isActive()) LayoutEngine::noteChange();
}

void NSLayoutConstraint::setActive(bool active) {
    // holder_ is weak, so a constraint whose holder has been destroyed counts as inactive and can
    // be activated again. It also means that lock() below yields a view when deactivating.
    if (active == isActive()) return;
    LayoutEngine::noteChange();
    // Erasing the list entry may drop the last other owner; this reference keeps the constraint
    // alive until holder_ has been reset.
    auto self = sharedAs<NSLayoutConstraint>();
    if (!active) {
        std::erase(holder_.lock()->constraints_, self);
        holder_.reset();
        return;
    }
    auto first = layoutItemView(firstItem());
    if (!first) Base::fatalError("Unable to activate a constraint whose first item is not a view or a guide in a view");
    // With one item, the holder is that item's own view. For a view and its superview it is the
    // superview.
    auto holder = first;
    if (auto secondItem = this->secondItem()) {
        auto second = layoutItemView(secondItem);
        holder = second ? commonAncestor(first, second) : nullptr;
        if (!holder)
            Base::fatalError(
                "Unable to activate constraint with anchors because they have no common ancestor. Does the "
                "constraint or its anchors reference items in different view hierarchies?");
    }
    holder->constraints_.push_back(self);
    holder_ = holder;
    // Activating again draws a higher number, so the constraint then counts as the latest.
    activationOrder_ = nextActivation();
}

// Goes in list order, so later entries get higher activation numbers; those already active return
// early and keep theirs.
void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(true);
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(false);
}

}  // namespace UIKit
