/*
 * Gives the option rows a fixed height and carries a selection stored in a view model over to the
 * table when its row is about to appear.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectTableViewCoordinator.hpp"

#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"

namespace SiltraKit {

std::shared_ptr<OptionSelectTableViewCoordinator> OptionSelectTableViewCoordinator::create() {
    return std::shared_ptr<OptionSelectTableViewCoordinator>(new OptionSelectTableViewCoordinator());
}

OptionSelectTableViewCoordinator::~OptionSelectTableViewCoordinator() = default;

std::optional<UIKit::CGFloat> OptionSelectTableViewCoordinator::heightForRowAt(UIKit::UITableView&,
                                                                               const Foundation::IndexPath&) {
    return 54;
}

void OptionSelectTableViewCoordinator::willDisplay(UIKit::UITableView& tableView, UIKit::UITableViewCell&,
                                                   const Foundation::IndexPath& forRowAt) {
    // The cast gives null for a row with another kind of view model, and such a row is left as it
    // is.
    auto option = std::dynamic_pointer_cast<OptionSelectViewModel>(viewModel(forRowAt));
    if (option && option->isSelected()) {
        // Selecting through the table, not on the cell, keeps the table's own selection in step.
        tableView.selectRow(forRowAt, false, UIKit::UITableView::ScrollPosition::none);
    }
}

}  // namespace SiltraKit
