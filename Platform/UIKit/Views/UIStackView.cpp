/*
 * Turns a list of arranged subviews into layout constraints along and across one axis. The setters
 * and the methods that edit the list change state and ask for a constraint update; nothing is
 * rebuilt on the spot. updateConstraints() then compares a key of the current inputs with the one
 * last built from, and only when they differ drops the old constraints and spacer guides and has
 * arrange() make new ones. The list holds weak references and counts a view only while the stack
 * is its superview, so a view that dies or moves elsewhere drops out without being removed by
 * hand.
 */
#include "Platform/UIKit/Views/UIStackView.hpp"

#include <algorithm>
#include <utility>

#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

namespace UIKit {
namespace {

using Attribute = NSLayoutAttribute;
using Relation = NSLayoutRelation;

// A view's edges, size and centre along one axis.
struct Line {
    Attribute leading, trailing, size, center;
};

// Maps an axis to the attributes to constrain, so arrange() is written once for both directions.
// The horizontal case uses leading and trailing, not left and right, so it follows the layout
// direction.
Line line(NSLayoutConstraint::Axis axis) {
    if (axis == NSLayoutConstraint::Axis::horizontal)
        return {Attribute::leading, Attribute::trailing, Attribute::width, Attribute::centerX};
    return {Attribute::top, Attribute::bottom, Attribute::height, Attribute::centerY};
}

NSLayoutConstraint::Axis other(NSLayoutConstraint::Axis axis) {
    return axis == NSLayoutConstraint::Axis::horizontal ? NSLayoutConstraint::Axis::vertical
                                                        : NSLayoutConstraint::Axis::horizontal;
}

// Sizes in proportion give way to anything required.
constexpr UILayoutPriority proportionalPriority = 999;
// Across the axis, a stack not aligned to fill is as thick as its thickest view, below any wish of
// its own views or of the fitting.
constexpr UILayoutPriority canvasFitPriority = 49;
// With nothing shown, a stack is no longer along its axis than its margins, unless something required
// holds it open.
constexpr UILayoutPriority emptyCanvasPriority = 999;

// Where the views' own priorities tie, a fill stack settles by index: each earlier view is kept as small
// as everything else allows, so spare length goes to the later views and a shortfall is taken from the
// earlier ones. Below every other wish, and each earlier view's wish above the next one's.
UILayoutPriority tieBreakPriority(std::size_t index, std::size_t count) {
    // With three views the first gets 2 - 1/3, about 1.67, and the second 2 - 2/3, about 1.33. The
    // last is given no such wish by arrange(), so the values used stay between 1 and 2, below
    // canvasFitPriority.
    return static_cast<float>(2 - static_cast<double>(index + 1) / static_cast<double>(count));
}

}  // namespace

std::shared_ptr<UIStackView> UIStackView::create(CGRect frame) {
    return finishCreating(new UIStackView(frame));
}

UIStackView::~UIStackView() = default;

void UIStackView::didCreate() {
    UIView::didCreate();
    // With zero margins, switching on margin-relative arrangement moves nothing until margins are
    // set.
    setLayoutMargins({});
}

void UIStackView::setAxis(NSLayoutConstraint::Axis axis) {
    checkMainThread();
    axis_ = axis;
    setNeedsUpdateConstraints();
}

void UIStackView::setSpacing(CGFloat spacing) {
    checkMainThread();
    spacing_ = spacing;
    setNeedsUpdateConstraints();
}

void UIStackView::setDistribution(Distribution distribution) {
    checkMainThread();
    distribution_ = distribution;
    setNeedsUpdateConstraints();
}

void UIStackView::setAlignment(Alignment alignment) {
    checkMainThread();
    alignment_ = alignment;
    setNeedsUpdateConstraints();
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    checkMainThread();
    layoutMarginsRelative_ = relative;
    setNeedsUpdateConstraints();
}

bool UIStackView::arranges(const UIView& view) const {
    return view.superview().get() == this;
}

std::vector<std::shared_ptr<UIView>> UIStackView::arrangedSubviews() const {
    std::vector<std::shared_ptr<UIView>> views;
    // Entries that fail the test are skipped, not erased. A view that leaves and comes back as a
    // subview is arranged again, unless an insertion has rewritten the list in between.
    for (const auto& entry : arranged_)
        if (auto view = entry.lock(); view && arranges(*view)) views.push_back(view);
    return views;
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arrangedSubviews().size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t at) {
    auto views = arrangedSubviews();
    // Taking the view out first makes inserting it again a move, and `at` counts in the list
    // without it. Inserting A at 2 in A, B, C gives B, C, A. An index past the end is pinned to
    // the end, which addArrangedSubview relies on when the view is already arranged.
    std::erase(views, view);
    views.insert(views.begin() + static_cast<std::ptrdiff_t>(std::min(at, views.size())), view);
    arranged_.assign(views.begin(), views.end());
    // Otherwise constraints made from the view's frame would compete with those of the
    // arrangement.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (!arranges(*view)) addSubview(view);
    setNeedsUpdateConstraints();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    // Custom spacing set after the view is kept, and applies again if the view is put back.
    std::erase_if(arranged_, [&](const std::weak_ptr<UIView>& entry) { return entry.lock() == view; });
    setNeedsUpdateConstraints();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after) {
    checkMainThread();
    // Drops the view's earlier entry and those of dead views, so each live view has at most one
    // spacing and the list does not grow with views that are gone.
    std::erase_if(customSpacing_,
                  [&](const auto& entry) { return entry.first.expired() || entry.first.lock() == after; });
    customSpacing_.emplace_back(after, spacing);
    setNeedsUpdateConstraints();
}

CGFloat UIStackView::customSpacing(const std::shared_ptr<UIView>& after) const {
    for (const auto& [view, spacing] : customSpacing_)
        if (view.lock() == after) return spacing;
    return spacingUseDefault;
}

// Everything the arrangement is made from.
std::vector<double> UIStackView::arrangementKey() const {
    // Any new input that arrange() reads must be added to this key too; otherwise a change to it
    // would leave the old constraints in place.
    auto margins = layoutMargins();
    std::vector<double> key{static_cast<double>(axis_),
                            spacing_,
                            static_cast<double>(distribution_),
                            static_cast<double>(alignment_),
                            static_cast<double>(layoutMarginsRelative_),
                            margins.top,
                            margins.left,
                            margins.bottom,
                            margins.right,
                            static_cast<double>(effectiveUserInterfaceLayoutDirection())};
    for (const auto& view : arrangedSubviews()) {
        // The address stands for the view's identity, so a reordering changes the key as well.
        key.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(view.get())));
        key.push_back(view->isHidden());
        key.push_back(customSpacing(view));
        // Only this distribution writes the views' intrinsic sizes into its multipliers and
        // constants. In the others the constraints do not depend on them, and a size change needs
        // no rebuild.
        if (distribution_ == Distribution::fillProportionally) {
            auto size = view->intrinsicContentSize();
            key.push_back(axis_ == NSLayoutConstraint::Axis::horizontal ? size.width : size.height);
        }
    }
    return key;
}

