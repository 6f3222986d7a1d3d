/*
 * Keeps a tree of views: geometry, parent and child links, traits, tint and layout guides, along
 * with drawing and hit testing over that tree. Changes that bear on layout do not move other views
 * at once; they set flags and tell LayoutEngine, which works during a later pass. Tree changes go
 * through attach and detachFromSuperview or, for several views, removeSubviews, and constraints
 * are dropped while the old links still stand. Tint and traits flow down from parent to child, and
 * the hooks that subclasses override run after the links are in their new state. Where such a hook
 * could change the subviews, the loops walk a copy of the list.
 */
#include "Platform/UIKit/Views/UIView.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "Platform/Base/FatalError.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

std::shared_ptr<UIView> UIView::create(CGRect frame) {
    return std::shared_ptr<UIView>(new UIView(frame));
}

// A failing coder is turned away before anything is built. Otherwise finishCreating puts the
// object in a shared_ptr first, so that didCreate() and the runtime attributes can already use
// weak and shared links to it.
std::shared_ptr<UIView> UIView::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UIView(coder), coder);
}

// The frame is split into a centre and a size, as it is not stored: a frame of (10, 20, 100, 40)
// gives bounds (0, 0, 100, 40) and centre (60, 40).
UIView::UIView(CGRect frame)
    : bounds_{CGPoint{}, frame.size},
      center_{frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2} {
    layer_->setDelegate(this);
}

// Goes through the frame constructor, so the layer's delegate is set here too. A coder without a
// frame leaves the view at zero size.
UIView::UIView(const Foundation::NSCoder& coder) : UIView(CGRect::zero()) {
    if (auto frame = coder.decode<CGRect>("frame")) setFrame(*frame);
}

UIView::~UIView() {
    layer_->setDelegate(nullptr);  // someone else may still hold the layer
}

// For a controller's root view the chain passes through the controller before it reaches the
// superview.
std::shared_ptr<UIResponder> UIView::next() const {
    if (auto controller = viewController_.lock()) return controller;
    return superview();
}

CGRect UIView::frame() const {
    // The box is laid around zero so that the transform turns and scales about the centre. Bounds
    // of 100 by 50 under a quarter turn become (-25, -50, 50, 100), which with the centre at (100,
    // 100) gives the frame (75, 50, 50, 100). The bounds' origin plays no part.
    CGRect centred{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width, bounds_.size.height};
    return transform_.apply(centred).offsetBy(center_.x, center_.y);
}

void UIView::setFrame(CGRect frame) {
    checkMainThread();
    auto before = std::pair(center_, bounds_.size);
    center_ = {frame.midX(), frame.midY()};
    auto size = frame.standardized().size;
    // Under a scale the bounds keep the untransformed size; other transforms keep the bounds.
    if (transform_.b == 0 && transform_.c == 0 && transform_.a != 0 && transform_.d != 0) {
        // The inverse of what frame() does: with a scale of 2, a frame 100 wide stores bounds 50
        // wide. The absolute value keeps the size positive under a mirroring scale, and the test
        // above keeps zero out of the division.
        size = {size.width / std::abs(transform_.a), size.height / std::abs(transform_.d)};
    } else {
        size = bounds_.size;
    }
    if (size != bounds_.size) setNeedsLayout();
    bounds_.size = size;
    // Compared with the state saved at the top, so setting the same frame again notes no change
    // for the engine.
    if (before != std::pair(center_, bounds_.size)) LayoutEngine::noteChange();
}

void UIView::setBounds(CGRect bounds) {
    checkMainThread();
    // Only a new size asks for layout. Moving the bounds' origin, as scrolling does, just shifts
    // the coordinates in which the subviews are read.
    if (bounds.size != bounds_.size) {
        setNeedsLayout();
        LayoutEngine::noteChange();
    }
    bounds_ = bounds;
}

void UIView::setCenter(CGPoint center) {
    checkMainThread();
    if (center == center_) return;
    center_ = center;
    LayoutEngine::noteChange();
}

