/*
 * Draws a table holding one cell at two pixels to the point and probes single pixels for the
 * separator, the selection colour and the clear background.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using Testing::hasColor;
using Testing::transparent;
using UIKit::UITableView;
using UIKit::UITableViewCell;

TEST(UITableViewCellDrawing, aCellInATableDrawsAOnePixelSeparatorAndItsSelection) {
    auto table = UITableView::create({0, 0, 100, 44}, UITableView::Style::plain);
    auto cell = UITableViewCell::create(UITableViewCell::CellStyle::default_, "Row");
    cell->setFrame({0, 0, 100, 44});
    table->addSubview(cell);
    auto picture = Testing::drawnPicture(*table, 2);
    const CoreGraphics::CGColor separator{60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29};
    EXPECT_TRUE(hasColor(picture, 100, 87, separator, 0.02));  // the last pixel row, inset by 16 points
    // The row above is clear, so the line is one pixel thick, not one point.
    EXPECT_TRUE(hasColor(picture, 100, 86, transparent));
    // The 16 point inset is 32 pixels, so pixel 20 lies left of the line.
    EXPECT_TRUE(hasColor(picture, 20, 87, transparent));

    cell->setSelected(true, false);
    EXPECT_TRUE(hasColor(Testing::drawnPicture(*table, 2), 100, 40, {209.0 / 255, 209.0 / 255, 214.0 / 255, 1}));
    table->setSeparatorStyle(UITableViewCell::SeparatorStyle::none);
    cell->setSelected(false, false);
    // The separator's pixel again: it is clear only with the style off and the selection gone.
    EXPECT_TRUE(hasColor(Testing::drawnPicture(*table, 2), 100, 87, transparent));
}

}  // namespace