void UIStackView::updateConstraints() {
    UIView::updateConstraints();
    auto key = arrangementKey();
    // Keeps repeated passes cheap. The stored key starts empty while a new one has its fixed
    // values even without views, so the first pass does build.
    if (key == arrangedKey_) return;
    arrangedKey_ = std::move(key);
    // The old constraints go before the guides they may refer to, and both go before arrange()
    // fills the two lists afresh.
    NSLayoutConstraint::deactivate(arrangement_);
    arrangement_.clear();
    for (const auto& spacer : spacers_) removeLayoutGuide(spacer);
    spacers_.clear();
    arrange();
    NSLayoutConstraint::activate(arrangement_);
}

void UIStackView::arrange() {
    auto self = sharedAs<UIStackView>();
    // Reads as item.attribute relation to.toAttribute * multiplier + constant; with a null `to`
    // the constant stands alone. The constant comes before the multiplier here, the reverse of
    // NSLayoutConstraint::create. Nothing is active until updateConstraints() activates the whole
    // list.
    auto make = [&](const std::shared_ptr<Foundation::NSObject>& item, Attribute attribute, Relation relation,
                    const std::shared_ptr<Foundation::NSObject>& to, Attribute toAttribute, CGFloat constant,
                    CGFloat multiplier = 1, UILayoutPriority priority = UILayoutPriority::required()) {
        auto constraint = NSLayoutConstraint::create(item, attribute, relation, to, toAttribute, multiplier, constant);
        constraint->setPriority(priority);
        arrangement_.push_back(std::move(constraint));
    };
    // Makes an invisible guide that takes part in layout like a view, and records it so that the
    // next rebuild can remove it.
    auto spacer = [&] {
        auto guide = UILayoutGuide::create();
        addLayoutGuide(guide);
        spacers_.push_back(guide);
        return guide;
    };
    auto along = line(axis_), across = line(other(axis_));
    auto margins = layoutMarginsRelative_ ? layoutMargins() : UIEdgeInsets{};
    bool horizontal = axis_ == NSLayoutConstraint::Axis::horizontal;
    // Leading is the right of a right-to-left stack.
    if (effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft)
        std::swap(margins.left, margins.right);
    CGFloat before = horizontal ? margins.left : margins.top, after = horizontal ? margins.right : margins.bottom;
    CGFloat acrossBefore = horizontal ? margins.top : margins.left;
    CGFloat acrossAfter = horizontal ? margins.bottom : margins.right;

    std::vector<std::shared_ptr<UIView>> shown;
    for (const auto& view : arrangedSubviews()) {
        if (!view->isHidden()) {
            shown.push_back(view);
            continue;
        }
        // A hidden view gets length 0 and a fixed place at the leading corner, so its position
        // stays determined while it takes no room. It is left out of `shown`, so no spacing is
        // counted for it either.
        make(view, along.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0);
        make(view, along.leading, Relation::equal, self, along.leading, before);
        make(view, across.leading, Relation::equal, self, across.leading, acrossBefore);
    }
    if (shown.empty()) {
        make(self, along.size, Relation::equal, nullptr, Attribute::notAnAttribute, before + after, 1,
             emptyCanvasPriority);
        // The code below takes the first and last shown view, so there must be at least one.
        return;
    }
    make(shown.front(), along.leading, Relation::equal, self, along.leading, before);
    // The stack is the first item here, so the margin is a positive constant: the stack's end lies
    // `after` beyond the last view's.
    make(self, along.trailing, Relation::equal, shown.back(), along.trailing, after);

    // Adds up the length that is not the views' own, margins and gaps, for the proportional sizes
    // below.
    CGFloat spacings = before + after;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const auto &a = shown[i], &b = shown[i + 1];
        CGFloat gap = customSpacing(a);
        // Also covers a view whose custom spacing was explicitly set to the default marker.
        if (gap == spacingUseDefault) gap = spacing_;
        spacings += gap;
        if (distribution_ == Distribution::equalSpacing || distribution_ == Distribution::equalCentering) {
            bool centres = distribution_ == Distribution::equalCentering;
            auto guide = spacer();
            // The guide fills the space between two neighbours, from edge to edge, or from centre
            // to centre for equalCentering.
            make(guide, along.leading, Relation::equal, a, centres ? along.center : along.trailing, 0);
            make(b, centres ? along.center : along.leading, Relation::equal, guide, along.trailing, 0);
            // Between centres the guide's length includes half of each view, so the minimum gap
            // has to be put on the views' edges instead of on the guide.
            if (centres)
                make(b, along.leading, Relation::greaterThanOrEqual, a, along.trailing, gap);
            else
                make(guide, along.size, Relation::greaterThanOrEqual, nullptr, Attribute::notAnAttribute, gap);
            // Each later guide is tied to the first, which makes all the distances equal. The
            // first has nothing to match.
            if (spacers_.size() > 1) make(guide, along.size, Relation::equal, spacers_.front(), along.size, 0);
        } else {
            make(b, along.leading, Relation::equal, a, along.trailing, gap);
        }
    }

    if (distribution_ == Distribution::fillEqually) {
        for (std::size_t i = 1; i < shown.size(); ++i)
            make(shown[i], along.size, Relation::equal, shown.front(), along.size, 0);
    } else if (distribution_ == Distribution::fill) {
        // The last view is left out, so it is the one that takes spare length when nothing
        // stronger decides.
        for (std::size_t i = 0; i + 1 < shown.size(); ++i)
            make(shown[i], along.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0, 1,
                 tieBreakPriority(i, shown.size()));
    } else if (distribution_ == Distribution::fillProportionally) {
        std::vector<CGFloat> sizes;
        for (const auto& view : shown) {
            auto size = view->intrinsicContentSize();
            // A negative size, as a view without an intrinsic one reports, counts as 0.
            sizes.push_back(std::max<CGFloat>(0, horizontal ? size.width : size.height));
        }
        CGFloat total = 0;
        for (auto size : sizes) total += size;
        // Each view gets its share of the stack's length less its share of the spacings. For sizes
        // 100 and 300 with a gap of 20 in a stack 220 long, the first is 55 - 5 = 50 and the
        // second 165 - 15 = 150, which with the gap makes 220. With a total of 0 there are no
        // shares, and the loop is skipped rather than dividing by it.
        for (std::size_t i = 0; i < shown.size() && total > 0; ++i)
            make(shown[i], along.size, Relation::equal, self, along.size, -sizes[i] / total * spacings,
                 sizes[i] / total, proportionalPriority);
    }

    for (const auto& view : shown) {
        switch (alignment_) {
            case Alignment::fill:
                make(view, across.leading, Relation::equal, self, across.leading, acrossBefore);
                make(self, across.trailing, Relation::equal, view, across.trailing, acrossAfter);
                break;
            case Alignment::leading:
            case Alignment::firstBaseline:
                make(view, across.leading, Relation::equal, self, across.leading, acrossBefore);
                // One edge is fixed and the other only bounded, so a view keeps its own thickness
                // yet cannot pass the margin.
                make(self, across.trailing, Relation::greaterThanOrEqual, view, across.trailing, acrossAfter);
                break;
            case Alignment::trailing:
            case Alignment::lastBaseline:
                make(self, across.trailing, Relation::equal, view, across.trailing, acrossAfter);
                make(view, across.leading, Relation::greaterThanOrEqual, self, across.leading, acrossBefore);
                break;
            case Alignment::center:
                // Centres in the room between the margins, not in the stack. With 10 before and 4
                // after in a stack 100 thick, that room runs from 10 to 96; its middle is 53, the
                // stack's centre plus 3.
                make(view, across.center, Relation::equal, self, across.center, (acrossBefore - acrossAfter) / 2);
                make(view, across.leading, Relation::greaterThanOrEqual, self, across.leading, acrossBefore);
                make(self, across.trailing, Relation::greaterThanOrEqual, view, across.trailing, acrossAfter);
                break;
        }
    }
    // The views only push the stack's edges outwards here, so a weak wish for thickness 0 draws it
    // in until the thickest view stops it. Filled views are tied to both edges and need no such
    // pull.
    if (alignment_ != Alignment::fill)
        make(self, across.size, Relation::equal, nullptr, Attribute::notAnAttribute, 0, 1, canvasFitPriority);
}

}  // namespace UIKit
