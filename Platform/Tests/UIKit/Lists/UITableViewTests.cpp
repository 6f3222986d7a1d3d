/*
 * Runs a table view through layout, reloading, reuse, selection, self-sizing rows and scrolling.
 * The usual path is to install a data source, run a layout pass, then compare row rectangles,
 * offsets and recorded calls. Cells get their heights from the delegate, a set fitting size or
 * their constraints, so the expected positions can be summed by hand. Index paths are written row
 * first, section second.
 */
#include "Platform/UIKit/Lists/UITableView.hpp"

#include <gtest/gtest.h>

#include "Platform/OS/OSLogCapture.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "testing/BlockCell.hpp"

namespace {

using UIKit::IndexPath;
using UIKit::UITableView;
using UIKit::UITableViewCell;

class Cell : public UITableViewCell {
public:
    static std::shared_ptr<Cell> create(CellStyle style, std::optional<std::string> identifier) {
        return finishCreating(new Cell(style, std::move(identifier)));
    }
    void prepareForReuse() override { ++reuses; }
    // A count of 1 after a reload shows that the cell was taken back once and not replaced.
    int reuses = 0;

protected:
    using UITableViewCell::UITableViewCell;
};

// Two sections of rows; every row of section 1 is 30 high; records what the table tells it.
struct Rows : Foundation::NSObject, UIKit::UITableViewDataSource, UIKit::UITableViewDelegate {
    std::vector<std::size_t> counts{2, 1};
    std::vector<std::string> events;
    std::size_t numberOfSections(UITableView&) override { return counts.size(); }
    std::size_t numberOfRowsInSection(UITableView&, std::size_t section) override { return counts[section]; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& at) override {
        return table.dequeueReusableCell("cell", at);
    }
    // Section 0 leaves its heights to the cells; section 1 has a fixed 30.
    std::optional<UIKit::CGFloat> heightForRowAt(UITableView&, const IndexPath& at) override {
        if (at.section == 1) return 30;
        return UITableView::automaticDimension;
    }
    void willDisplay(UITableView&, UITableViewCell&, const IndexPath& at) override { record("display", at); }
    void didSelectRowAt(UITableView&, const IndexPath& at) override { record("select", at); }
    void didDeselectRowAt(UITableView&, const IndexPath& at) override { record("deselect", at); }
    // Writes section before row, the reverse of the index path's braces: IndexPath{1, 0} is
    // recorded as 0.1.
    void record(const std::string& what, const IndexPath& at) {
        events.push_back(what + " " + std::to_string(at.section) + "." + std::to_string(at.row));
    }
};

struct Fixture {
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 320, 480}, UITableView::Style::plain);
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<UIKit::UIWindow> window = UIKit::UIWindow::create({0, 0, 320, 480});
    Fixture() {
        // Registration comes before the first pass, because cellForRowAt dequeues by this
        // identifier and an unknown one stops the process.
        table->register_(UITableView::cellClass<Cell>(), "cell");
        table->setDataSource(rows);
        table->setDelegate(rows);
        window->addSubview(table);
        window->setHidden(false);
        // This pass displays the three rows, so events already holds three entries when a test
        // begins.
        table->layoutIfNeeded();
    }
};

TEST(UITableView, LaysOutEveryRowWithItsHeight) {
    Fixture f;
    EXPECT_EQ(f.rows->events, std::vector<std::string>({"display 0.0", "display 0.1", "display 1.0"}));
    auto fitted = f.table->cellForRow({1, 0});
    // Only this cell's own fit changes, to 60. Row 0 keeps its 44, so row 1 runs from 44 to 104,
    // where section 1 begins.
    fitted->setFittingSize(UIKit::CGSize{0, 60});
    f.table->setNeedsLayout();
    f.table->layoutIfNeeded();
    EXPECT_EQ(f.table->contentSize().height, 44 + 60 + 30);
    EXPECT_EQ(fitted->contentView()->frame(), UIKit::CGRect(0, 0, 320, 60));
    EXPECT_EQ(f.table->rectForRow({0, 1}), UIKit::CGRect(0, 104, 320, 30));
}