// Unlike setFrame() and setCenter() it does not call noteChange(), as the engine is writing its
// own results here. A new size still marks the view, so that its layoutSubviews() runs.
void UIView::setLayoutGeometry(CGPoint center, CGSize size) {
    center_ = center;
    if (size == bounds_.size) return;
    bounds_.size = size;
    setNeedsLayout();
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    attach(view, subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t at) {
    attach(view, at);
}

void UIView::attach(const std::shared_ptr<UIView>& view, std::size_t at) {
    checkMainThread();
    // A view inside its own subtree would own itself.
    if (isDescendant(*view)) Base::fatalError("Can't add a view as a subview of itself or of its own subviews");
    if (view->superview().get() == this) {
        // Only the order changes: the view keeps its constraints, and hears of the move as on the platform.
        auto moved = view;
        std::erase(subviews_, moved);
        // The index counts in the list without the moved view, and one past the end means the end.
        // In [a, b, c], inserting a at 2 first leaves [b, c] and then gives [b, c, a].
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(at, subviews_.size())), moved);
        setNeedsLayout();
        moved->didMoveToSuperview();
        return;
    }
    view->detachFromSuperview();
    if (!LayoutEngine::isApart(*view)) view->layoutEngine_.reset();  // its tree is this one's now
    LayoutEngine::noteChange();
    // Read after the detaching, so the view's side of the comparison is the tint it has with no
    // superview, the system blue. A change from the old superview's tint to that one has already
    // been announced by detachFromSuperview().
    bool tintChanges = !view->tintColor_ && !(tintColor() == view->tintColor());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(at, subviews_.size())), view);
    view->superview_ = sharedAs<UIView>();
    setNeedsLayout();
    if (tintChanges) view->notifyTintChange();
    // Needs superview_ to be set, as the traits come from the new superview. The hook and the
    // first responder check follow, so they see the view fully in place.
    view->updateTraits();
    view->didMoveToSuperview();
    view->resignFirstResponderOutsideWindow();
}

void UIView::removeFromSuperview() {
    checkMainThread();
    if (!superview()) return;
    auto self = sharedAs<UIView>();  // the superview may hold the last reference
    detachFromSuperview();
    // With no superview left, the view takes rootTraits() and loses any override it had from
    // above.
    updateTraits();
    didMoveToSuperview();
    resignFirstResponderOutsideWindow();
}

void UIView::removeSubviews(const std::vector<std::shared_ptr<UIView>>& views) {
    checkMainThread();
    std::unordered_set<const UIView*> leaving;
    std::vector<std::shared_ptr<UIView>> removed;  // in the order given, each once; keeps them alive
    for (const auto& view : views)
        if (view && view->superview().get() == this && leaving.insert(view.get()).second) removed.push_back(view);
    if (removed.empty()) return;
    // Done before the links are cut, since the test climbs from each item through superview()
    // until it meets a leaving view. The set makes each step one lookup, however many views go.
    deactivateConstraints([&](const std::shared_ptr<Foundation::NSObject>& item) {
        for (auto view = layoutItemView(item); view; view = view->superview())
            if (leaving.contains(view.get())) return true;
        return false;
    });
    std::vector<UIColor> oldTints;
    oldTints.reserve(removed.size());
    // The tints are read while the views can still inherit them; after the unlinking there would
    // be nothing to compare with.
    for (const auto& view : removed) oldTints.push_back(view->tintColor());
    std::erase_if(subviews_, [&](const std::shared_ptr<UIView>& view) { return leaving.contains(view.get()); });
    for (const auto& view : removed) view->superview_.reset();
    setNeedsLayout();
    setNeedsUpdateConstraints();
    // The hooks run only once every view is unlinked, so none of them sees the tree half changed.
    // The removed list keeps the views alive meanwhile.
    for (std::size_t index = 0; index < removed.size(); ++index) {
        auto& view = *removed[index];
        if (!view.tintColor_ && !(oldTints[index] == view.tintColor())) view.notifyTintChange();
        view.didMoveToSuperview();
        view.resignFirstResponderOutsideWindow();
    }
}

void UIView::resignFirstResponderOutsideWindow() {
    auto first = std::dynamic_pointer_cast<UIView>(firstResponder());
    // A view moved to another place in a window keeps its first responder; only a subtree whose
    // top is not a window gives it up.
    if (first && first->isDescendant(*this) && !window()) first->resignOnLeavingWindow();
}

