#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view that lines up its arranged subviews along an axis; the arrangement is kept as state and
// nothing is laid out. Every arranged view is also a subview; removing it from the stack's subviews
// removes it from the arrangement.
class PLATFORM_API UIStackView : public UIView {
public:
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
    enum class Alignment { fill, leading, firstBaseline, center, trailing, lastBaseline };
    // What customSpacing(after:) answers for a view without its own spacing.
    static constexpr CGFloat spacingUseDefault = 3.4028234663852886e38;

    static std::shared_ptr<UIStackView> create(CGRect frame = CGRect::zero());
    ~UIStackView() override;

    NSLayoutConstraint::Axis axis() const { return axis_; }
    void setAxis(NSLayoutConstraint::Axis axis) { setOnMainThread(axis_, axis); }
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing) { setOnMainThread(spacing_, spacing); }
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution) { setOnMainThread(distribution_, distribution); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { setOnMainThread(alignment_, alignment); }

    std::vector<std::shared_ptr<UIView>> arrangedSubviews() const;
    // Appends the view to the arrangement, and adds it as a subview when it is not one.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t at);
    // The view stays a subview.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    void setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after);
    CGFloat customSpacing(const std::shared_ptr<UIView>& after) const;

    UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(UIEdgeInsets margins) { setOnMainThread(layoutMargins_, margins); }
    bool isLayoutMarginsRelativeArrangement() const { return layoutMarginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative) { setOnMainThread(layoutMarginsRelative_, relative); }

protected:
    explicit UIStackView(CGRect frame) : UIView(frame) {}

private:
    bool arranges(const UIView& view) const;

    NSLayoutConstraint::Axis axis_ = NSLayoutConstraint::Axis::horizontal;
    CGFloat spacing_ = 0;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    std::vector<std::weak_ptr<UIView>> arranged_;
    std::vector<std::pair<std::weak_ptr<UIView>, CGFloat>> customSpacing_;
    UIEdgeInsets layoutMargins_;
    bool layoutMarginsRelative_ = false;
};

}  // namespace UIKit
