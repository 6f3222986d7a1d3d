/*
 * Shows an option's title in a table row and mirrors the row's selection. configure takes only the
 * title from the view model, while the check mark and the colours follow setSelected alone, so the
 * two may run in either order. prepareForReuse then clears the text and the check mark before the
 * row serves another option.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectTableViewCell.hpp"

#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

std::shared_ptr<OptionSelectTableViewCell> OptionSelectTableViewCell::create(
    CellStyle style, std::optional<std::string> reuseIdentifier) {
    return finishCreating(new OptionSelectTableViewCell(style, std::move(reuseIdentifier)));
}

OptionSelectTableViewCell::OptionSelectTableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

OptionSelectTableViewCell::~OptionSelectTableViewCell() = default;

void OptionSelectTableViewCell::didCreate() {
    UITableViewCell::didCreate();
    // The check mark and the colour stand for the selection, so the row's own selection background
    // is turned off.
    setSelectionStyle(SelectionStyle::none);
    textLabel()->setFont(boldThemedFont(SiltraTextStyle::body()));
}

// The view model is read through without a check, so it must not be null.
void OptionSelectTableViewCell::configure(const std::shared_ptr<OptionSelectViewModel>& with) {
    textLabel()->setText(with->title());
    setBackgroundColor(UIKit::UIColor::clear());
}

void OptionSelectTableViewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    textLabel()->setText(std::nullopt);
    setAccessoryType(AccessoryType::none);
}

void OptionSelectTableViewCell::setSelected(bool selected, bool animated) {
    UITableViewCell::setSelected(selected, animated);
    setAccessoryType(selected ? AccessoryType::checkmark : AccessoryType::none);
    const auto& color =
        selected ? SiltraAsset::Color::Content::highlight().color() : SiltraAsset::Color::Content::primary().color();
    textLabel()->setTextColor(color);
    // The tint colours the check mark, which thus matches the title.
    setTintColor(color);
}

}  // namespace SiltraKit