TEST(UITableView, ReloadReusesCellsAndClearsTheSelection) {
    Fixture f;
    auto first = std::dynamic_pointer_cast<Cell>(f.table->cellForRow({0, 0}));
    f.table->selectRow(IndexPath{0, 0}, false, UITableView::ScrollPosition::none);
    EXPECT_TRUE(first->isSelected());
    // The cell kept in first is the same object after the reload, with its selection dropped along
    // with the table's.
    f.table->reloadData();
    f.table->layoutIfNeeded();
    EXPECT_EQ(f.table->reloadCount(), 1);
    EXPECT_TRUE(f.table->indexPathsForSelectedRows().empty());
    EXPECT_EQ(first->reuses, 1);
    EXPECT_FALSE(first->isSelected());
}

TEST(UITableView, TapsSelectAsThePlatformDoes) {
    Fixture f;
    f.rows->events.clear();
    f.table->selectRow(IndexPath{0, 0}, false, UITableView::ScrollPosition::none);  // no delegate call
    EXPECT_TRUE(UIKit::UserActions::tapRow(f.table, {1, 0}));
    // A tap on the row already selected reports another select, with no deselect in between.
    EXPECT_TRUE(UIKit::UserActions::tapRow(f.table, {1, 0}));
    EXPECT_EQ(f.rows->events, std::vector<std::string>({"deselect 0.0", "select 0.1", "select 0.1"}));
    EXPECT_EQ(f.table->indexPathsForSelectedRows(), std::vector{IndexPath(1, 0)});

    // With multiple selection a tap toggles its own row, so no deselect call comes for row 1,
    // selected above.
    f.table->setAllowsMultipleSelection(true);
    f.rows->events.clear();
    UIKit::UserActions::tapRow(f.table, {0, 0});
    UIKit::UserActions::tapRow(f.table, {0, 0});
    EXPECT_EQ(f.rows->events, std::vector<std::string>({"select 0.0", "deselect 0.0"}));

    f.table->setHidden(true);
    EXPECT_FALSE(UIKit::UserActions::tapRow(f.table, {0, 0}));
}

// A label of as many lines as its text needs, 8 below the top of the content view and above its bottom, 16
// from its sides.
class TextCell : public UITableViewCell {
public:
    static constexpr UIKit::CGFloat vertical = 8, horizontal = 16;
    // The constraints are made once here; a reused cell only gets new text, and the same
    // constraints then give a new height.
    static std::shared_ptr<TextCell> create(CellStyle style, std::optional<std::string> identifier) {
        auto cell = finishCreating(new TextCell(style, std::move(identifier)));
        auto content = cell->contentView();
        auto& label = cell->label;
        // Zero lifts the limit on lines, so the text can wrap to the height it needs.
        label->setNumberOfLines(0);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
        // The bottom and trailing constraints start from the content view, so their constants stay
        // positive. The chain from top to bottom gives the content view its height: 8, the label,
        // 8.
        UIKit::NSLayoutConstraint::activate(
            {label->topAnchor().constraintEqualTo(content->topAnchor(), vertical),
             content->bottomAnchor().constraintEqualTo(label->bottomAnchor(), vertical),
             label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), horizontal),
             content->trailingAnchor().constraintEqualTo(label->trailingAnchor(), horizontal)});
        return cell;
    }
    std::shared_ptr<UIKit::UILabel> label = UIKit::UILabel::create();

protected:
    using UITableViewCell::UITableViewCell;
};

struct Texts : Foundation::NSObject, UIKit::UITableViewDataSource {
    std::vector<std::string> texts;
    std::size_t numberOfRowsInSection(UITableView&, std::size_t) override { return texts.size(); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& at) override {
        // The cast relies on the identifier being registered for TextCell; for another class it
        // would give null.
        auto cell = std::dynamic_pointer_cast<TextCell>(table.dequeueReusableCell("text", at));
        cell->label->setText(texts[at.row]);
        return cell;
    }
};

