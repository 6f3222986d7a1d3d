#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

class UITableView;

// One row of a table. Its content view fills it once laid out; the text label is made on first use.
class PLATFORM_API UITableViewCell : public UIView {
public:
    enum class CellStyle { default_, value1, value2, subtitle };
    enum class AccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
    enum class SelectionStyle { none, blue, gray, default_ };
    enum class SeparatorStyle { none, singleLine, singleLineEtched };

    static std::shared_ptr<UITableViewCell> create(CellStyle style, std::optional<std::string> reuseIdentifier);
    ~UITableViewCell() override;

    CellStyle style() const { return style_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    std::shared_ptr<UILabel> textLabel();
    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type) { accessoryType_ = type; }
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated);
    // Called when the table takes the cell from its reuse pool, before handing it out again.
    virtual void prepareForReuse() {}

    // The platform's row height, where nothing else sets one.
    static constexpr CGFloat defaultHeight = 44;
    CGSize systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority withHorizontalFittingPriority,
                                   UILayoutPriority verticalFittingPriority) const override;
    void layoutSubviews() override;
    // The selection's grey while selected, and the table's separator line along the bottom.
    void draw(CGRect rect) override;

protected:
    UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier);
    void didCreate() override;

private:
    friend class UITableView;

    CellStyle style_;
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_ = UIView::create();
    std::shared_ptr<UILabel> textLabel_;
    AccessoryType accessoryType_ = AccessoryType::none;
    SelectionStyle selectionStyle_ = SelectionStyle::default_;
    bool selected_ = false;
};

}  // namespace UIKit
