#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"

namespace SiltraKit {

// A collection whose intrinsic height is its content's, up to maxHeight; at the maximum it scrolls.
class SILTRAKIT_API IntrinsicCollectionView : public UIKit::UICollectionView {
public:
    static std::shared_ptr<IntrinsicCollectionView> create(
        UIKit::CGRect frame, const std::shared_ptr<UIKit::UICollectionViewLayout>& collectionViewLayout);
    ~IntrinsicCollectionView() override;

    UIKit::CGFloat maxHeight() const { return maxHeight_; }
    void setMaxHeight(UIKit::CGFloat height) { maxHeight_ = height; }

    void setContentSize(UIKit::CGSize size) override;
    UIKit::CGSize intrinsicContentSize() override;

protected:
    IntrinsicCollectionView(UIKit::CGRect frame, std::shared_ptr<UIKit::UICollectionViewLayout> layout);
    void didCreate() override;

private:
    UIKit::CGFloat maxHeight_ = 500;
};

}  // namespace SiltraKit
