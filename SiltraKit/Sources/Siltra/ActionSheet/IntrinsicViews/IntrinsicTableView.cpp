/*
 * Makes a table as high as its rows, up to a maximum, by invalidating its intrinsic size whenever
 * the content size is set.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicTableView.hpp"

#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicHeight.hpp"

namespace SiltraKit {

std::shared_ptr<IntrinsicTableView> IntrinsicTableView::create() {
    return finishCreating(new IntrinsicTableView());
}

IntrinsicTableView::IntrinsicTableView() : UITableView(UIKit::CGRect::zero(), Style::plain) {
    // The table is sized by constraints and its intrinsic height, so its zero starting frame must
    // not become constraints.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(UIKit::UIColor::clear());
}

IntrinsicTableView::~IntrinsicTableView() = default;

void IntrinsicTableView::setContentSize(UIKit::CGSize size) {
    UITableView::setContentSize(size);
    // Comes after the base call, so that a new reading finds the new content size.
    invalidateIntrinsicContentSize();
}

UIKit::CGSize IntrinsicTableView::intrinsicContentSize() {
    return detail::intrinsicHeight(*this, maxHeight_);
}

}  // namespace SiltraKit
