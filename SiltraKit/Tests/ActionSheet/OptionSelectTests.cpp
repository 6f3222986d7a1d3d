/*
 * Puts option rows in a real table inside a shown window and checks what a user would see: check
 * marks, text colours, row heights and the height the table asks for. The fixture builds view
 * models, attaches the coordinator to the table, passes it the rows and lays out the window, so
 * cells exist before a test reads them. Tests then tap rows or send new rows through the same
 * coordinator, and lay out again before looking at cells. The IntrinsicTableView tests reuse that
 * setup to follow the table's height up to its maximum.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectTableViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicTableView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Tests/CellKit/TestCellModels.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using namespace SiltraKit;
using Foundation::IndexPath;
using UIKit::UITableViewCell;

// The option actions capture `this` and write to `picked`, so an OptionList has to stay at the
// address where it was built; a copy's options would still report to the first object.
struct OptionList {
    std::shared_ptr<IntrinsicTableView> table = IntrinsicTableView::create();
    std::shared_ptr<OptionSelectTableViewCoordinator> coordinator = OptionSelectTableViewCoordinator::create();
    std::vector<std::string> picked;
    std::vector<std::shared_ptr<OptionSelectViewModel>> options;
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();

    explicit OptionList(std::vector<bool> selected) {
        // Pinned to the window's top and sides as in a sheet; its height follows its rows.
        window->addSubview(table);
        table->topAnchor().constraintEqualTo(window->topAnchor())->setActive(true);
        table->leadingAnchor().constraintEqualTo(window->leadingAnchor())->setActive(true);
        table->trailingAnchor().constraintEqualTo(window->trailingAnchor())->setActive(true);
        for (std::size_t i = 0; i < selected.size(); ++i) {
            auto title = "option " + std::to_string(i);
            options.push_back(OptionSelectViewModel::create(
                title, [this, title] { picked.push_back(title); }, selected[i]));
        }
        coordinator->attach(table);
        coordinator->update(TableCellViewModels(options.begin(), options.end()));
        // Lays out at once instead of waiting for a later pass, so rows have cells when the
        // constructor returns.
        window->layoutIfNeeded();
    }
    std::shared_ptr<UITableViewCell> cell(std::size_t row) { return table->cellForRow({row, 0}); }
    // The row must have a cell from the last layout, because the result of cell() is dereferenced
    // directly.
    bool checked(std::size_t row) { return cell(row)->accessoryType() == UITableViewCell::AccessoryType::checkmark; }
};

TEST(OptionSelect, PreselectedOptionShowsCheckedWithoutRunningItsAction) {
    OptionList list({false, true});
    EXPECT_FALSE(list.checked(0));
    EXPECT_TRUE(list.checked(1));
    EXPECT_EQ(list.cell(1)->textLabel()->textColor(), SiltraAsset::Color::Content::highlight().color());
    EXPECT_EQ(list.cell(0)->textLabel()->text(), "option 0");
    EXPECT_EQ(list.cell(0)->selectionStyle(), UITableViewCell::SelectionStyle::none);
    EXPECT_TRUE(list.picked.empty());
    // The preselected row is selected in the table itself as well as drawn with a check mark.
    // IndexPath takes the row first, then the section.
    EXPECT_EQ(list.table->indexPathsForSelectedRows(), std::vector{IndexPath(1, 0)});
}

TEST(OptionSelect, TapMovesTheCheckMarkAndRunsTheActionOncePerTap) {
    OptionList list({false, true});
    EXPECT_TRUE(UIKit::UserActions::tapRow(list.table, {0, 0}));
    EXPECT_TRUE(list.checked(0));
    EXPECT_FALSE(list.checked(1));
    EXPECT_EQ(list.cell(1)->textLabel()->textColor(), SiltraAsset::Color::Content::primary().color());
    // A second tap on the row that is already checked runs its action again, hence two equal
    // entries in `picked`, while the check mark stays.
    EXPECT_TRUE(UIKit::UserActions::tapRow(list.table, {0, 0}));
    EXPECT_EQ(list.picked, std::vector<std::string>({"option 0", "option 0"}));
    EXPECT_TRUE(list.options[0]->isSelected());
    // Unmarked when another was picked, so a reload keeps the last pick.
    EXPECT_FALSE(list.options[1]->isSelected());
    // The same view models are handed over again, so the marks after this update come from their
    // isSelected state, not from what the old cells showed.
    list.coordinator->update(TableCellViewModels(list.options.begin(), list.options.end()));
    list.table->layoutIfNeeded();
    EXPECT_TRUE(list.checked(0));
    EXPECT_FALSE(list.checked(1));
}

TEST(OptionSelect, RowsAre54HighAndReusedCellsComeBackClean) {
    // The temporary OptionList lives until the end of the full expression, long enough to read its
    // table: three rows give 162.
    EXPECT_EQ(OptionList({true, false, false}).table->contentSize().height, 3 * 54);
    OptionList list({true});
    auto checkedCell = list.cell(0);
    list.coordinator->update(TableCellViewModels{OptionSelectViewModel::create("other", {}, false)});
    list.table->layoutIfNeeded();
    auto reused = list.cell(0);
    // Comparing the pointers proves that the checked cell itself was reused. Without this, a
    // missing check mark could just mean that a new cell was made.
    EXPECT_EQ(reused, checkedCell);
    EXPECT_EQ(reused->textLabel()->text(), "other");
    EXPECT_EQ(reused->accessoryType(), UITableViewCell::AccessoryType::none);
}

TEST(OptionSelect, EveryRowIs54HighWhateverItsText) {
    // Far too wide for one line at either width, so a row whose height followed its text would
    // exceed 54.
    const std::string longTitle(400, 'w');
    for (UIKit::CGFloat width : {375.0, 320.0}) {
        OptionList list({false, true, false});
        list.coordinator->update(TableCellViewModels{OptionSelectViewModel::create("", {}, false),
                                                     OptionSelectViewModel::create("Short", {}, true),
                                                     OptionSelectViewModel::create(longTitle, {}, false)});
        list.window->setFrame({0, 0, width, 667});
        list.window->layoutIfNeeded();
        // The rows stack without gaps: their tops are at 0, 54 and 108, and each spans the new
        // window width.
        for (std::size_t row = 0; row < 3; ++row)
            EXPECT_EQ(list.table->rectForRow({row, 0}), UIKit::CGRect(0, row * 54.0, width, 54)) << width << row;
        EXPECT_EQ(list.table->intrinsicContentSize().height, 3 * 54);
    }
}

TEST(IntrinsicTableView, HeightFollowsContentUpToTheMaximum) {
    struct Case {
        std::size_t rows;
        double height;
        bool scrolls;
    };
    // Rows are 54 high: 0, 5, 9 (486), 10 (540) rows.
    for (auto c : {Case{0, 0, false}, Case{5, 270, false}, Case{9, 486, false}, Case{10, 500, true}}) {
        OptionList list(std::vector<bool>(c.rows, false));
        // The height is rows times 54 until it reaches 500: nine rows give 486 and do not scroll,
        // ten would need 540, so the height stops at 500 and scrolling turns on.
        auto size = list.table->intrinsicContentSize();
        EXPECT_EQ(size.width, UIKit::UIView::noIntrinsicMetric) << c.rows;
        EXPECT_EQ(size.height, c.height) << c.rows;
        EXPECT_EQ(list.table->isScrollEnabled(), c.scrolls) << c.rows;
    }
}

TEST(IntrinsicTableView, ContentSizeChangesInvalidateAndANewMaximumWaitsForTheNextReading) {
    OptionList list({false, false, false, false, false});
    auto before = list.table->intrinsicContentSizeInvalidations();
    // Sets a content height of 600 directly, without needing rows to produce it.
    list.table->setContentSize({320, 600});
    EXPECT_EQ(list.table->intrinsicContentSizeInvalidations(), before + 1);
    list.table->setMaxHeight(200);
    // A new maximum leaves the count alone. It takes effect when intrinsicContentSize() is next
    // read, where 600 is cut to 200 and scrolling is on afterwards.
    EXPECT_EQ(list.table->intrinsicContentSizeInvalidations(), before + 1);
    EXPECT_EQ(list.table->intrinsicContentSize().height, 200);
    EXPECT_TRUE(list.table->isScrollEnabled());
    EXPECT_FALSE(list.table->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(list.table->backgroundColor(), UIKit::UIColor::clear());
}

}  // namespace
