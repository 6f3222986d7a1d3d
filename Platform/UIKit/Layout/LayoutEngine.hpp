#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/UIKit/Layout/LayoutSolver.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace UIKit {

class UILayoutGuide;
class UIView;

// The layout of one view tree, kept by the tree's root view and updated incrementally: every active
// constraint of the tree, the constraints that stand for translated autoresizing masks, intrinsic
// sizes (hugging and compression resistance), the safe-area and margins guides, in one solver.
//
// Layout space: each view and guide has a left, top, width and height in the coordinates of the
// root's bounds with every bounds origin taken as zero (constraints to a scroll view reach its
// content); a frame is a view's rectangle less its superview's origin. The root stays at its own
// size.
//
// Leading and trailing are an item's left and right, or its right and left where its effective layout
// direction (a guide's owning view's) is right to left; a constraint naming a flipped side has its
// constant run leftwards, so an inset from the leading edge stays an inset. Left and right never flip.
//
// A pass, from UIView::layoutIfNeeded (or the main queue's next turn after setNeedsLayout for a
// window on show): bring the solver up to date with whatever changed since the last pass
// (noteChange; where only constants and intrinsic sizes changed, noteConstant and noteIntrinsicSize,
// the tree is not read again: the noted constants move and the intrinsic sizes are asked again),
// solve, set every frame that moved, then top-down run layoutSubviews where a layout is pending,
// solving again when a layoutSubviews moved translated views; then ask the intrinsic sizes again, and
// go round again (at most a few times) where they changed after the views learned their widths.
//
// A scroll view's edges, as a descendant's constraints name them, are those of its content, which starts
// at its bounds origin and is as large as those constraints make it; the pass gives that size to the
// scroll view's contentSize. Its width and height, and anything outside it, see its frame.
//
// Extending it: an owner of custom geometry (scroll content, self-sizing rows) either sets the frames
// of translated views (their autoresizing constraints follow) or adds constraints; a view computing
// its size from its subtree asks fittingSize. A pass may be asked for from inside layoutSubviews or
// intrinsicContentSize: while the engine reads the tree, a nested pass only runs the pending
// layoutSubviews.
class PLATFORM_API LayoutEngine {
public:
    // The first line of what is logged when required constraints contradict each other.
    static constexpr std::string_view unsatisfiableMessage = "Unable to simultaneously satisfy constraints.";

    // A pass over the view's tree, laying out the view's subtree.
    static void layoutIfNeeded(UIView& view);
    // The smallest (or largest) size of the view's own subtree near the target at the priorities,
    // from the constraints held inside the subtree only; no frame changes.
    static CoreGraphics::CGSize fittingSize(UIView& view, CoreGraphics::CGSize target, UILayoutPriority horizontal,
                                            UILayoutPriority vertical);
    // Whether the solved frame of the view could be another, as good.
    static bool hasAmbiguousLayout(UIView& view);
    // Something a layout reads has changed: constraints, a translated view's frame or mask, an intrinsic
    // size, the tree.
    static void noteChange();
    // Lighter notes: an active constraint's constant, or a view's intrinsic size, changed.
    static void noteConstant(const NSLayoutConstraint& constraint);
    static void noteIntrinsicSize();
    // The view, whose frame its superview sets and that nothing outside its subtree constrains (a list's
    // cell), is laid out as a tree of its own: its superview's tree holds none of its constraints, and a
    // pass over that tree lays the view out with its own engine at the frame it was given. A list calls
    // it on each cell it adds; the view stays apart, and keeps its engine, wherever it moves.
    static void layOutApart(UIView& view);
    // Asks for a pass over the window of the view on the main queue's next turn.
    static void scheduleMainQueuePass(const UIView& view);
    // For measuring and inspecting: the solver of the view's tree as the last pass left it, and the
    // solver constraint an active constraint became there (none while broken or not yet read).
    static const LayoutSolver& solver(UIView& view);
    static std::optional<LayoutSolver::Constraint> solverConstraint(UIView& view, const NSLayoutConstraint& constraint);

    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;
    ~LayoutEngine();

private:
    friend class UIView;
    using Constraint = LayoutSolver::Constraint;
    using Variable = LayoutSolver::Variable;
    using Expression = LayoutSolver::Expression;
    using Relation = LayoutSolver::Relation;
    using Views = std::vector<std::shared_ptr<UIView>>;
    struct Bound;
    using Rebinding = std::vector<std::pair<std::shared_ptr<NSLayoutConstraint>, Bound*>>;