void UIView::detachFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    auto self = sharedAs<UIView>();
    // Must come before superview_ is reset: isDescendant() and the walk over the holders both need
    // the chain. It starts at the parent, so constraints held by this view or below it stay active
    // and move along with the subtree.
    parent->deactivateConstraints([&](const std::shared_ptr<Foundation::NSObject>& item) {
        auto view = layoutItemView(item);
        return view && view->isDescendant(*this);
    });
    auto oldTint = tintColor();
    // Found from the back: a list drops its rows last first, and a re-added view is often the last one.
    auto& siblings = parent->subviews_;
    // A reverse iterator's base() points one element further on, so the iterator is advanced
    // first. In [a, b, c] the match for b has its base at c, and the next one has its base at b,
    // the element to erase.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), self)).base());
    superview_.reset();
    parent->setNeedsLayout();
    parent->setNeedsUpdateConstraints();
    if (!tintColor_ && !(oldTint == tintColor())) notifyTintChange();
}

void UIView::deactivateConstraints(const std::function<bool(const std::shared_ptr<Foundation::NSObject>&)>& involving) {
    std::vector<std::shared_ptr<NSLayoutConstraint>> found;
    // A constraint is held by the nearest common ancestor of its items, so one that ties an item
    // of this view's subtree to something outside is found by climbing from here to the top.
    for (auto holder = sharedAs<UIView>(); holder; holder = holder->superview()) {
        // Only those found are kept aside, as deactivating one changes the holder's list.
        found.clear();
        for (const auto& constraint : holder->constraints_)
            if (involving(constraint->firstItem()) || involving(constraint->secondItem())) found.push_back(constraint);
        for (const auto& constraint : found) constraint->setActive(false);
    }
}

// A view counts as its own descendant, which is what lets attach() refuse to add a view to itself.
bool UIView::isDescendant(const UIView& view) const {
    for (auto ancestor = std::static_pointer_cast<const UIView>(shared_from_this()); ancestor;
         ancestor = ancestor->superview()) {
        if (ancestor.get() == &view) return true;
    }
    return false;
}

// Climbs to the top of the tree and asks whether that is a window. A window returns itself, and a
// tree that hangs in no window gives null.
std::shared_ptr<UIWindow> UIView::window() const {
    auto top = std::const_pointer_cast<UIView>(std::static_pointer_cast<const UIView>(shared_from_this()));
    while (auto parent = top->superview()) top = parent;
    return std::dynamic_pointer_cast<UIWindow>(top);
}

void UIView::setHidden(bool hidden) {
    checkMainThread();
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (auto parent = superview()) parent->setNeedsUpdateConstraints();  // a stack collapses hidden views
}

void UIView::setAccessibilityIdentifier(std::optional<std::string> identifier) {
    checkMainThread();
    accessibilityIdentifier_ = std::move(identifier);
}

void UIView::setNeedsLayout() {
    checkMainThread();
    needsLayout_ = true;
    LayoutEngine::scheduleMainQueuePass(*this);
}

void UIView::layoutIfNeeded() {
    checkMainThread();
    LayoutEngine::layoutIfNeeded(*this);
}

void UIView::layoutSubviews() {}

void UIView::setNeedsUpdateConstraints() {
    checkMainThread();
    needsUpdateConstraints_ = true;
    LayoutEngine::noteChange();
}

void UIView::updateConstraintsIfNeeded() {
    // The children go first even when this view asked for nothing, as one below may have. The copy
    // lets updateConstraints() add or remove subviews during the walk.
    for (const auto& view : std::vector(subviews_)) view->updateConstraintsIfNeeded();
    if (!needsUpdateConstraints_) return;
    // Cleared before the call, so a request made inside updateConstraints() survives for a later
    // pass.
    needsUpdateConstraints_ = false;
    updateConstraints();
}

void UIView::invalidateIntrinsicContentSize() {
    ++intrinsicContentSizeInvalidations_;
    LayoutEngine::noteIntrinsicSize();
    if (auto parent = superview()) {
        parent->setNeedsLayout();
        // A stack arranging proportionally reads the size; what its update changes notes itself.
        parent->needsUpdateConstraints_ = true;
    }
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontal,
                                       UILayoutPriority vertical) const {
    if (fittingSize_) return *fittingSize_;
    // Fitting reads the tree and lays it out for a moment; the view is the same after.
    return LayoutEngine::fittingSize(const_cast<UIView&>(*this), targetSize, horizontal, vertical);
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    return systemLayoutSizeFitting(targetSize, UILayoutPriority::fittingSizeLevel(),
                                   UILayoutPriority::fittingSizeLevel());
}

bool UIView::hasAmbiguousLayout() {
    return LayoutEngine::hasAmbiguousLayout(*this);
}

