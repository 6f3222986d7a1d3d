#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A bar showing how far a task has come, kept as state.
class PLATFORM_API UIProgressView : public UIView {
public:
    enum class Style { default_, bar };

    static std::shared_ptr<UIProgressView> create(Style progressViewStyle = Style::default_);
    ~UIProgressView() override;

    Style progressViewStyle() const { return style_; }
    void setProgressViewStyle(Style style) { setOnMainThread(style_, style); }
    // From 0 to 1; a value outside is pinned to the nearer end.
    float progress() const { return progress_; }
    void setProgress(float progress);
    void setProgress(float progress, bool animated);

protected:
    explicit UIProgressView(Style style) : UIView(CGRect::zero()), style_(style) {}

private:
    Style style_;
    float progress_ = 0;
};

}  // namespace UIKit
