#pragma once

#include <memory>

#include "Platform/UIKit/Views/UIView.hpp"

namespace Testing {

// A view with an intrinsic size of its own, as a label or an image view has, laid out by constraints.
class IntrinsicSizeView : public UIKit::UIView {
public:
    static std::shared_ptr<IntrinsicSizeView> create(UIKit::CGSize size) {
        auto view = finishCreating(new IntrinsicSizeView());
        view->size_ = size;
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        return view;
    }
    UIKit::CGSize intrinsicContentSize() override { return size_; }
    // As text being typed does.
    void setSize(UIKit::CGSize size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    IntrinsicSizeView() : UIView(UIKit::CGRect::zero()) {}
    UIKit::CGSize size_;
};

}  // namespace Testing
