#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A bar showing how far a task has come: the track fills the bounds, the progress its share from the
// left.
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
    // None: the view's tint.
    const std::optional<UIColor>& progressTintColor() const { return progressTintColor_; }
    void setProgressTintColor(std::optional<UIColor> color) { progressTintColor_ = std::move(color); }
    // None: the system's light grey.
    const std::optional<UIColor>& trackTintColor() const { return trackTintColor_; }
    void setTrackTintColor(std::optional<UIColor> color) { trackTintColor_ = std::move(color); }

    void draw(CGRect rect) override;

protected:
    explicit UIProgressView(Style style) : UIView(CGRect::zero()), style_(style) {}

private:
    Style style_;
    float progress_ = 0;
    std::optional<UIColor> progressTintColor_;
    std::optional<UIColor> trackTintColor_;
};

}  // namespace UIKit