TEST(UITableView, AutomaticRowsTakeTheHeightTheirCellsConstraintsGiveAtTheTablesWidth) {
    const std::string longText =
        "A row whose text runs over several lines at the width of a phone held upright, and more at a narrow one.";
    for (UIKit::CGFloat width : {375.0, 320.0}) {
        auto window = UIKit::UIWindow::create({0, 0, width, width == 375 ? 667.0 : 568.0});
        auto table = UITableView::create(window->bounds(), UITableView::Style::plain);
        auto texts = std::make_shared<Texts>();
        texts->texts = {"One line", longText, ""};
        table->register_(UITableView::cellClass<TextCell>(), "text");
        table->setDataSource(texts);
        window->addSubview(table);
        window->layoutIfNeeded();
        UIKit::CGFloat y = 0;
        for (std::size_t row = 0; row < texts->texts.size(); ++row) {
            auto cell = std::dynamic_pointer_cast<TextCell>(table->cellForRow({row, 0}));
            // Measures the label apart from the table's layout: the width less 16 on both sides,
            // with a height too large to limit the text.
            auto text = cell->label->sizeThatFits({width - 2 * TextCell::horizontal, 10000}).height;
            auto rect = table->rectForRow({row, 0});
            auto label = cell->label->frame();
            EXPECT_EQ(rect.origin, (UIKit::CGPoint{0, y})) << width << " " << row;
            EXPECT_EQ(rect.width(), width);
            EXPECT_NEAR(rect.height(), text + 2 * TextCell::vertical, 1e-9) << width << " " << row;
            EXPECT_EQ(label.origin, (UIKit::CGPoint{TextCell::horizontal, TextCell::vertical})) << width << " " << row;
            EXPECT_EQ(label.width(), width - 2 * TextCell::horizontal);
            EXPECT_NEAR(label.height(), text, 1e-9) << width << " " << row;
            // Sums the rows so far, so each row must begin where the one before ended, and the
            // total is the content height.
            y += rect.height();
        }
        auto oneLine = table->rectForRow({0, 0}).height();
        // A one-line row is a line plus 16, so the bound is two lines plus 16: the long text must
        // take more than two lines.
        EXPECT_GT(table->rectForRow({1, 0}).height(), 2 * oneLine - 2 * TextCell::vertical) << width;
        // Empty text has no height, which leaves the two margins, 16.
        EXPECT_EQ(table->rectForRow({2, 0}).height(), 2 * TextCell::vertical) << width;
        EXPECT_EQ(table->contentSize(), (UIKit::CGSize{width, y}));
    }
}

TEST(UITableView, ReusedCellsTakeTheirNewHeightsWithoutAConflict) {
    // Stands before the table so it catches what is logged from the first pass on. A constraint
    // conflict would leave an entry, and the test wants none.
    OS::OSLogCapture capture;
    auto table = UITableView::create({0, 0, 320, 568}, UITableView::Style::plain);
    auto blocks = Testing::BlockCell::Rows::serve(*table, {40, 48, 56});
    table->layoutIfNeeded();
    // The same three heights in another order: each row changes its height while the total stays
    // 144.
    blocks->heights = {56, 40, 48};
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), UIKit::CGRect(0, 0, 320, 56));
    EXPECT_EQ(table->rectForRow({1, 0}), UIKit::CGRect(0, 56, 320, 40));
    EXPECT_EQ(table->rectForRow({2, 0}), UIKit::CGRect(0, 96, 320, 48));
    EXPECT_EQ(table->contentSize().height, 144);
    EXPECT_TRUE(capture.entries().empty());
}

// A table 200 high of rows 44 high, laid out, scrolled to the offset.
std::shared_ptr<UITableView> scrolledTable(std::size_t rows, UIKit::UIEdgeInsets inset, UIKit::CGFloat offset,
                                           std::shared_ptr<Testing::BlockCell::Rows>& blocks) {
    auto table = UITableView::create({0, 0, 320, 200}, UITableView::Style::plain);
    // The caller gets the rows through blocks, which keeps them alive and lets a test change their
    // heights.
    blocks = Testing::BlockCell::Rows::serve(*table, std::vector<UIKit::CGFloat>(rows, 44));
    table->setContentInset(inset);
    table->layoutIfNeeded();
    table->setContentOffset({0, offset});
    return table;
}

