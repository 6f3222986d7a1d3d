/*
 * Makes a collection view report its content's height to Auto Layout. A new content size
 * invalidates the intrinsic size, and the next reading lays the view out, caps the height at
 * maxHeight_ and switches scrolling on or off.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicCollectionView.hpp"

#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicHeight.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

std::shared_ptr<IntrinsicCollectionView> IntrinsicCollectionView::create(
    UIKit::CGRect frame, const std::shared_ptr<UIKit::UICollectionViewLayout>& collectionViewLayout) {
    return finishCreating(new IntrinsicCollectionView(frame, collectionViewLayout));
}

IntrinsicCollectionView::IntrinsicCollectionView(UIKit::CGRect frame,
                                                 std::shared_ptr<UIKit::UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {}

IntrinsicCollectionView::~IntrinsicCollectionView() = default;

void IntrinsicCollectionView::didCreate() {
    UICollectionView::didCreate();
    setBackgroundColor(SiltraAsset::Color::Background::base().color());
}

void IntrinsicCollectionView::setContentSize(UIKit::CGSize size) {
    UICollectionView::setContentSize(size);
    // Without this, Auto Layout would go on using the height of the old content.
    invalidateIntrinsicContentSize();
}

// With the default maximum of 500, content of 320 gives 320 and no scrolling, and content of 900
// gives 500 with scrolling.
UIKit::CGSize IntrinsicCollectionView::intrinsicContentSize() {
    return detail::intrinsicHeight(*this, maxHeight_);
}

}  // namespace SiltraKit
