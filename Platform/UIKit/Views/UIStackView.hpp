#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view that lines up its arranged subviews along an axis through constraints it makes and keeps
// itself (remade when the arrangement changes): edges, spacing, the distribution along the axis and
// the alignment across it. Hidden arranged views collapse to nothing along the axis. Every arranged
// view is also a subview, laid out by constraints; removing it from the stack's subviews removes it
// from the arrangement. Baseline alignments align the tops or the bottoms.
class PLATFORM_API UIStackView : public UIView {
public:
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
    enum class Alignment {
        fill,
        leading,
        top = leading,
        firstBaseline,
        center,
        trailing,
        bottom = trailing,
        lastBaseline
    };
    // What customSpacing(after:) answers for a view without its own spacing.
    static constexpr CGFloat spacingUseDefault = 3.4028234663852886e38;

    static std::shared_ptr<UIStackView> create(CGRect frame = CGRect::zero());
    ~UIStackView() override;

    NSLayoutConstraint::Axis axis() const { return axis_; }
    void setAxis(NSLayoutConstraint::Axis axis);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    std::vector<std::shared_ptr<UIView>> arrangedSubviews() const;
    // Appends the view to the arrangement, and adds it as a subview when it is not one.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t at);
    // The view stays a subview.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    void setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after);
    CGFloat customSpacing(const std::shared_ptr<UIView>& after) const;

    // Arranged inside the layout margins (zero unless set) rather than the bounds.
    bool isLayoutMarginsRelativeArrangement() const { return layoutMarginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    void updateConstraints() override;

protected:
    explicit UIStackView(CGRect frame) : UIView(frame) {}
    void didCreate() override;

private:
    bool arranges(const UIView& view) const;
    std::vector<double> arrangementKey() const;
    void arrange();

    NSLayoutConstraint::Axis axis_ = NSLayoutConstraint::Axis::horizontal;
    CGFloat spacing_ = 0;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    std::vector<std::weak_ptr<UIView>> arranged_;
    std::vector<std::pair<std::weak_ptr<UIView>, CGFloat>> customSpacing_;
    bool layoutMarginsRelative_ = false;
    std::vector<std::shared_ptr<NSLayoutConstraint>> arrangement_;  // the constraints it made
    std::vector<std::shared_ptr<UILayoutGuide>> spacers_;
    std::vector<double> arrangedKey_;  // what they were made from
};

}  // namespace UIKit
