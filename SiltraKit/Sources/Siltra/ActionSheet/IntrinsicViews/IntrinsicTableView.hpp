#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"

namespace SiltraKit {

// A plain table whose intrinsic height is its content's, up to maxHeight; at the maximum it scrolls.
class SILTRAKIT_API IntrinsicTableView : public UIKit::UITableView {
public:
    static std::shared_ptr<IntrinsicTableView> create();
    ~IntrinsicTableView() override;

    // Takes effect at the next reading of the intrinsic size.
    UIKit::CGFloat maxHeight() const { return maxHeight_; }
    void setMaxHeight(UIKit::CGFloat height) { maxHeight_ = height; }

    void setContentSize(UIKit::CGSize size) override;
    // Lays out first, and turns scrolling on exactly when the height reaches the maximum.
    UIKit::CGSize intrinsicContentSize() override;

protected:
    IntrinsicTableView();

private:
    UIKit::CGFloat maxHeight_ = 500;
};

}  // namespace SiltraKit
