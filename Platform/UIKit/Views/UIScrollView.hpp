#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view whose content may be larger than its bounds. The content offset is the origin of the bounds:
// setting one sets the other, and the subviews, laid out in content coordinates, show and take touches
// shifted by it. It clips what it shows to its bounds. Offsets set in code are taken as given, as on the
// platform, whether scrolling is on or not; a user's swipe (UserActions::scroll) needs scrolling on and
// stops at the content's edges.
class PLATFORM_API UIScrollView : public UIView {
public:
    // Where a rect of the content comes to rest when scrolled to: none moves the least that shows it;
    // top, middle and bottom put its edge or middle at that of the bounds less the insets.
    enum class ScrollPosition { none, top, middle, bottom };

    static std::shared_ptr<UIScrollView> create(CGRect frame = CGRect::zero());
    ~UIScrollView() override;

    CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size) { setOnMainThread(contentSize_, size); }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { setOnMainThread(scrollEnabled_, enabled); }

    CGPoint contentOffset() const { return bounds().origin; }
    // Animated or not, the offset changes at once, as animations do here.
    void setContentOffset(CGPoint offset, bool animated = false);
    // Room around the content that scrolling may show, as under bars.
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets inset) { setOnMainThread(contentInset_, inset); }

    // The nearest offset that shows no more than the content and its insets: on each axis between
    // -inset and contentSize - bounds + inset, and at -inset where the content is the smaller.
    CGPoint clampedContentOffset(CGPoint offset) const;
    // The offset, kept to the content, that shows the rect (content coordinates) at the position.
    CGPoint contentOffsetShowing(CGRect rect, ScrollPosition position) const;
    void scrollRectToVisible(CGRect rect, bool animated);

protected:
    explicit UIScrollView(CGRect frame) : UIView(frame) { setClipsToBounds(true); }
    explicit UIScrollView(const Foundation::NSCoder& coder) : UIView(coder) { setClipsToBounds(true); }

private:
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    bool scrollEnabled_ = true;
};

}  // namespace UIKit
