#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/UIKit/UIResponder.hpp"
#include "Platform/UIKit/UIViewAnimationOptions.hpp"

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

class UIViewController;
class UIWindow;

// A node of the view tree. It keeps the state that tests read back; nothing is drawn. A view owns its
// subviews; the link to the superview is weak.
class PLATFORM_API UIView : public UIResponder {
public:
    using AnimationOptions = UIViewAnimationOptions;

    // What the latest animation or transition was asked to do, as it ran (durations are zero while
    // animations are disabled).
    struct AnimationRecord {
        std::weak_ptr<UIView> view;  // the view of a transition; empty for a plain animation
        double duration = 0;
        double delay = 0;
        AnimationOptions options{};
    };

    static std::shared_ptr<UIView> create(CGRect frame = CGRect::zero());
    ~UIView() override;

    std::shared_ptr<UIResponder> next() const override;

    CGRect frame() const { return frame_; }
    void setFrame(CGRect frame);
    CGRect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBounds(CGRect bounds);

    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t at);
    void removeFromSuperview();
    bool isDescendant(const UIView& view) const;
    // The window at the top of the superview chain, if the view is in one.
    std::shared_ptr<UIWindow> window() const;

    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha) { alpha_ = alpha; }
    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }

    void setNeedsLayout() { needsLayout_ = true; }
    // Runs layoutSubviews() where a layout is pending, in this view and below.
    void layoutIfNeeded();
    virtual void layoutSubviews();

    // Animations change their values at once; the completion runs on the main queue once the duration
    // has passed on the dispatch time source.
    static void animate(double withDuration, const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = {});
    static void animate(double withDuration, double delay, AnimationOptions options,
                        const std::function<void()>& animations, std::function<void(bool finished)> completion = {});
    static void transition(const std::shared_ptr<UIView>& with, double duration, AnimationOptions options,
                           const std::function<void()>& animations, std::function<void(bool finished)> completion = {});
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    static void performWithoutAnimation(const std::function<void()>& actions);
    static std::optional<AnimationRecord> lastAnimation();

protected:
    explicit UIView(CGRect frame);

private:
    friend class UIViewController;

    void attach(const std::shared_ptr<UIView>& view, std::size_t at);
    static void run(AnimationRecord record, const std::function<void()>& animations,
                    std::function<void(bool finished)> completion);

    CGRect frame_;
    CGPoint boundsOrigin_;
    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIViewController> viewController_;  // the controller whose root view this is
    bool hidden_ = false;
    CGFloat alpha_ = 1;
    std::optional<std::string> accessibilityIdentifier_;
    std::int64_t tag_ = 0;
    bool needsLayout_ = true;
};

}  // namespace UIKit