    // A view or a guide, with its variables and the constraints made for it.
    struct Item {
        std::weak_ptr<Foundation::NSObject> object;
        UIView* view = nullptr;
        UILayoutGuide* guide = nullptr;
        Variable x, y, width, height;
        // Root size, translated frame and mask, or guide insets; the key says what they were made from.
        std::vector<std::optional<Constraint>> pins;
        std::vector<std::pair<Expression, double>> pinned;  // what the pins were made from, at their priorities
        std::vector<double> pinKey;
        std::optional<Constraint> hugging[2], resistance[2];
        double intrinsic[2] = {-1, -1};
        float huggingPriority[2] = {0, 0}, resistancePriority[2] = {0, 0};
        int uses = 0;              // active constraints that name it
        bool rightToLeft = false;  // its leading and trailing are its right and left
        // A scroll view's content extent, made once a descendant's constraint reaches it.
        std::optional<Variable> contentWidth, contentHeight;
        std::optional<Constraint> contentRest[2];
        int contentUses = 0;
        std::uint64_t stamp = 0;
    };
    // An active NSLayoutConstraint as the solver has it; no handle while it is broken or reaches
    // outside the tree.
    struct Bound {
        std::weak_ptr<NSLayoutConstraint> constraint;
        std::optional<Constraint> handle;
        const Foundation::NSObject* first = nullptr;
        const Foundation::NSObject* second = nullptr;
        const Foundation::NSObject* content = nullptr;  // the scroll view whose content it reaches
        double constant = 0;
        float priority = 0;
        int flipped = 0;  // which of its sides ran right to left when it was bound
        bool bound = false;
        bool outside = false;
        std::uint64_t stamp = 0;
        std::size_t order = 0;  // its place among the constraints as the tree was last read whole
    };
    // What a solver constraint stands for, for the conflict log.
    struct Origin {
        std::weak_ptr<NSLayoutConstraint> constraint;
        const Item* item = nullptr;
        const char* kind = nullptr;
    };
    struct Fitting {
        CoreGraphics::CGSize target;
        UILayoutPriority horizontal, vertical;
    };

    LayoutEngine(const std::shared_ptr<UIView>& root, std::optional<Fitting> fitting);
    static std::shared_ptr<LayoutEngine> engineOf(UIView& view);
    static bool isApart(const UIView& view);
    void collect(const std::shared_ptr<UIView>& view, Views& views) const;

    Views sync();
    void syncTree(const Views& views);
    void syncConstants(const Views& views, std::uint64_t since);
    void restate(const NSLayoutConstraint& constraint, Bound& bound, bool turned, bool removed, Rebinding& retried);
    void bindInOrder(Rebinding& constraints);
    Views readTree() const;
    Item& item(const std::shared_ptr<Foundation::NSObject>& object);
    Item* find(const Foundation::NSObject* object);
    void dropItem(Item& item);
    void updatePins(Item& item);
    void pin(Item& item, std::vector<double> key, const std::vector<std::pair<Expression, double>>& pins,
             const char* kind);
    void pinRoot(Item& item, UIView& view);
    void pinTranslated(Item& item, UIView& view);
    void pinGuide(Item& item, UILayoutGuide& guide);
    bool updateIntrinsic(Item& item, UIView& view);
    void bind(const std::shared_ptr<NSLayoutConstraint>& constraint, Bound& bound);
    void unbind(Bound& bound);
    std::optional<Expression> expression(const NSLayoutConstraint& constraint, Item** content);
    int flipped(const NSLayoutConstraint& constraint);
    Expression attribute(const Item& item, NSLayoutAttribute attribute) const;
    bool reachesContent(const Item& scroll, NSLayoutAttribute attribute, const Item& other) const;
    Expression contentAttribute(Item& scroll, NSLayoutAttribute attribute);
    std::optional<Constraint> add(const Expression& expression, Relation relation, double priority, Origin origin);
    void remove(std::optional<Constraint>& constraint);
    void reconstant(std::optional<Constraint>& constraint, double constant, const Origin& origin);
    void reportConflict(const Origin& broken, const std::vector<Constraint>& involved) const;
    std::string describe(const Origin& origin) const;

    void apply(const Views& views);
    bool refreshIntrinsics(const Views& views);
    // Runs the pending layoutSubviews top-down; whether there were any.
    bool walk(UIView& view);
    CoreGraphics::CGRect solvedRect(const Item& item) const;

    std::weak_ptr<UIView> root_;
    std::optional<Fitting> fitting_;
    LayoutSolver solver_;
    std::unordered_map<const Foundation::NSObject*, Item> items_;
    std::unordered_map<const NSLayoutConstraint*, Bound> constraints_;
    std::unordered_map<std::uint32_t, Origin> origins_;
    std::uint64_t revision_ = 0;
    std::uint64_t structure_ = 0;  // the structure the last pass read
    std::uint64_t stamp_ = 0;
    bool reading_ = false;    // while it asks the tree: a nested pass only lays out
    bool unpinning_ = false;  // updatePins only takes stale pins out
    bool apart_ = false;      // the root is laid out apart from its superview's tree
};

}  // namespace UIKit
