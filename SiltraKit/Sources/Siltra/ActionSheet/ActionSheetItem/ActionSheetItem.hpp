/*
 * Declares the item type from which an action sheet is assembled, along with the configurations
 * that style its labels and text fields. An item pairs a closure that makes a view with the
 * objects that must outlive that view; the static factories fill in both, and build() runs the
 * closure. Items are plain values: copies share the same helper objects, and a stack nests other
 * items by holding copies of them. Whoever shows a built view must keep the item, or its objects,
 * for as long as the view is in use.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/ActionSheetItemProxy.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/ButtonConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/Form/SimpleFormField.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"

namespace SiltraKit {

// A declaration is enough here, as the type appears only inside a shared pointer in a parameter;
// the source file includes the full definition.
class OptionSelectViewModel;

// The look of a sheet's label.
struct SILTRAKIT_API ActionSheetItemLabelConfiguration {
    // Called on each newly built label after its text is set, so it has the last word on the look.
    // It must hold a function.
    std::function<void(Label&)> configure;

    static ActionSheetItemLabelConfiguration title();
    static ActionSheetItemLabelConfiguration body();
    static ActionSheetItemLabelConfiguration detail();
};

struct ActionSheetItemTextFieldConfiguration {
    // Runs as the last step of building the field. The factory takes this struct as an optional,
    // and leaving it out skips the step.
    std::function<void(TextField&)> configure;
};

// A recipe for one view of an action sheet, with what must live as long as the views it builds
// (the platform holds targets, data sources and delegates weakly). Every build makes new views.
class SILTRAKIT_API ActionSheetItem {
public:
    using Build = std::function<std::shared_ptr<UIKit::UIView>()>;

    // The list takes shared_ptr<void> so that unrelated types fit in it; each pointer still
    // destroys its object with the original deleter. Items whose views need no helper leave it
    // empty.
    explicit ActionSheetItem(Build build, std::vector<std::shared_ptr<void>> objects = {})
        : objects_(std::move(objects)), build_(std::move(build)) {}

    // For a host that drops the item but keeps its view: holding a copy of this list keeps the
    // helpers alive.
    const std::vector<std::shared_ptr<void>>& objects() const { return objects_; }
    std::shared_ptr<UIKit::UIView> build() const { return build_(); }

    static ActionSheetItem button(std::string title, ButtonConfiguration configuration,
                                  ActionSheetItemProxy<RoundedButton> proxy,
                                  std::optional<std::string> accessibilityIdentifier, std::function<void()> action);
    static ActionSheetItem label(std::string text, ActionSheetItemLabelConfiguration configuration,
                                 std::optional<std::string> accessibilityIdentifier = std::nullopt);
    // The delegate is held weakly here, so the caller owns it; formField below holds its delegate
    // strongly.
    static ActionSheetItem textField(std::string placeholder,
                                     std::optional<ActionSheetItemTextFieldConfiguration> configuration,
                                     std::optional<std::string> accessibilityIdentifier,
                                     std::shared_ptr<UIKit::UITextFieldDelegate> delegate);
    static ActionSheetItem formField(std::string placeholder, std::optional<std::string> accessibilityIdentifier,
                                     std::shared_ptr<SimpleFormFieldDelegate> delegate);
    static ActionSheetItem optionSelect(std::vector<std::shared_ptr<OptionSelectViewModel>> viewModels);
    // This overload leaves the table's separator style untouched; the next one sets it before the
    // rows are loaded.
    static ActionSheetItem tableView(std::shared_ptr<TableViewCoordinator> coordinator, TableCellViewModels viewModels);
    static ActionSheetItem tableView(std::shared_ptr<TableViewCoordinator> coordinator,
                                     UIKit::UITableViewCell::SeparatorStyle separatorStyle,
                                     TableCellViewModels viewModels);
    static ActionSheetItem collectionView(std::shared_ptr<CollectionViewCoordinator> coordinator,
                                          std::shared_ptr<UIKit::UICollectionViewFlowLayout> layout,
                                          CollectionCellViewModels viewModels);
    // The inner items live as long as this one, in its build.
    static ActionSheetItem stack(UIKit::NSLayoutConstraint::Axis axis, UIKit::UIStackView::Distribution distribution,
                                 UIKit::CGFloat spacing, std::vector<ActionSheetItem> items);
    static ActionSheetItem spacer(UIKit::CGFloat height);

private:
    std::vector<std::shared_ptr<void>> objects_;
    Build build_;
};

}  // namespace SiltraKit
