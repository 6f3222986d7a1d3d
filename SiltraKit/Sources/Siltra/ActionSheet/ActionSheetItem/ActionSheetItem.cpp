/*
 * Builds the recipes for an action sheet's views: each factory captures its arguments in a
 * closure, and no view exists until build() runs that closure. Helper objects that the views need
 * but do not own, such as the button's action box and the list coordinators, go into the item's
 * object list, while the closure keeps only a weak pointer to them. The item, or a copy of it,
 * must therefore be alive when build() runs and for as long as the views are in use. Lists are
 * attached to their coordinator first and filled second.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/ActionSheetItem.hpp"

#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectTableViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/TargetActionBox.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicCollectionView.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicTableView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

namespace {

// The color is captured by reference, so it must outlive every copy of the configuration. It is
// resolved each time a label is configured, whereas the font is fixed when the configuration is
// made.
ActionSheetItemLabelConfiguration labelLook(SiltraColor& color, UIKit::UIFont font) {
    return {[&color, font](Label& label) {
        label.setTextColor(color.color());
        label.setFont(font);
    }};
}

// A self-sizing table with an empty footer, attached to the coordinator and given the rows as one section.
std::shared_ptr<IntrinsicTableView> attachedTable(
    const std::shared_ptr<TableViewCoordinator>& coordinator, const TableCellViewModels& viewModels,
    const std::function<void(IntrinsicTableView&)>& configure = [](IntrinsicTableView&) {}) {
    // The coordinator is dereferenced below without a check, so callers must pass a live one; they
    // get it by locking a weak pointer that the item's object list keeps valid.
    auto table = IntrinsicTableView::create();
    table->setTableFooterView(UIKit::UIView::create(UIKit::CGRect::zero()));
    // Styling happens before the coordinator receives the table, so separators and selection mode
    // are set by the time rows arrive.
    configure(*table);
    coordinator->attach(table);
    coordinator->update(viewModels);
    return table;
}

}  // namespace

ActionSheetItemLabelConfiguration ActionSheetItemLabelConfiguration::title() {
    return labelLook(SiltraAsset::Color::Content::primary(), boldThemedFont(SiltraTextStyle::h4()));
}

ActionSheetItemLabelConfiguration ActionSheetItemLabelConfiguration::body() {
    return labelLook(SiltraAsset::Color::Content::secondary(), themedFont(SiltraTextStyle::body()));
}

ActionSheetItemLabelConfiguration ActionSheetItemLabelConfiguration::detail() {
    return labelLook(SiltraAsset::Color::Content::secondary(), themedFont(SiltraTextStyle::detail()));
}

ActionSheetItem ActionSheetItem::button(std::string title, ButtonConfiguration configuration,
                                        ActionSheetItemProxy<RoundedButton> proxy,
                                        std::optional<std::string> accessibilityIdentifier,
                                        std::function<void()> action) {
    // The box is made once per item, not per build, so all buttons built from this item and its
    // copies share one action.
    auto box = TargetActionBox::create(std::move(action));
    std::weak_ptr<TargetActionBox> target = box;
    return ActionSheetItem(
        [=] {
            auto button = RoundedButton::create();
            button->setTranslatesAutoresizingMaskIntoConstraints(false);
            button->setTitle(title, UIKit::UIControl::State::normal);
            UIKit::NSLayoutConstraint::activate({button->heightAnchor().constraintEqualToConstant(48)});
            button->setLoading(false);
            button->setAccessibilityIdentifier(accessibilityIdentifier);
            // The lock succeeds while the item or a copy of it holds the box; the closure's weak
            // pointer would not keep it alive alone.
            button->addTarget(target.lock(), TargetActionBox::targetAction(), UIKit::UIControl::Event::touchUpInside);
            button->setSiltraConfiguration(configuration);
            // The captured proxy is a copy, but copies share one slot, so the caller's own proxy
            // now reaches this button. A second build replaces it there, and the earlier button is
            // no longer reachable through the proxy.
            proxy.setItem(button);
            return button;
        },
        {box});
}

ActionSheetItem ActionSheetItem::label(std::string text, ActionSheetItemLabelConfiguration configuration,
                                       std::optional<std::string> accessibilityIdentifier) {
    return ActionSheetItem([=] {
        auto label = Label::create();
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        label->setTextAlignment(UIKit::NSTextAlignment::center);
        label->setText(text);
        // Zero means no limit on lines, so long text wraps instead of being cut off.
        label->setNumberOfLines(0);
        label->setAccessibilityIdentifier(accessibilityIdentifier);
        // Applied last, so the configuration can override the alignment and line count set above.
        // Its function must not be empty, since calling an empty std::function throws.
        configuration.configure(*label);
        return label;
    });
}

ActionSheetItem ActionSheetItem::textField(std::string placeholder,
                                           std::optional<ActionSheetItemTextFieldConfiguration> configuration,
                                           std::optional<std::string> accessibilityIdentifier,
                                           std::shared_ptr<UIKit::UITextFieldDelegate> delegate) {
    // The field's proxy holds the delegate weakly, so the item holds nothing of it either.
    std::weak_ptr<UIKit::UITextFieldDelegate> weakDelegate = delegate;
    return ActionSheetItem([=] {
        auto field = TextField::create();
        field->setAccessibilityIdentifier(accessibilityIdentifier);
        field->setPlaceholder(placeholder);
        // The caller must keep the delegate alive. If it is already gone when the view is built,
        // the lock yields null and the field is set up with no delegate.
        field->setDelegate(weakDelegate.lock());
        // Runs after the other setters, so it can replace the placeholder or the delegate; without
        // a configuration the field stays as set above.
        if (configuration) configuration->configure(*field);
        return field;
    });
}

ActionSheetItem ActionSheetItem::formField(std::string placeholder, std::optional<std::string> accessibilityIdentifier,
                                           std::shared_ptr<SimpleFormFieldDelegate> delegate) {
    // Unlike in textField, the delegate is captured as a strong pointer, so the item's closure
    // keeps it alive. The identifier goes on the outer field, the placeholder on the text field
    // inside it.
    return ActionSheetItem([=] {
        auto field = SimpleFormField::create();
        field->setAccessibilityIdentifier(accessibilityIdentifier);
        field->textField()->setPlaceholder(placeholder);
        field->setDelegate(delegate);
        return field;
    });
}

ActionSheetItem ActionSheetItem::optionSelect(std::vector<std::shared_ptr<OptionSelectViewModel>> viewModels) {
    // One coordinator serves every table this item builds; a repeated build attaches the new table
    // to the same coordinator and passes the same cells again.
    std::shared_ptr<TableViewCoordinator> coordinator = OptionSelectTableViewCoordinator::create();
    TableCellViewModels cells(viewModels.begin(), viewModels.end());
    std::weak_ptr<TableViewCoordinator> weak = coordinator;
    return ActionSheetItem(
        [weak, cells] {
            return attachedTable(weak.lock(), cells, [](IntrinsicTableView& table) {
                table.setSeparatorStyle(UIKit::UITableViewCell::SeparatorStyle::singleLine);
                table.setAllowsMultipleSelection(false);
            });
        },
        {coordinator});
}

ActionSheetItem ActionSheetItem::tableView(std::shared_ptr<TableViewCoordinator> coordinator,
                                           TableCellViewModels viewModels) {
    // The object list is the item's owning reference to the coordinator. Code that copies only the
    // closure would not keep it alive, and the lock would then return null.
    std::weak_ptr<TableViewCoordinator> weak = coordinator;
    return ActionSheetItem([weak, viewModels] { return attachedTable(weak.lock(), viewModels); }, {coordinator});
}

ActionSheetItem ActionSheetItem::tableView(std::shared_ptr<TableViewCoordinator> coordinator,
                                           UIKit::UITableViewCell::SeparatorStyle separatorStyle,
                                           TableCellViewModels viewModels) {
    std::weak_ptr<TableViewCoordinator> weak = coordinator;
    return ActionSheetItem(
        [weak, viewModels, separatorStyle] {
            // The style is captured by value in both closures, because the outer one may run long
            // after this factory has returned.
            return attachedTable(weak.lock(), viewModels, [separatorStyle](IntrinsicTableView& table) {
                table.setSeparatorStyle(separatorStyle);
            });
        },
        {coordinator});
}

ActionSheetItem ActionSheetItem::collectionView(std::shared_ptr<CollectionViewCoordinator> coordinator,
                                                std::shared_ptr<UIKit::UICollectionViewFlowLayout> layout,
                                                CollectionCellViewModels viewModels) {
    std::weak_ptr<CollectionViewCoordinator> weak = coordinator;
    return ActionSheetItem(
        [weak, layout, viewModels] {
            // The layout is held strongly by the closure, so it needs no entry in the object list;
            // each build passes this same layout object.
            auto collection = IntrinsicCollectionView::create(UIKit::CGRect::zero(), layout);
            auto owner = weak.lock();
            // Same order as for tables: the coordinator gets its view before the models.
            owner->attach(collection);
            owner->update(viewModels);
            return collection;
        },
        {coordinator});
}

ActionSheetItem ActionSheetItem::stack(UIKit::NSLayoutConstraint::Axis axis,
                                       UIKit::UIStackView::Distribution distribution, UIKit::CGFloat spacing,
                                       std::vector<ActionSheetItem> items) {
    // The inner items are copied into the closure, and their helpers live on through those copies.
    // The stack's own object list stays empty, so objects() does not show them.
    return ActionSheetItem([=] {
        auto stack = UIKit::UIStackView::create();
        stack->setAxis(axis);
        stack->setDistribution(distribution);
        stack->setSpacing(spacing);
        // Each build of the stack builds every inner item anew, in vector order, which becomes the
        // arranged order. An empty vector gives an empty stack.
        for (const auto& item : items) stack->addArrangedSubview(item.build());
        return stack;
    });
}

ActionSheetItem ActionSheetItem::spacer(UIKit::CGFloat height) {
    return ActionSheetItem([height] {
        auto view = UIKit::UIView::create();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setBackgroundColor(UIKit::UIColor::clear());
        // Only the height is pinned; the width is left to the container that the view is placed
        // in.
        UIKit::NSLayoutConstraint::activate({view->heightAnchor().constraintEqualToConstant(height)});
        return view;
    });
}

}  // namespace SiltraKit
