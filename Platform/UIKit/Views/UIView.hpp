#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <any>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Application/UIResponder.hpp"
#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Views/UIViewAnimationOptions.hpp"

namespace Foundation {
class NSCoder;
}

namespace UIKit {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using CoreGraphics::UIEdgeInsets;

enum class UIRectEdge : unsigned { top = 1, left = 2, bottom = 4, right = 8, all = 15 };
BASE_OPTION_SET(UIRectEdge)

enum class UIViewContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// How a view's content takes the layout direction: playback and spatial content (media controls, a
// directional pad) always runs left to right, the forced values run as they say, unspecified follows the
// traits.
enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

class LayoutEngine;
class UILayoutGuide;
class UIViewController;
class UIWindow;
class UIGestureRecognizer;

enum class UIViewAutoresizing : unsigned {
    none = 0,
    flexibleLeftMargin = 1,
    flexibleWidth = 2,
    flexibleRightMargin = 4,
    flexibleTopMargin = 8,
    flexibleHeight = 16,
    flexibleBottomMargin = 32,
};
BASE_OPTION_SET(UIViewAutoresizing)

// A node of the view tree. A view owns its subviews; the link to the superview is weak. It draws, on
// request, its layer, then its own content (draw(_:)), then its subviews in order.
class PLATFORM_API UIView : public UIResponder,
                            public NSLayoutAnchorSource<UIView>,
                            public QuartzCore::CALayerDelegate {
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
    // Decoded from an interface file; none when the coder fails.
    static std::shared_ptr<UIView> create(const Foundation::NSCoder& coder);
    ~UIView() override;

    std::shared_ptr<UIResponder> next() const override;

    // The frame is the box that holds the bounds under the transform, around the centre.
    CGRect frame() const;
    void setFrame(CGRect frame);
    CGRect bounds() const { return bounds_; }
    void setBounds(CGRect bounds);
    CGPoint center() const { return center_; }
    void setCenter(CGPoint center);
    const CGAffineTransform& transform() const { return transform_; }
    void setTransform(const CGAffineTransform& transform) { setOnMainThread(transform_, transform); }

    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t at);
    void removeFromSuperview();
    // Called on the view once it has been added to a superview, moved to another or removed.
    virtual void didMoveToSuperview() {}
    bool isDescendant(const UIView& view) const;
    // The window at the top of the superview chain, if the view is in one.
    std::shared_ptr<UIWindow> window() const;

    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha) { setOnMainThread(alpha_, alpha); }
    const std::optional<std::string>& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::optional<std::string> identifier);
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { setOnMainThread(tag_, tag); }

    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::optional<UIColor> color);
    // The view's own tint, else its superview's, else the system blue.
    UIColor tintColor() const;
    virtual void setTintColor(std::optional<UIColor> color);
    // Called when the tint this view reads changes, here and for each subview below.
    virtual void tintColorDidChange() {}
    const std::shared_ptr<QuartzCore::CALayer>& layer() const { return layer_; }
    UIViewContentMode contentMode() const { return contentMode_; }
    void setContentMode(UIViewContentMode mode) { setOnMainThread(contentMode_, mode); }
    bool clipsToBounds() const { return layer_->masksToBounds; }
    void setClipsToBounds(bool clips) { setOnMainThread(layer_->masksToBounds, clips); }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { setOnMainThread(userInteractionEnabled_, enabled); }

    // Accessibility: elements are what an assistive technology visits inside this view (none means
    // "the subviews"); overridable, as containers answer for themselves.
    virtual std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements() const;
    virtual void setAccessibilityElements(std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> elements);
    virtual bool isAccessibilityElement() const { return isAccessibilityElement_; }
    virtual void setIsAccessibilityElement(bool is) { setOnMainThread(isAccessibilityElement_, is); }
    const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::optional<std::string> label) {
        setOnMainThread(accessibilityLabel_, std::move(label));
    }

    // Design-time preparation of a view made from an interface file.
    virtual void prepareForInterfaceBuilder() {}
    // Sets a property exposed by key, as an interface file's runtime attributes do. Each class answers
    // for its own keys and passes the rest on; a key no class knows stops the process.
    virtual void setValue(const std::any& value, const std::string& forKey);

    // Constraints
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    // A translated view is held at its frame by constraints made from it and its autoresizing mask.
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    // The active constraints this view holds: those whose items' nearest common ancestor it is.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return constraints_; }
    // Made on first use, owned by the view. A view's safe-area insets are its own (a window's are zero
    // unless a test sets them, standing in for the device's notch and bars), or the part of its
    // superview's that it overlaps, whichever is larger.
    const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide();
    UIEdgeInsets safeAreaInsets() const;
    void setSafeAreaInsets(UIEdgeInsets insets);
    // The bounds less the margins (8 on each edge unless set), made on first use.
    const std::shared_ptr<UILayoutGuide>& layoutMarginsGuide();
    UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(UIEdgeInsets margins);
    const std::vector<std::shared_ptr<UILayoutGuide>>& layoutGuides() const { return layoutGuides_; }
    // Makes this view the guide's owner; a guide already owned by another view moves here.
    void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    void removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    UILayoutPriority contentHuggingPriority(NSLayoutConstraint::Axis forAxis) const;
    void setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraint::Axis forAxis);
    UILayoutPriority contentCompressionResistancePriority(NSLayoutConstraint::Axis forAxis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, NSLayoutConstraint::Axis forAxis);

    // Sizing.
    static constexpr CGFloat noIntrinsicMetric = -1;
    static CGSize layoutFittingCompressedSize() { return {0, 0}; }
    static CGSize layoutFittingExpandedSize() { return {10000, 10000}; }
    // Not const: a list lays itself out to answer.
    virtual CGSize intrinsicContentSize() { return {noIntrinsicMetric, noIntrinsicMetric}; }
    // Tells the layout that intrinsicContentSize() answers otherwise now; the superview lays out again.
    virtual void invalidateIntrinsicContentSize();
    int intrinsicContentSizeInvalidations() const { return intrinsicContentSizeInvalidations_; }
    // The size closest to the target that the constraints inside this view allow, the target's width
    // and height held at the given priorities; frames stay as they are.
    virtual CGSize systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority withHorizontalFittingPriority,
                                           UILayoutPriority verticalFittingPriority) const;
    CGSize systemLayoutSizeFitting(CGSize targetSize) const;
    // A test's stand-in for the fitted size of content it does not build.
    void setFittingSize(std::optional<CGSize> size) { setOnMainThread(fittingSize_, size); }
    // Whether the solved frame could as well be another (too few constraints).
    bool hasAmbiguousLayout();
    virtual UIEdgeInsets alignmentRectInsets() const { return alignmentRectInsets_; }
    void setAlignmentRectInsets(UIEdgeInsets insets) { setOnMainThread(alignmentRectInsets_, insets); }
    UIViewAutoresizing autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(UIViewAutoresizing mask);
    // A rectangle of `view`'s coordinates (the window's when null) in this view's.
    CGRect convert(CGRect rect, const std::shared_ptr<UIView>& from) const;
    // A point of `view`'s coordinates (the top of this view's tree when null) in this view's, through
    // the frames, bounds and transforms between them (not a number where a transform flattens the plane).
    CGPoint convert(CGPoint point, const std::shared_ptr<UIView>& from) const;

    // Hit testing, with points in the view's bounds coordinates. A point is inside when the bounds hold it.
    virtual bool pointInside(CGPoint point) const;
    // The front-most view at the point that takes touches: none when this view is hidden, nearly
    // transparent (alpha below 0.01), takes no touches or does not hold the point; else the first
    // subview, last added first, that answers; else this view. So nothing outside a view's bounds is
    // reached through it, whether it clips or not.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);

    // Traits: the device's (with the appearance the application fixes) at the top of the tree, changed
    // on the way down by the overrides of the views and controllers above and of this view.
    UITraitCollection traitCollection() const;
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideUserInterfaceStyle_; }
    // Unspecified follows the traits above.
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);
    // Called once for each change of the traits: a move to another tree, an override above or here, the
    // device's setting. The new traits are current while it runs.
    virtual void traitCollectionDidChange(const UITraitCollection& previousTraitCollection);
    UISemanticContentAttribute semanticContentAttribute() const { return semanticContentAttribute_; }
    // A forced direction reaches the views below through their traits; a change lays the tree out again.
    void setSemanticContentAttribute(UISemanticContentAttribute attribute);
    // The way this view's leading and trailing run: its own attribute's, else its traits' (as last told).
    UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection() const;

    // Gesture recognisers are owned by the view they are added to.
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }

    // The view's own content, in its bounds coordinates, into the current context (UIGraphics). Nothing
    // for a plain view.
    virtual void draw(CGRect rect);
    // Draws the view and its subviews, as they show, into the current context, with the bounds fitted
    // to the rectangle; after laying out what waits for layout when asked. False without a context.
    bool drawHierarchy(CGRect in, bool afterScreenUpdates);
    void layerWillDraw(QuartzCore::CALayer& layer) override;
    void drawLayer(QuartzCore::CALayer& layer, CoreGraphics::CGContext& in) override;

    // Asks for layoutSubviews() in the next pass; a view in a shown window gets one on the main queue's
    // next turn.
    void setNeedsLayout();
    // A layout pass: solves the constraints of the view's tree, sets the frames that moved, then runs
    // layoutSubviews() top-down where a layout is pending, in this view and below.
    void layoutIfNeeded();
    virtual void layoutSubviews();
    // Constraints a view makes for itself (a stack view its arrangement) are made in updateConstraints(),
    // which a pass calls, children first, on views that asked for it.
    void setNeedsUpdateConstraints();
    bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    void updateConstraintsIfNeeded();
    virtual void updateConstraints() {}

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
    explicit UIView(const Foundation::NSCoder& coder);

    // Set-up that needs the object to be shared (subviews, weak links to itself), run once by create
    // right after construction. An override calls its base's first, as an initialiser calls super.
    virtual void didCreate() {}

    // What create does for every class: construction, didCreate(), and for a decoded view the coder's
    // runtime attributes, each through setValue(_:forKey:).
    template <class T>
    static std::shared_ptr<T> finishCreating(T* view) {
        std::shared_ptr<T> shared(view);
        static_cast<UIView*>(view)->didCreate();
        return shared;
    }
    // removeFromSuperview() of each of these that is a subview of this view, in one pass over the subviews
    // and one over the constraints held here and above, however many go.
    void removeSubviews(const std::vector<std::shared_ptr<UIView>>& views);
    // A runtime attribute's value as the property's type; another type stops the process.
    template <class T>
    static const T& attributeValue(const std::any& value, const std::string& key) {
        auto typed = std::any_cast<T>(&value);
        if (!typed) wrongAttributeType(key);
        return *typed;
    }
    template <class T>
    static std::shared_ptr<T> finishCreating(T* view, const Foundation::NSCoder& coder) {
        auto shared = finishCreating(view);
        static_cast<UIView*>(view)->applyRuntimeAttributes(coder);
        return shared;
    }