void UIView::draw(CGRect) {}

bool UIView::drawHierarchy(CGRect in, bool afterScreenUpdates) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context) return false;
    if (afterScreenUpdates) layoutIfNeeded();
    // Counts as drawn, since there was a context; false is kept for having none. The layout above
    // has run even for a hidden view.
    if (hidden_) return true;
    context->saveGState();
    context->translateBy(in.origin.x, in.origin.y);
    // An empty view has no scale, and dividing by its size would fail. Otherwise bounds of 100 by
    // 50 drawn into 200 by 100 are scaled by 2 both ways.
    if (bounds_.size.width > 0 && bounds_.size.height > 0)
        context->scaleBy(in.size.width / bounds_.size.width, in.size.height / bounds_.size.height);
    context->setAlpha(context->alpha() * alpha_);
    layer_->render(*context);
    context->restoreGState();
    return true;
}

void UIView::layerWillDraw(QuartzCore::CALayer& layer) {
    layer.bounds = bounds_;
    // Cleared first, so a colour taken away from the view does not linger on the layer. The colour
    // is resolved anew at each drawing, so it follows the traits without being told of changes.
    layer.backgroundColor.reset();
    if (backgroundColor_) layer.backgroundColor = backgroundColor_->resolvedColor(traitCollection()).cgColor();
}

void UIView::drawLayer(QuartzCore::CALayer&, CoreGraphics::CGContext& in) {
    // Dynamic colours resolve for this view's traits while it draws.
    traitCollection().performAsCurrent([&] {
        UIGraphicsContextScope current(in);
        draw(bounds_);
    });
    for (const auto& view : subviews_) {
        if (view->hidden_ || view->alpha_ <= 0) continue;
        in.saveGState();
        // Moves to the subview's centre, applies the transform there, then steps back by half the
        // size. With centre (50, 30), size 40 by 20 and no transform, the drawing starts at (30,
        // 20).
        in.translateBy(view->center_.x, view->center_.y);
        if (!view->transform_.isIdentity()) in.concatenate(view->transform_);
        in.translateBy(-view->bounds_.size.width / 2, -view->bounds_.size.height / 2);
        // Alpha multiplies down the tree: a subview at 0.5 inside a view drawn at 0.5 shows at
        // 0.25. Restoring the state afterwards keeps it from reaching the next sibling.
        in.setAlpha(in.alpha() * view->alpha_);
        view->layer_->render(in);
        in.restoreGState();
    }
}

namespace {

// Where the origin of a view's bounds lies in the coordinates of the top of its tree.
CGPoint offsetInRoot(const UIView* view) {
    CGPoint offset;
    for (; view && view->superview(); view = view->superview().get()) {
        offset.x += view->frame().origin.x - view->bounds().origin.x;
        offset.y += view->frame().origin.y - view->bounds().origin.y;
    }
    return offset;
}

}  // namespace

// Shifts the rectangle only; its size stays as given. If the source lies at (10, 20) from the top
// of the tree and this view at (4, 5), the rectangle moves by (6, 15). A null source counts as the
// top, with no offset.
CGRect UIView::convert(CGRect rect, const std::shared_ptr<UIView>& from) const {
    auto source = offsetInRoot(from.get());
    auto target = offsetInRoot(this);
    return rect.offsetBy(source.x - target.x, source.y - target.y);
}

namespace {

CGPoint boundsMiddle(const UIView& view) {
    return {view.bounds().midX(), view.bounds().midY()};
}

// A point of the view's bounds coordinates in its superview's.
CGPoint outOf(const UIView& view, CGPoint point) {
    auto middle = boundsMiddle(view);
    auto moved = view.transform().apply(CGPoint{point.x - middle.x, point.y - middle.y});
    return {view.center().x + moved.x, view.center().y + moved.y};
}

// A point of the superview's bounds coordinates in the view's; not a number under a flattening transform.
CGPoint into(const UIView& view, CGPoint point) {
    const auto& t = view.transform();
    auto determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0) return {std::nan(""), std::nan("")};
    CGFloat x = point.x - view.center().x - t.tx, y = point.y - view.center().y - t.ty;
    auto middle = boundsMiddle(view);
    // Applies the inverse of the transform's matrix. With scale 2, centre (50, 50) and bounds of
    // 40 by 40 at zero, the point (60, 50) lies 10 right of the centre, so it gives 20 + 2 * 10 /
    // 4 = 25 across and 20 down.
    return {middle.x + (t.d * x - t.c * y) / determinant, middle.y + (t.a * y - t.b * x) / determinant};
}

}  // namespace