TEST(UITableView, ScrollsToARowAtThePositionAskedKeptToTheContent) {
    using enum UITableView::ScrollPosition;
    // Row 5 runs from 220 to 264 in a table 200 high. Top puts its start at the offset, 220;
    // middle gives 242 - 100 = 142; bottom gives 264 - 200 = 64. Row 9 would ask for 396 at the
    // top and is held at 240.
    struct Case {
        std::size_t rows;
        UIKit::UIEdgeInsets inset;
        UIKit::CGFloat from;
        std::size_t row;
        UITableView::ScrollPosition position;
        UIKit::CGFloat to;
    };
    // Ten rows make 440 of content: offsets run from 0 to 240.
    for (const auto& c : std::vector<Case>{
             {10, {}, 0, 5, top, 220},
             {10, {}, 0, 5, middle, 142},
             {10, {}, 0, 5, bottom, 64},
             {10, {}, 0, 5, none, 64},     // below: the least that shows it
             {10, {}, 240, 1, none, 44},   // above
             {10, {}, 100, 4, none, 100},  // shown already: it stays
             {10, {}, 100, 0, top, 0},
             {10, {}, 100, 0, bottom, 0},
             {10, {}, 0, 9, top, 240},
             {10, {}, 0, 9, middle, 240},
             {10, {}, 0, 9, bottom, 240},
             {10, {50, 0, 20, 0}, 0, 0, top, -50},
             {10, {50, 0, 20, 0}, 0, 9, bottom, 260},
             {10, {50, 0, 20, 0}, 0, 5, top, 170},
             {10, {50, 0, 20, 0}, 0, 5, middle, 127},
             {3, {}, 0, 2, bottom, 0},  // 132 of content in 200: the top stays shown
             {3, {}, 0, 2, top, 0},
             {3, {10, 0, 0, 0}, 0, 2, top, -10},
         }) {
        std::shared_ptr<Testing::BlockCell::Rows> blocks;
        auto table = scrolledTable(c.rows, c.inset, c.from, blocks);
        table->scrollToRow({c.row, 0}, c.position, false);
        EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, c.to}))
            << c.rows << " rows, inset " << c.inset.top << ", from " << c.from << ", row " << c.row << " at "
            << static_cast<int>(c.position);
    }
}

TEST(UITableView, SelectionInCodeScrollsUnlessThePositionIsNoneAndUnknownRowsStay) {
    std::shared_ptr<Testing::BlockCell::Rows> blocks;
    auto table = scrolledTable(10, {}, 0, blocks);
    // Row 4 ends at 220, below the 200 shown, yet none leaves the offset alone here, while
    // scrollToRow with none scrolls just enough to show the row.
    table->selectRow(IndexPath{4, 0}, false, UITableView::ScrollPosition::none);
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 0}));
    table->selectRow(IndexPath{4, 0}, true, UITableView::ScrollPosition::top);
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 4 * 44}));
    // Ten rows end at row 9, so row 10 is unknown and the call changes nothing.
    table->scrollToRow({10, 0}, UITableView::ScrollPosition::top, false);
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 4 * 44}));

    // Right after a reload, before a pass, the table places the new rows to scroll to one.
    blocks->heights.assign(20, 44);
    table->reloadData();
    // The target, 660, lies past the old limit of 240, so it can be reached only with the twenty
    // new rows placed. Their limit is 880 - 200 = 680.
    table->scrollToRow({15, 0}, UITableView::ScrollPosition::top, false);
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 15 * 44}));
}

TEST(UITableViewDeathTest, UnregisteredIdentifierStops) {
    Fixture f;
    // The fixture registers one identifier, cell, and the message must name the other one asked
    // for.
    EXPECT_DEATH(f.table->dequeueReusableCell("other", {0, 0}),
                 "unable to dequeue a view of kind: UITableViewCell "
                 "with identifier other");
}

}  // namespace
