#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view whose content may be larger than its bounds; kept as state, nothing scrolls. It clips what it
// shows to its bounds.
class PLATFORM_API UIScrollView : public UIView {
public:
    static std::shared_ptr<UIScrollView> create(CGRect frame = CGRect::zero());
    ~UIScrollView() override;

    CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size) { setOnMainThread(contentSize_, size); }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { setOnMainThread(scrollEnabled_, enabled); }

protected:
    explicit UIScrollView(CGRect frame) : UIView(frame) { setClipsToBounds(true); }
    explicit UIScrollView(const Foundation::NSCoder& coder) : UIView(coder) { setClipsToBounds(true); }

private:
    CGSize contentSize_;
    bool scrollEnabled_ = true;
};

}  // namespace UIKit