CGPoint UIView::convert(CGPoint point, const std::shared_ptr<UIView>& from) const {
    for (auto view = from.get(); view && view->superview(); view = view->superview().get()) point = outOf(*view, point);
    // The point is now in the coordinates of the source's top view. The path is gathered from this
    // view upwards but must be applied from the top down, so it is walked in reverse.
    std::vector<const UIView*> path;
    for (auto view = this; view->superview(); view = view->superview().get()) path.push_back(view);
    for (auto view = path.rbegin(); view != path.rend(); ++view) point = into(**view, point);
    return point;
}

bool UIView::pointInside(CGPoint point) const {
    return bounds_.contains(point);
}

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
    if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled_ || !pointInside(point)) return nullptr;
    // Goes backwards because later subviews are drawn over earlier ones. Testing the index before
    // lowering it stops the unsigned count at zero, and makes an empty list fall through to this
    // view.
    for (auto index = subviews_.size(); index-- > 0;) {
        const auto& view = subviews_[index];
        if (auto hit = view->hitTest(into(*view, point))) return hit;
    }
    return sharedAs<UIView>();
}

UITraitCollection UIView::rootTraits() {
    return UIScreen::main()->traitCollection().overriding(UIApplication::shared()->fixedUserInterfaceStyle());
}

// Worked out afresh by climbing to the top at each call, whereas traits_ holds what the view was
// last told and is the base for announcing changes.
UITraitCollection UIView::traitCollection() const {
    auto parent = superview();
    auto traits = parent ? parent->traitsBelow(parent->traitCollection()) : rootTraits();
    if (auto controller = viewController_.lock()) traits = traits.overriding(controller->overrideUserInterfaceStyle());
    return traits.overriding(overrideUserInterfaceStyle_);
}

void UIView::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
    checkMainThread();
    overrideUserInterfaceStyle_ = style;
    updateTraits();
}

void UIView::traitCollectionDidChange(const UITraitCollection&) {}

void UIView::updateTraits() {
    auto parent = superview();
    updateTraits(parent ? parent->traitsBelow(parent->traits_) : rootTraits());
}

UITraitCollection UIView::traitsBelow(UITraitCollection traits) const {
    // Only the two forced values are passed down. Playback and spatial fix the direction of the
    // view itself, while its subviews go on with the direction from above.
    if (semanticContentAttribute_ == UISemanticContentAttribute::forceLeftToRight ||
        semanticContentAttribute_ == UISemanticContentAttribute::forceRightToLeft)
        traits.layoutDirection = effectiveUserInterfaceLayoutDirection();
    return traits;
}

UIUserInterfaceLayoutDirection UIView::effectiveUserInterfaceLayoutDirection() const {
    switch (semanticContentAttribute_) {
        case UISemanticContentAttribute::unspecified:
            break;
        case UISemanticContentAttribute::forceRightToLeft:
            return UIUserInterfaceLayoutDirection::rightToLeft;
        case UISemanticContentAttribute::playback:
        case UISemanticContentAttribute::spatial:
        case UISemanticContentAttribute::forceLeftToRight:
            return UIUserInterfaceLayoutDirection::leftToRight;
    }
    return traits_.layoutDirection;
}

void UIView::setSemanticContentAttribute(UISemanticContentAttribute attribute) {
    checkMainThread();
    if (attribute == semanticContentAttribute_) return;
    auto direction = effectiveUserInterfaceLayoutDirection();
    semanticContentAttribute_ = attribute;
    // Compares directions, not attributes: going from unspecified to forceLeftToRight under
    // left-to-right traits needs no new layout.
    if (effectiveUserInterfaceLayoutDirection() != direction) layoutDirectionDidChange();
    // Runs even when this view's own direction stayed. Going from forceLeftToRight to playback
    // under right-to-left traits leaves this view as it was but turns its subviews. Those whose
    // traits stay equal return early.
    for (const auto& view : std::vector(subviews_)) view->updateTraits(traitsBelow(traits_));
}

void UIView::layoutDirectionDidChange() {
    setNeedsUpdateConstraints();  // notes the change for the layout
    setNeedsLayout();
}

