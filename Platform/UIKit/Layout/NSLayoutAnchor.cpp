/*
 * Turns two anchors, or a dimension and a number, into an NSLayoutConstraint. Each public method
 * fixes the relation and hands its anchor, multiplier and constant to make(), which reads the item
 * and attribute of both sides and calls NSLayoutConstraint::create. The result is inactive until
 * the caller activates it.
 */
#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

namespace UIKit {

// A null anchor means no second item: the constraint gets a null item with notAnAttribute, so just
// the constant is left on the right-hand side. A width of 44 goes in as (item, width, equal,
// nullptr, notAnAttribute, 1, 44).
template <class Self>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Self>::make(NSLayoutRelation relation, const Self* anchor,
                                                               CGFloat multiplier, CGFloat constant) const {
    return NSLayoutConstraint::create(item_, attribute_, relation, anchor ? anchor->item() : nullptr,
                                      anchor ? anchor->attribute() : NSLayoutAttribute::notAnAttribute, multiplier,
                                      constant);
}

template <class Self>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Self>::constraintEqualTo(const Self& anchor,
                                                                            CGFloat constant) const {
    return make(NSLayoutRelation::equal, &anchor, 1, constant);
}

template <class Self>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Self>::constraintGreaterThanOrEqualTo(const Self& anchor,
                                                                                         CGFloat constant) const {
    return make(NSLayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
}

template <class Self>
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor<Self>::constraintLessThanOrEqualTo(const Self& anchor,
                                                                                      CGFloat constant) const {
    return make(NSLayoutRelation::lessThanOrEqual, &anchor, 1, constant);
}

// An explicit instantiation emits the members defined before it, so these stay below the template
// bodies. A new anchor class needs a line here too, or callers in other source files fail to link.
template class NSLayoutAnchor<NSLayoutXAxisAnchor>;
template class NSLayoutAnchor<NSLayoutYAxisAnchor>;
template class NSLayoutAnchor<NSLayoutDimension>;

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(CGFloat constant) const {
    return make(NSLayoutRelation::equal, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(CGFloat constant) const {
    return make(NSLayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(CGFloat constant) const {
    return make(NSLayoutRelation::lessThanOrEqual, nullptr, 1, constant);
}

// The multiplier scales the other anchor before the constant is added: a multiplier of 0.5 and a
// constant of 10 against a width of 200 ask for 0.5 × 200 + 10 = 110.
std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToMultiplier(const NSLayoutDimension& anchor,
                                                                                   CGFloat multiplier,
                                                                                   CGFloat constant) const {
    return make(NSLayoutRelation::equal, &anchor, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToMultiplier(
    const NSLayoutDimension& anchor, CGFloat multiplier, CGFloat constant) const {
    return make(NSLayoutRelation::greaterThanOrEqual, &anchor, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToMultiplier(
    const NSLayoutDimension& anchor, CGFloat multiplier, CGFloat constant) const {
    return make(NSLayoutRelation::lessThanOrEqual, &anchor, multiplier, constant);
}

}  // namespace UIKit
