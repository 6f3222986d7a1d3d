/*
 * Draws a table row with a title above a description, in a bordered box that follows the model's
 * selection. Most of the work is in configure: it drops the old subscription, builds the labels
 * and constraints the first time, fills in the model's texts and subscribes to isSelected, whose
 * values reach setHighlightedView. The labels sit on the cell while the border belongs to the
 * content view's layer, so layoutSubviews can shrink the box without moving the text.
 */
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCellViewModel.hpp"

namespace SiltraKit {

namespace {
constexpr UIKit::CGFloat boxInset = 6;
constexpr UIKit::CGFloat rowHeight = 84;
}  // namespace

std::shared_ptr<VerificationMethodCell> VerificationMethodCell::create(CellStyle style,
                                                                       std::optional<std::string> reuseIdentifier) {
    return finishCreating(new VerificationMethodCell(style, std::move(reuseIdentifier)));
}

VerificationMethodCell::VerificationMethodCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

VerificationMethodCell::~VerificationMethodCell() = default;

void VerificationMethodCell::setTitleText(const std::optional<std::string>& text) {
    titleLabel_->setText(text);
}

void VerificationMethodCell::setDescriptionText(const std::optional<std::string>& text) {
    descriptionLabel_->setText(text);
}

void VerificationMethodCell::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "titleText") {
        setTitleText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "descriptionText") {
        setDescriptionText(attributeValue<std::string>(value, forKey));
    } else {
        // Other keys go on to the base class, so its own keyed values still work through this
        // override.
        UITableViewCell::setValue(value, forKey);
    }
}

void VerificationMethodCell::configure(const std::shared_ptr<VerificationMethodCellViewModel>& with) {
    // Dropping a Combine subscription cancels it, so a reused cell no longer hears the selection
    // of the model it showed before.
    subscriptions_.clear();
    // The labels and their constraints go in once; configuring again only redraws.
    if (!built_) {
        // The labels must be in the cell before their constraints are activated, because a
        // constraint needs its views to share an ancestor.
        buildInterface();
        buildConstraints();
        built_ = true;
    }
    titleLabel_->setFont(boldThemedFont(SiltraTextStyle::body()));
    titleLabel_->setTextColor(SiltraAsset::Color::Content::primary().color());
    titleLabel_->setText(with->title());
    descriptionLabel_->setFont(themedFont(SiltraTextStyle::detail()));
    descriptionLabel_->setTextColor(SiltraAsset::Color::Content::secondary().color());
    descriptionLabel_->setText(with->description());
    auto& box = *contentView()->layer();
    box.cornerRadius = 8;
    // Stands until isSelected delivers a value, when setHighlightedView sets the width to 2 or 1.
    box.borderWidth = 2;
    box.masksToBounds = true;
    setSelectionStyle(SelectionStyle::none);
    // The cell owns the subscription and the subscription owns the closure, so a strong pointer to
    // the cell in it would close a cycle and keep the cell alive.
    with->isSelected()
        .sink([cell = weakAs<VerificationMethodCell>()](const bool& selected) {
            if (auto strong = cell.lock()) strong->setHighlightedView(selected, true);
        })
        .store(subscriptions_);
}

void VerificationMethodCell::buildInterface() {
    // On the cell itself, above the bordered content view.
    addSubview(titleLabel_);
    addSubview(descriptionLabel_);
}

void VerificationMethodCell::buildConstraints() {
    // Otherwise UIKit would turn each label's frame into constraints that clash with the ones
    // below.
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    descriptionLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The two lines are shorter than the row leaves them: the title takes the spare height, so the
    // layout has one answer.
    descriptionLabel_->setContentHuggingPriority(
        UIKit::UILayoutPriority(
            titleLabel_->contentHuggingPriority(UIKit::NSLayoutConstraint::Axis::vertical).rawValue + 1),
        UIKit::NSLayoutConstraint::Axis::vertical);
    const auto& safeArea = safeAreaLayoutGuide();
    // Just below required: it sizes the row when the row is fitted, then gives way to the box that
    // layoutSubviews cuts from the content view.
    auto height = contentView()->heightAnchor().constraintEqualToConstant(rowHeight);
    height->setPriority(UIKit::UILayoutPriority(999));
    // From top to bottom the fixed gaps take 20 + 6 + 20 = 46 points, so a safe area 84 high
    // leaves 38 for the two labels. Both are tied to the cell's safe area and not to the content
    // view, whose frame shrinks later.
    UIKit::NSLayoutConstraint::activate({
        titleLabel_->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 16),
        titleLabel_->topAnchor().constraintEqualTo(safeArea->topAnchor(), 20),
        titleLabel_->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -16),
        descriptionLabel_->leadingAnchor().constraintEqualTo(titleLabel_->leadingAnchor()),
        descriptionLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), 6),
        descriptionLabel_->trailingAnchor().constraintEqualTo(titleLabel_->trailingAnchor()),
        descriptionLabel_->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor(), -20),
        height,
    });
}

void VerificationMethodCell::setHighlightedView(bool highlighted, bool /*animated*/) {
    auto& box = *contentView()->layer();
    const auto& color =
        highlighted ? SiltraAsset::Color::Content::highlight() : SiltraAsset::Color::Content::tertiary();
    box.borderColor = color.color().cgColor();
    // A layer draws its border inside its bounds, so going from 1 to 2 points moves neither the
    // box nor the labels.
    box.borderWidth = highlighted ? 2 : 1;
}

void VerificationMethodCell::layoutSubviews() {
    // The base class has to run first: it lays out the content view at full size again, so the
    // inset starts afresh at each pass. A content view 84 high at y 0 becomes 72 high at y 6;
    // without that reset, every further pass would take off another 12.
    UITableViewCell::layoutSubviews();
    contentView()->setFrame(contentView()->frame().inset(UIKit::UIEdgeInsets{boxInset, 0, boxInset, 0}));
}

}  // namespace SiltraKit