void UIView::updateTraits(const UITraitCollection& inherited) {
    auto traits = inherited;
    // The controller hears first, before the comparison below, and what it returns is the base for
    // this view's own override, which therefore wins.
    if (auto controller = viewController_.lock()) traits = controller->updateTraits(traits);
    traits = traits.overriding(overrideUserInterfaceStyle_);
    // What a view was told, the views below it were told from it: they change only when it does.
    if (traits == traits_) return;
    auto direction = effectiveUserInterfaceLayoutDirection();
    // Stored before the hooks run, so code called from them reads the new traits, and the old
    // direction had to be read before this line.
    auto previous = std::exchange(traits_, traits);
    if (effectiveUserInterfaceLayoutDirection() != direction) layoutDirectionDidChange();
    traits.performAsCurrent([&] { traitCollectionDidChange(previous); });
    for (const auto& view : std::vector(subviews_)) view->updateTraits(traitsBelow(traits_));
}

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    checkMainThread();
    // Also holds when the recogniser is already on this view: it is taken out and appended again,
    // so it is never listed twice.
    if (auto previous = recognizer->view()) previous->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->view_ = weakAs<UIView>();
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    checkMainThread();
    if (std::erase(gestureRecognizers_, recognizer) > 0) recognizer->view_.reset();
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    checkMainThread();
    backgroundColor_ = std::move(color);
}

UIColor UIView::tintColor() const {
    if (tintColor_) return *tintColor_;
    if (auto parent = superview()) return parent->tintColor();
    return UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    checkMainThread();
    tintColor_ = std::move(color);
    notifyTintChange();
}

// A subview with its own tint ends the walk on its branch, since everything below it reads that
// tint or a nearer one.
void UIView::notifyTintChange() {
    tintColorDidChange();
    for (const auto& view : std::vector(subviews_))
        if (!view->tintColor_) view->notifyTintChange();
}

std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> UIView::accessibilityElements() const {
    return accessibilityElements_;
}

void UIView::setAccessibilityElements(std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> elements) {
    checkMainThread();
    accessibilityElements_ = std::move(elements);
}

const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() {
    if (!safeAreaLayoutGuide_) {
        // Made only when asked for and then kept, so later calls return the same guide. It is not
        // put in layoutGuides_; allLayoutGuides() adds it for those who need the full set.
        safeAreaLayoutGuide_ = UILayoutGuide::create();
        safeAreaLayoutGuide_->owningView_ = sharedAs<UIView>();
        safeAreaLayoutGuide_->kind_ = UILayoutGuide::Kind::safeArea;
        safeAreaLayoutGuide_->setIdentifier("UIViewSafeAreaLayoutGuide");
        LayoutEngine::noteChange();
    }
    return safeAreaLayoutGuide_;
}

const std::shared_ptr<UILayoutGuide>& UIView::layoutMarginsGuide() {
    if (!layoutMarginsGuide_) {
        layoutMarginsGuide_ = UILayoutGuide::create();
        layoutMarginsGuide_->owningView_ = sharedAs<UIView>();
        layoutMarginsGuide_->kind_ = UILayoutGuide::Kind::margins;
        layoutMarginsGuide_->setIdentifier("UIViewLayoutMarginsGuide");
        LayoutEngine::noteChange();
    }
    return layoutMarginsGuide_;
}

std::vector<std::shared_ptr<UILayoutGuide>> UIView::allLayoutGuides() const {
    auto guides = layoutGuides_;
    for (const auto& own : {safeAreaLayoutGuide_, layoutMarginsGuide_})
        if (own) guides.push_back(own);
    return guides;
}

UIEdgeInsets UIView::safeAreaInsets() const {
    auto parent = superview();
    if (!parent) return safeAreaInsets_;
    auto outer = parent->safeAreaInsets();
    // Measured from the superview's bounds origin, so the distances are to the edges it shows at
    // present, even when its content is scrolled.
    auto frame = this->frame().offsetBy(-parent->bounds().origin.x, -parent->bounds().origin.y);
    auto size = parent->bounds().size;
    auto overlap = [](CGFloat inset, CGFloat distance) { return std::max<CGFloat>(0, inset - distance); };
    // Each edge takes the larger of the view's own inset and what is left of the superview's. With
    // 44 at the superview's top, a view starting at 20 gets 24, and one starting at 60 gets 0 from
    // it.
    return {std::max(safeAreaInsets_.top, overlap(outer.top, frame.minY())),
            std::max(safeAreaInsets_.left, overlap(outer.left, frame.minX())),
            std::max(safeAreaInsets_.bottom, overlap(outer.bottom, size.height - frame.maxY())),
            std::max(safeAreaInsets_.right, overlap(outer.right, size.width - frame.maxX()))};
}