private:
    friend class UIViewController;
    friend class NSLayoutConstraint;
    friend class LayoutEngine;

    friend class UIWindow;

    // The traits at the top of a tree: the device's, in the appearance the application fixes.
    static UITraitCollection rootTraits();
    // Tells this view, its controller and the views below whose traits differ from what they were last
    // told; `inherited` is what the superview passes down.
    void updateTraits(const UITraitCollection& inherited);
    // The same from where this view stands now.
    void updateTraits();
    // What this view with these traits passes down to its subviews: its forced direction, if any.
    UITraitCollection traitsBelow(UITraitCollection traits) const;
    // The layout reads leading and trailing anew, a stack view its margins.
    void layoutDirectionDidChange();
    void applyRuntimeAttributes(const Foundation::NSCoder& coder);
    [[noreturn]] static void wrongAttributeType(const std::string& key);
    void notifyTintChange();
    // Drops the constraints of this view and its ancestors that have an item the test picks.
    void deactivateConstraints(const std::function<bool(const std::shared_ptr<Foundation::NSObject>&)>& involving);

    void attach(const std::shared_ptr<UIView>& view, std::size_t at);
    // The layout's own way to move the view: no change is noted for the next pass.
    void setLayoutGeometry(CGPoint center, CGSize size);
    std::vector<std::shared_ptr<UILayoutGuide>> allLayoutGuides() const;
    void detachFromSuperview();
    // Ends the editing of a first responder at or below this view that is no longer in a window.
    void resignFirstResponderOutsideWindow();
    static void run(AnimationRecord record, const std::function<void()>& animations,
                    std::function<void(bool finished)> completion);

    CGRect bounds_;
    CGPoint center_;
    CGAffineTransform transform_;
    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIViewController> viewController_;  // the controller whose root view this is
    bool hidden_ = false;
    CGFloat alpha_ = 1;
    std::optional<std::string> accessibilityIdentifier_;
    std::int64_t tag_ = 0;
    bool needsLayout_ = true;
    bool needsUpdateConstraints_ = true;
    std::shared_ptr<LayoutEngine> layoutEngine_;  // while this view is the root of a tree it laid out
    std::optional<UIColor> backgroundColor_;
    std::optional<UIColor> tintColor_;
    std::shared_ptr<QuartzCore::CALayer> layer_ = QuartzCore::CALayer::create();
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    bool userInteractionEnabled_ = true;
    std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements_;
    bool isAccessibilityElement_ = false;
    std::optional<std::string> accessibilityLabel_;
    bool translatesAutoresizingMask_ = true;
    std::shared_ptr<UILayoutGuide> safeAreaLayoutGuide_;
    UIEdgeInsets safeAreaInsets_{};
    UIEdgeInsets layoutMargins_{8, 8, 8, 8};
    std::shared_ptr<UILayoutGuide> layoutMarginsGuide_;
    std::vector<std::shared_ptr<UILayoutGuide>> layoutGuides_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    UILayoutPriority hugging_[2] = {250, 250};
    UILayoutPriority compressionResistance_[2] = {750, 750};
    int intrinsicContentSizeInvalidations_ = 0;
    std::optional<CGSize> fittingSize_;
    UIEdgeInsets alignmentRectInsets_;
    UIViewAutoresizing autoresizingMask_ = UIViewAutoresizing::none;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
    UIUserInterfaceStyle overrideUserInterfaceStyle_ = UIUserInterfaceStyle::unspecified;
    UISemanticContentAttribute semanticContentAttribute_ = UISemanticContentAttribute::unspecified;
    UITraitCollection traits_ = rootTraits();  // as last told to the view
};

}  // namespace UIKit
