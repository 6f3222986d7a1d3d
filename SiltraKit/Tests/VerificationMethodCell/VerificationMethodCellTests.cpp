/*
 * Checks how a table cell draws a verification method and follows the selection state of its view
 * model. The cell subscribes to the model when it is configured, and the tests then change the
 * model and read the result from the border of the content view. Configuring again must move the
 * cell to the new model without leaving the old subscription or a second set of labels behind.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCellViewModel.hpp"

namespace {

using SiltraKit::VerificationMethod;
using SiltraKit::VerificationMethodCell;
using SiltraKit::VerificationMethodCellViewModel;
using UIKit::UITableViewCell;
namespace Content = SiltraKit::SiltraAsset::Color::Content;

// The info text is derived from the identifier, so the description shown by a cell tells which
// model it came from.
std::shared_ptr<VerificationMethodCellViewModel> model(const std::string& id = "email") {
    return VerificationMethodCellViewModel::create(VerificationMethod(id, id + "-info"));
}

std::shared_ptr<VerificationMethodCell> cell() {
    return VerificationMethodCell::create(UITableViewCell::CellStyle::default_, "VerificationMethodCell");
}

// Accepts just two looks: width 2 in the highlight colour, or width 1 in the tertiary one. A mixed
// box, say width 2 in the tertiary colour, returns false and also fails the test. EXPECT is used
// because ASSERT cannot return from a function with a result.
bool isHighlighted(const VerificationMethodCell& cell) {
    const auto& box = *cell.contentView()->layer();
    if (box.borderWidth == 2 && box.borderColor == Content::highlight().color().cgColor()) return true;
    EXPECT_EQ(box.borderWidth, 1);
    EXPECT_EQ(box.borderColor, Content::tertiary().color().cgColor());
    return false;
}

TEST(VerificationMethodCell, anUnconfiguredCellShowsNothing) {
    auto fresh = cell();
    // The labels are added by configuring, not by creating the cell.
    EXPECT_TRUE(fresh->contentView()->subviews().empty());
    EXPECT_EQ(fresh->subviews().size(), 1u);  // the content view only
    EXPECT_EQ(fresh->titleText(), std::nullopt);
}

TEST(VerificationMethodCell, configuringDrawsTheModelWithItsSelectionAtOnce) {
    auto chosen = model();
    // Selected before the cell exists, so the highlight has to come from the value delivered on
    // subscribing, not from a later change.
    chosen->selected();
    auto row = cell();
    row->configure(chosen);
    EXPECT_EQ(row->titleText(), chosen->title());
    EXPECT_EQ(row->descriptionText(), "email-info");
    EXPECT_TRUE(isHighlighted(*row));
    EXPECT_EQ(row->contentView()->layer()->cornerRadius, 8);
    EXPECT_TRUE(row->contentView()->layer()->masksToBounds);
    EXPECT_EQ(row->selectionStyle(), UITableViewCell::SelectionStyle::none);

    auto other = cell();
    other->configure(model());
    EXPECT_FALSE(isHighlighted(*other));
}

TEST(VerificationMethodCell, followsEachSelectionCallOfItsModel) {
    auto shown = model();
    auto row = cell();
    row->configure(shown);
    shown->selected();
    EXPECT_TRUE(isHighlighted(*row));
    // A repeated call must not toggle the border back.
    shown->selected();
    EXPECT_TRUE(isHighlighted(*row));
    shown->deselected();
    EXPECT_FALSE(isHighlighted(*row));
    shown->deselected();
    EXPECT_FALSE(isHighlighted(*row));
}

TEST(VerificationMethodCell, followsOnlyItsLastModel) {
    auto first = model("email");
    auto second = model("mobile_sms");
    auto row = cell();
    row->configure(first);
    row->configure(second);
    first->selected();
    EXPECT_FALSE(isHighlighted(*row));
    second->selected();
    // A late change on the replaced model must not clear the highlight that the second one set.
    first->deselected();
    EXPECT_TRUE(isHighlighted(*row));
    EXPECT_EQ(row->descriptionText(), "mobile_sms-info");
    // Configured twice, the labels and constraints are there once.
    EXPECT_EQ(row->subviews().size(), 3u);
}

TEST(VerificationMethodCell, theTablesOwnSelectionChangesNothing) {
    auto row = cell();
    row->configure(model());
    // The highlight comes from the model alone, so the selection made by the table view leaves the
    // border as it was.
    row->setSelected(true, false);
    EXPECT_FALSE(isHighlighted(*row));
}

TEST(VerificationMethodCell, aReleasedCellIsNotKeptByItsModel) {
    auto shown = model();
    std::weak_ptr<VerificationMethodCell> released;
    {
        auto row = cell();
        row->configure(shown);
        released = row;
    }
    EXPECT_TRUE(released.expired());
    // The model still sends after the cell is gone, and the call must not touch the destroyed
    // cell.
    shown->selected();
}

TEST(VerificationMethodCell, theTextsWriteOnlyTheLabels) {
    auto shown = model();
    auto row = cell();
    row->configure(shown);
    row->setTitleText("Other");
    row->setDescriptionText(std::nullopt);
    EXPECT_EQ(row->titleText(), "Other");
    EXPECT_EQ(row->descriptionText(), std::nullopt);
    // Writing to a label does not flow back into the model.
    EXPECT_EQ(shown->title(), SiltraKit::SiltraL10n::AccountVerification::email());
}

TEST(VerificationMethodCell, theTextsAreReachedByKey) {
    auto row = cell();
    // The keys are plain strings that must match the property names. The row is not configured
    // here, yet both texts can be set and read back.
    row->setValue(std::string("Mail"), "titleText");
    row->setValue(std::string("a@b.co"), "descriptionText");
    EXPECT_EQ(row->titleText(), "Mail");
    EXPECT_EQ(row->descriptionText(), "a@b.co");
}

TEST(VerificationMethodCell, theLabelsHangFromTheSafeAreaAndTheRowIs84High) {
    auto row = cell();
    row->configure(model());
    auto guide = row->safeAreaLayoutGuide();
    int toGuide = 0;
    // Counts the constraints tied to the safe area, so labels pinned to the cell's own edges would
    // be missed and the count would fall short of 4.
    for (const auto& constraint : row->constraints())
        if (constraint->secondItem() == guide) ++toGuide;
    EXPECT_EQ(toGuide, 4);
    const auto& height = row->contentView()->constraints();
    ASSERT_EQ(height.size(), 1u);
    EXPECT_EQ(height[0]->firstAttribute(), UIKit::NSLayoutAttribute::height);
    EXPECT_EQ(height[0]->constant(), 84);
}

TEST(VerificationMethodCell, layoutInsetsTheBoxSixPointsAboveAndBelow) {
    auto row = cell();
    row->configure(model());
    row->setFrame(UIKit::CGRect{{0, 0}, {320, 84}});
    row->layoutSubviews();
    // Six points off the top and six off the bottom leave 84 - 2 * 6 = 72; the width is untouched.
    EXPECT_EQ(row->contentView()->frame(), (UIKit::CGRect{{0, 6}, {320, 72}}));
}

}  // namespace