void UIView::setSafeAreaInsets(UIEdgeInsets insets) {
    checkMainThread();
    safeAreaInsets_ = insets;
    LayoutEngine::noteChange();
    setNeedsLayout();
}

void UIView::setLayoutMargins(UIEdgeInsets margins) {
    checkMainThread();
    if (margins == layoutMargins_) return;
    layoutMargins_ = margins;
    LayoutEngine::noteChange();
    setNeedsLayout();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    checkMainThread();
    translatesAutoresizingMask_ = translates;
    LayoutEngine::noteChange();
}

void UIView::setAutoresizingMask(UIViewAutoresizing mask) {
    checkMainThread();
    autoresizingMask_ = mask;
    LayoutEngine::noteChange();
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    checkMainThread();
    if (auto owner = guide->owningView()) {
        if (owner.get() == this) return;
        // A move drops the constraints made with the guide under its old owner. Adding it again to
        // the same owner returns above and keeps them.
        owner->removeLayoutGuide(guide);
    }
    guide->owningView_ = sharedAs<UIView>();
    layoutGuides_.push_back(guide);
    LayoutEngine::noteChange();
}

void UIView::removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    checkMainThread();
    if (std::erase(layoutGuides_, guide) == 0) return;
    // Constraints are dropped only after the guide was found in this view's own list, so a guide
    // of another view, or one of the two made on first use, is left untouched.
    deactivateConstraints([&](const std::shared_ptr<Foundation::NSObject>& item) { return item == guide; });
    guide->owningView_.reset();
    LayoutEngine::noteChange();
}

UILayoutPriority UIView::contentHuggingPriority(NSLayoutConstraint::Axis forAxis) const {
    return hugging_[static_cast<int>(forAxis)];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraint::Axis forAxis) {
    checkMainThread();
    // The axis value is used as the index into an array of two, so it has to be 0 or 1. The
    // compression resistance below is stored the same way.
    hugging_[static_cast<int>(forAxis)] = priority;
    LayoutEngine::noteChange();
}

UILayoutPriority UIView::contentCompressionResistancePriority(NSLayoutConstraint::Axis forAxis) const {
    return compressionResistance_[static_cast<int>(forAxis)];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, NSLayoutConstraint::Axis forAxis) {
    checkMainThread();
    compressionResistance_[static_cast<int>(forAxis)] = priority;
    LayoutEngine::noteChange();
}

// Goes through the setters, so the overridden ones of a subclass and their side effects apply. The
// value must hold exactly the type named, as any_cast does not convert: a plain int for the tag
// stops the process.
void UIView::setValue(const std::any& value, const std::string& forKey) {
    checkMainThread();
    if (forKey == "tag") {
        setTag(attributeValue<std::int64_t>(value, forKey));
    } else if (forKey == "alpha") {
        setAlpha(attributeValue<CGFloat>(value, forKey));
    } else if (forKey == "hidden") {
        setHidden(attributeValue<bool>(value, forKey));
    } else if (forKey == "clipsToBounds") {
        setClipsToBounds(attributeValue<bool>(value, forKey));
    } else if (forKey == "userInteractionEnabled") {
        setUserInteractionEnabled(attributeValue<bool>(value, forKey));
    } else if (forKey == "accessibilityIdentifier") {
        setAccessibilityIdentifier(attributeValue<std::string>(value, forKey));
    } else if (forKey == "backgroundColor") {
        setBackgroundColor(attributeValue<UIColor>(value, forKey));
    } else if (forKey == "tintColor") {
        setTintColor(attributeValue<UIColor>(value, forKey));
    } else {
        Base::fatalError("This class is not key value coding-compliant for the key " + forKey + ".");
    }
}

void UIView::wrongAttributeType(const std::string& key) {
    Base::fatalError("The value for the key " + key + " is not of the property's type.");
}

void UIView::applyRuntimeAttributes(const Foundation::NSCoder& coder) {
    // setValue() is virtual, so a subclass's own keys are answered there. This runs after
    // didCreate(), and so overwrites what that set for the same properties.
    for (const auto& [key, value] : coder.runtimeAttributes()) setValue(value, key);
}

}  // namespace UIKit
