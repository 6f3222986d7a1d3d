/*
 * Keeps the view tree: adding goes through attach, which takes the view from its old parent before
 * linking it to the new one. Changes of size or of subviews only set a flag; layoutIfNeeded later
 * walks down from a view and runs layoutSubviews where the flag is set.
 */
#include "Platform/UIKit/UIView.hpp"

#include <algorithm>
#include <cstddef>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/UIKit/UIViewController.hpp"
#include "Platform/UIKit/UIWindow.hpp"

namespace UIKit {

std::shared_ptr<UIView> UIView::create(CGRect frame) {
    return std::shared_ptr<UIView>(new UIView(frame));
}

UIView::UIView(CGRect frame) : frame_(frame) {}

UIView::~UIView() = default;

std::shared_ptr<UIResponder> UIView::next() const {
    // A controller's root view passes to the controller first, not to its superview.
    if (auto controller = viewController_.lock()) return controller;
    return superview();
}

void UIView::setFrame(CGRect frame) {
    // Moving a view without resizing it asks for no layout.
    if (frame.size != frame_.size) setNeedsLayout();
    frame_ = frame;
}

void UIView::setBounds(CGRect bounds) {
    // Bounds and frame share one size, so this resizes the frame too and leaves its origin alone.
    if (bounds.size != frame_.size) setNeedsLayout();
    boundsOrigin_ = bounds.origin;
    frame_.size = bounds.size;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    Base::SequenceChecker::mainThread().check("a view");
    attach(view, subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t at) {
    attach(view, at);
}

void UIView::attach(const std::shared_ptr<UIView>& view, std::size_t at) {
    // A view inside its own subtree would own itself.
    if (isDescendant(*view)) Base::fatalError("Can't add a view as a subview of itself or of its own subviews");
    // Comes before the insertion, so the index counts without the view: in {a, b, c}, inserting a
    // at 2 gives {b, c, a}.
    view->removeFromSuperview();
    // Clamping matters to addSubview too: re-adding one of three subviews passes 3 when only two
    // remain.
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(at, subviews_.size())), view);
    view->superview_ = sharedAs<UIView>();
    setNeedsLayout();
}

void UIView::removeFromSuperview() {
    Base::SequenceChecker::mainThread().check("a view");
    auto parent = superview();
    if (!parent) return;
    auto self = sharedAs<UIView>();  // the superview may hold the last reference
    std::erase(parent->subviews_, self);
    superview_.reset();
    parent->setNeedsLayout();
}

// The walk starts at the view itself, so a view counts as its own descendant; attach needs that to
// refuse adding a view to itself.
bool UIView::isDescendant(const UIView& view) const {
    for (auto ancestor = std::static_pointer_cast<const UIView>(shared_from_this()); ancestor;
         ancestor = ancestor->superview()) {
        if (ancestor.get() == &view) return true;
    }
    return false;
}

std::shared_ptr<UIWindow> UIView::window() const {
    auto top = std::const_pointer_cast<UIView>(std::static_pointer_cast<const UIView>(shared_from_this()));
    while (auto parent = top->superview()) top = parent;
    // Null when the topmost view is not a window; a window without a superview finds itself.
    return std::dynamic_pointer_cast<UIWindow>(top);
}

void UIView::setHidden(bool hidden) {
    hidden_ = hidden;
}

void UIView::setAccessibilityIdentifier(std::optional<std::string> identifier) {
    accessibilityIdentifier_ = std::move(identifier);
}

void UIView::layoutIfNeeded() {
    Base::SequenceChecker::mainThread().check("a view");
    if (needsLayout_) {
        // Cleared first, so a setNeedsLayout() made during layoutSubviews() stays pending for the
        // next pass.
        needsLayout_ = false;
        layoutSubviews();
    }
    // Walks a copy, as a layout may add or remove subviews and so invalidate the iterators.
    for (const auto& view : std::vector(subviews_)) view->layoutIfNeeded();
}

void UIView::layoutSubviews() {}

}  // namespace UIKit
