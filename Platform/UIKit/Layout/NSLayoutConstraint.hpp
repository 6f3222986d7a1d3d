#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

using CoreGraphics::CGFloat;

class UIView;

// Left and right stay apart from leading and trailing: a constraint keeps what it was made with.
enum class NSLayoutAttribute {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY
};
enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

struct UILayoutPriority {
    float rawValue = 1000;

    constexpr UILayoutPriority(float value = 1000) : rawValue(value) {}  // NOLINT: a number is a priority
    static constexpr UILayoutPriority required() { return 1000; }
    static constexpr UILayoutPriority defaultHigh() { return 750; }
    static constexpr UILayoutPriority defaultLow() { return 250; }
    static constexpr UILayoutPriority fittingSizeLevel() { return 50; }
    auto operator<=>(const UILayoutPriority&) const = default;
};

// Options of a visual format: align every view of the format on one attribute.
enum class NSLayoutFormatOptions : unsigned {
    alignAllLeft = 1 << 1,
    alignAllRight = 1 << 2,
    alignAllTop = 1 << 3,
    alignAllBottom = 1 << 4,
    alignAllLeading = 1 << 5,
    alignAllTrailing = 1 << 6,
    alignAllCenterX = 1 << 9,
    alignAllCenterY = 1 << 10,
};
BASE_OPTION_SET(NSLayoutFormatOptions)

// firstItem.firstAttribute (relation) secondItem.secondAttribute × multiplier + constant. An active
// constraint is held by the nearest common ancestor of its items, and the layout of their tree solves it.
class PLATFORM_API NSLayoutConstraint : public Foundation::NSObject {
public:
    enum class Axis { horizontal = 0, vertical = 1 };

    static std::shared_ptr<NSLayoutConstraint> create(const std::shared_ptr<Foundation::NSObject>& item,
                                                      NSLayoutAttribute attribute, NSLayoutRelation relatedBy,
                                                      const std::shared_ptr<Foundation::NSObject>& toItem,
                                                      NSLayoutAttribute toAttribute, CGFloat multiplier,
                                                      CGFloat constant);
    ~NSLayoutConstraint() override;

    std::shared_ptr<Foundation::NSObject> firstItem() const { return firstItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    std::shared_ptr<Foundation::NSObject> secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    CGFloat multiplier() const { return multiplier_; }
    CGFloat constant() const { return constant_; }
    // A constant or multiplier that is not finite stops the process.
    void setConstant(CGFloat constant);
    UILayoutPriority priority() const { return priority_; }
    // An active constraint cannot change between required and optional.
    void setPriority(UILayoutPriority priority);
    const std::optional<std::string>& identifier() const { return identifier_; }
    void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }

    bool isActive() const { return !holder_.expired(); }
    // Activating finds the items' nearest common ancestor, and stops the process when they have none.
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    // The constraints of a visual format such as "H:|-16@750-[label(>=20)]-[button(==label)]|". The
    // views and metrics are named by the dictionaries; a "|" for a view without a superview, an unknown
    // name or a malformed format stops the process.
    static std::vector<std::shared_ptr<NSLayoutConstraint>> constraints(
        const std::string& withVisualFormat, NSLayoutFormatOptions options,
        const std::map<std::string, CGFloat>& metrics, const std::map<std::string, std::shared_ptr<UIView>>& views);

protected:
    NSLayoutConstraint() = default;

private:
    friend class UIView;
    friend class LayoutEngine;

    std::weak_ptr<Foundation::NSObject> firstItem_;
    NSLayoutAttribute firstAttribute_ = NSLayoutAttribute::notAnAttribute;
    NSLayoutRelation relation_ = NSLayoutRelation::equal;
    std::weak_ptr<Foundation::NSObject> secondItem_;
    NSLayoutAttribute secondAttribute_ = NSLayoutAttribute::notAnAttribute;
    CGFloat multiplier_ = 1;
    CGFloat constant_ = 0;
    UILayoutPriority priority_;
    std::optional<std::string> identifier_;
    std::weak_ptr<UIView> holder_;
    std::uint64_t activationOrder_ = 0;  // the layout breaks the latest of contradicting constraints
};

}  // namespace UIKit
