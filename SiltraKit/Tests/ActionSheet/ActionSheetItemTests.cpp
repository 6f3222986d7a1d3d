/*
 * Builds action sheet items and checks the views that come out, together with who keeps the helper
 * objects behind them alive. An item is a recipe: build() makes a view, while objects() lists what
 * the item itself holds for its views, such as an option list's coordinator. The tests cast the
 * built view to its concrete type and read its properties. Proxies and coordinators follow the
 * newest build, so the order of build() calls matters where an item is built twice.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/ActionSheetItem.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicTableView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using namespace SiltraKit;

// Looks at constraints held by the view itself, where UIKit puts a fixed height that involves no
// second view. Callers take at(0), which throws when none was found, so a missing height fails the
// test instead of reading past the end.
std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> heightConstraints(const UIKit::UIView& view) {
    std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> found;
    for (const auto& constraint : view.constraints())
        if (constraint->firstAttribute() == UIKit::NSLayoutAttribute::height) found.push_back(constraint);
    return found;
}

TEST(ActionSheetItem, ButtonBuildsAreRepeatableAndShareOneTarget) {
    ActionSheetItemProxy<RoundedButton> proxy;
    int taps = 0;
    // Watches the item's helper object without keeping it alive, so the last check can tell when
    // its final owner is gone.
    std::weak_ptr<void> box;
    {
        auto item = ActionSheetItem::button("Go", ButtonConfiguration::secondary(), proxy, "go", [&] { ++taps; });
        ASSERT_EQ(item.objects().size(), 1u);
        box = item.objects().front();
        auto first = std::dynamic_pointer_cast<RoundedButton>(item.build());
        auto second = std::dynamic_pointer_cast<RoundedButton>(item.build());
        auto stack = UIKit::UIStackView::create();  // as a sheet stacks its items
        stack->setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
        stack->addArrangedSubview(first);
        stack->addArrangedSubview(second);
        auto window = Testing::showInWindow(stack);
        EXPECT_NE(first, second);
        EXPECT_EQ(proxy.item(), second);
        EXPECT_FALSE(second->isLoading());
        EXPECT_EQ(second->accessibilityIdentifier(), "go");
        EXPECT_EQ(second->title(UIKit::UIControl::State::normal), "Go");
        EXPECT_FALSE(second->translatesAutoresizingMaskIntoConstraints());
        EXPECT_EQ(heightConstraints(*second).at(0)->constant(), 48);
        EXPECT_EQ(second->siltraConfiguration().name, ButtonConfiguration::secondary().name);
        // One target with one action means a tap on this button counts once. Tapping each of the
        // two buttons once must therefore give 2, which also shows that the second build did not
        // cut the first button off.
        EXPECT_EQ(second->allTargets().size(), 1u);
        EXPECT_EQ(second->actions(second->allTargets()[0], UIKit::UIControl::Event::touchUpInside)->size(), 1u);
        UIKit::UserActions::tap(first);
        UIKit::UserActions::tap(second);
        EXPECT_EQ(taps, 2);
        proxy->setLoading(true);  // the setter runs on the newest button
        EXPECT_TRUE(second->isLoading());
        // Still alive here, and gone once the block ends and takes the item, the buttons and the
        // window with it. The proxy lives on outside the block, so the expiry also shows that the
        // proxy does not hold the box.
        EXPECT_FALSE(box.expired());
    }
    EXPECT_TRUE(box.expired());  // the item owned the box
}

TEST(ActionSheetItemDeathTest, EmptyProxyStops) {
    ActionSheetItemProxy<RoundedButton> proxy;
    EXPECT_DEATH(proxy->setLoading(true), "The action sheet item has not been built yet");
}

TEST(ActionSheetItem, LabelsTakeTheirLook) {
    struct Case {
        ActionSheetItemLabelConfiguration configuration;
        SiltraColor& color;
        UIKit::UIFont font;
    };
    std::vector<Case> cases{
        {ActionSheetItemLabelConfiguration::title(), SiltraAsset::Color::Content::primary(),
         boldThemedFont(SiltraTextStyle::h4())},
        {ActionSheetItemLabelConfiguration::body(), SiltraAsset::Color::Content::secondary(),
         themedFont(SiltraTextStyle::body())},
        {ActionSheetItemLabelConfiguration::detail(), SiltraAsset::Color::Content::secondary(),
         themedFont(SiltraTextStyle::detail())},
    };
    for (const auto& c : cases) {
        auto label = std::dynamic_pointer_cast<Label>(ActionSheetItem::label("Hello", c.configuration).build());
        EXPECT_EQ(label->textColor(), c.color.color());
        EXPECT_EQ(label->font(), c.font);
        EXPECT_EQ(label->text(), "Hello");
        EXPECT_EQ(label->numberOfLines(), 0);
        EXPECT_EQ(label->textAlignment(), UIKit::NSTextAlignment::center);
        EXPECT_EQ(label->accessibilityIdentifier(), std::nullopt);
    }
    auto identified = ActionSheetItem::label("x", ActionSheetItemLabelConfiguration::body(), "caption").build();
    EXPECT_EQ(identified->accessibilityIdentifier(), "caption");
}

TEST(ActionSheetItem, TextFieldWithoutConfigurationSetsOnlyItsThreeValues) {
    auto field =
        std::dynamic_pointer_cast<TextField>(ActionSheetItem::textField("Name", std::nullopt, "name", nullptr).build());
    EXPECT_EQ(field->placeholder(), "Name");
    EXPECT_EQ(field->accessibilityIdentifier(), "name");
    // Set by reference from the closure, so it shows that the closure has run by the time build()
    // returns.
    bool configured = false;
    ActionSheetItem::textField("Name", ActionSheetItemTextFieldConfiguration{[&](TextField&) { configured = true; }},
                               std::nullopt, nullptr)
        .build();
    EXPECT_TRUE(configured);
}

TEST(ActionSheetItem, StacksBuildDepthFirstInOrderAndSpacersAreClear) {
    std::vector<std::string> built;
    // The name is captured by value because the builder outlives this call, and it is recorded
    // when the view is built, not when the item is made.
    auto leaf = [&](std::string name) {
        return ActionSheetItem([&built, name] {
            built.push_back(name);
            return UIKit::UIView::create();
        });
    };
    auto inner = ActionSheetItem::stack(UIKit::NSLayoutConstraint::Axis::horizontal,
                                        UIKit::UIStackView::Distribution::fill, 4, {leaf("b"), leaf("c")});
    auto outer = std::dynamic_pointer_cast<UIKit::UIStackView>(
        ActionSheetItem::stack(UIKit::NSLayoutConstraint::Axis::vertical, UIKit::UIStackView::Distribution::fillEqually,
                               8, {leaf("a"), inner, leaf("d")})
            .build());
    // The outer build runs a, then the inner stack with b and c, then d. The inner stack counts as
    // one arranged view, so the outer stack has 3, not 4.
    EXPECT_EQ(built, std::vector<std::string>({"a", "b", "c", "d"}));
    EXPECT_EQ(outer->arrangedSubviews().size(), 3u);
    EXPECT_EQ(outer->spacing(), 8);
    EXPECT_EQ(outer->distribution(), UIKit::UIStackView::Distribution::fillEqually);
    EXPECT_TRUE(
        ActionSheetItem::stack(UIKit::NSLayoutConstraint::Axis::vertical, UIKit::UIStackView::Distribution::fill, 0, {})
            .objects()
            .empty());

    auto spacer = ActionSheetItem::spacer(0).build();
    EXPECT_EQ(spacer->backgroundColor(), UIKit::UIColor::clear());
    // A spacer of 0 still carries its height constraint, with constant 0.
    EXPECT_EQ(heightConstraints(*spacer).at(0)->constant(), 0);
    EXPECT_TRUE(ActionSheetItem([] { return UIKit::UIView::create(); }).objects().empty());
}

TEST(ActionSheetItem, OptionSelectKeepsItsCoordinatorAndAttachesItToTheNewestTable) {
    auto item = ActionSheetItem::optionSelect(
        {OptionSelectViewModel::create("a", {}, true), OptionSelectViewModel::create("b", {}, false)});
    ASSERT_EQ(item.objects().size(), 1u);
    auto first = std::dynamic_pointer_cast<IntrinsicTableView>(item.build());
    auto second = std::dynamic_pointer_cast<IntrinsicTableView>(item.build());
    EXPECT_EQ(second->tableFooterView()->frame(), UIKit::CGRect::zero());
    EXPECT_EQ(second->separatorStyle(), UIKit::UITableViewCell::SeparatorStyle::singleLine);
    EXPECT_FALSE(second->allowsMultipleSelection());
    // Casts to the coordinator's own type first and then up to its data source base, so that the
    // address compared is that of the base subobject.
    EXPECT_EQ(second->dataSource().get(),
              static_cast<UIKit::UITableViewDataSource*>(static_cast<TableViewCoordinator*>(item.objects()[0].get())));
    second->layoutIfNeeded();
    // Row 0 is the option created with true; its selection shows in the table after layout. The
    // two rows of 54 below give a height of 108.
    EXPECT_EQ(second->indexPathsForSelectedRows(), std::vector{Foundation::IndexPath(0, 0)});
    EXPECT_EQ(second->intrinsicContentSize().height, 2 * 54);
}

}  // namespace

namespace {

using namespace SiltraKit;

struct ButtonTitle : SimpleFormFieldDelegate {
    std::shared_ptr<Foundation::NSMutableAttributedString> simpleFormFieldButtonTitle() override { return nullptr; }
    void simpleFormFieldButtonTapped() override {}
};

TEST(ActionSheetItem, FormFieldHoldsItsDelegate) {
    auto delegate = std::make_shared<ButtonTitle>();
    // Taken before the move empties delegate, so the test can still name the object without owning
    // it.
    std::weak_ptr<ButtonTitle> weak = delegate;
    auto item = ActionSheetItem::formField("Code", "code", std::move(delegate));
    auto field = std::dynamic_pointer_cast<SimpleFormField>(item.build());
    EXPECT_EQ(field->accessibilityIdentifier(), "code");
    EXPECT_EQ(field->textField()->placeholder(), "Code");
    EXPECT_EQ(field->delegate(), weak.lock());
    // Unlike a button or an option list, this item lists nothing in objects(), not even the
    // delegate.
    EXPECT_TRUE(item.objects().empty());
}

}  // namespace
