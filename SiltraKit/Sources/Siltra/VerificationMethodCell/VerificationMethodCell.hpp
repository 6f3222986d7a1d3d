#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Combine/AnyCancellable.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Configurable.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

namespace SiltraKit {

class VerificationMethodCellViewModel;

// A verification method's row: a rounded box with the method's name above its details, whose border
// thickens in the highlight colour while its model is selected. Only the model's publisher drives the
// border, never the table's own selection.
class SILTRAKIT_API VerificationMethodCell : public UIKit::UITableViewCell,
                                             public Configurable<VerificationMethodCellViewModel> {
public:
    static std::shared_ptr<VerificationMethodCell> create(CellStyle style, std::optional<std::string> reuseIdentifier);
    ~VerificationMethodCell() override;

    std::optional<std::string> titleText() const { return titleLabel_->text(); }
    void setTitleText(const std::optional<std::string>& text);
    std::optional<std::string> descriptionText() const { return descriptionLabel_->text(); }
    void setDescriptionText(const std::optional<std::string>& text);

    // "titleText" and "descriptionText" reach the two texts by key.
    void setValue(const std::any& value, const std::string& forKey) override;

    // Follows this model only, from now on.
    void configure(const std::shared_ptr<VerificationMethodCellViewModel>& with) override;
    // The box is the content view less 6 points above and below.
    void layoutSubviews() override;

protected:
    VerificationMethodCell(CellStyle style, std::optional<std::string> reuseIdentifier);

private:
    void buildInterface();
    void buildConstraints();
    void setHighlightedView(bool highlighted, bool animated);

    std::shared_ptr<Label> titleLabel_ = Label::create();
    std::shared_ptr<Label> descriptionLabel_ = Label::create();
    std::vector<Combine::AnyCancellable> subscriptions_;
    bool built_ = false;
};

}  // namespace SiltraKit

BASE_TYPE_NAME(SiltraKit::VerificationMethodCell, "VerificationMethodCell");
