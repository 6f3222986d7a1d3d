/*
 * Represents an edge, a centre line or a size of an item as a small value, and combines such
 * values into constraints. The derived class is passed to NSLayoutAnchor as its template argument,
 * so the comparison methods accept that class alone and mixing axes fails to compile.
 * NSLayoutAnchorSource is a base for item classes that builds their anchors on request from a
 * shared pointer to the item.
 */
#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace UIKit {

// One attribute of one item, from which constraints are made (inactive); an anchor pairs only with
// anchors of its own axis.
template <class Self>
class PLATFORM_API NSLayoutAnchor {
public:
    NSLayoutAnchor(std::shared_ptr<Foundation::NSObject> item, NSLayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    const std::shared_ptr<Foundation::NSObject>& item() const { return item_; }
    NSLayoutAttribute attribute() const { return attribute_; }

    // The constant is added to the other anchor's side: a top anchor tied to a bottom anchor at
    // 100 with a constant of 8 lands at 108.
    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const Self& anchor, CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const Self& anchor, CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const Self& anchor, CGFloat constant = 0) const;

protected:
    // Protected because it also takes a null anchor and a free multiplier, which NSLayoutDimension
    // alone offers publicly. Edge and centre anchors reach it with a real anchor and a multiplier
    // of 1.
    std::shared_ptr<NSLayoutConstraint> make(NSLayoutRelation relation, const Self* anchor, CGFloat multiplier,
                                             CGFloat constant) const;

private:
    // A strong reference, whereas the constraint made from the anchor holds its items weakly.
    // Storing an anchor therefore keeps its item alive, and an item that stores its own anchor
    // forms a cycle.
    std::shared_ptr<Foundation::NSObject> item_;
    NSLayoutAttribute attribute_;
};

class PLATFORM_API NSLayoutXAxisAnchor : public NSLayoutAnchor<NSLayoutXAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

class PLATFORM_API NSLayoutYAxisAnchor : public NSLayoutAnchor<NSLayoutYAxisAnchor> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;
};

// Width and height share this class, so one can be tied to the other: a width equal to a height
// anchor with a multiplier of 1.5 is 150 when the height is 100.
class PLATFORM_API NSLayoutDimension : public NSLayoutAnchor<NSLayoutDimension> {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(CGFloat constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const;
    // anchor × multiplier + constant.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToMultiplier(const NSLayoutDimension& anchor, CGFloat multiplier,
                                                                    CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToMultiplier(const NSLayoutDimension& anchor,
                                                                                 CGFloat multiplier,
                                                                                 CGFloat constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToMultiplier(const NSLayoutDimension& anchor,
                                                                              CGFloat multiplier,
                                                                              CGFloat constant = 0) const;
};

// Keeps includers from instantiating the classes themselves; the bodies of the constraint methods
// are compiled in NSLayoutAnchor.cpp.
extern template class NSLayoutAnchor<NSLayoutXAxisAnchor>;
extern template class NSLayoutAnchor<NSLayoutYAxisAnchor>;
extern template class NSLayoutAnchor<NSLayoutDimension>;

// The anchors of an item that lays out (a view or a layout guide); `Item` is the item's own class.
template <class Item>
class NSLayoutAnchorSource {
public:
    // Nothing is cached: two calls give separate anchors that describe the same item and
    // attribute.
    NSLayoutXAxisAnchor leftAnchor() { return anchor<NSLayoutXAxisAnchor>(NSLayoutAttribute::left); }
    NSLayoutXAxisAnchor rightAnchor() { return anchor<NSLayoutXAxisAnchor>(NSLayoutAttribute::right); }
    NSLayoutXAxisAnchor leadingAnchor() { return anchor<NSLayoutXAxisAnchor>(NSLayoutAttribute::leading); }
    NSLayoutXAxisAnchor trailingAnchor() { return anchor<NSLayoutXAxisAnchor>(NSLayoutAttribute::trailing); }
    NSLayoutXAxisAnchor centerXAnchor() { return anchor<NSLayoutXAxisAnchor>(NSLayoutAttribute::centerX); }
    NSLayoutYAxisAnchor topAnchor() { return anchor<NSLayoutYAxisAnchor>(NSLayoutAttribute::top); }
    NSLayoutYAxisAnchor bottomAnchor() { return anchor<NSLayoutYAxisAnchor>(NSLayoutAttribute::bottom); }
    NSLayoutYAxisAnchor centerYAnchor() { return anchor<NSLayoutYAxisAnchor>(NSLayoutAttribute::centerY); }
    NSLayoutDimension widthAnchor() { return anchor<NSLayoutDimension>(NSLayoutAttribute::width); }
    NSLayoutDimension heightAnchor() { return anchor<NSLayoutDimension>(NSLayoutAttribute::height); }

private:
    // The downcast is valid only if Item derives from NSLayoutAnchorSource<Item>. It is also what
    // makes sharedAs reachable, since this class has no such member.
    template <class Anchor>
    Anchor anchor(NSLayoutAttribute attribute) {
        return Anchor(static_cast<Item*>(this)->template sharedAs<Item>(), attribute);
    }
};

}  // namespace UIKit
