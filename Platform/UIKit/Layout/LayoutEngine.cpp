/*
 * Turns the constraints, autoresizing masks, guide insets and intrinsic sizes of a view tree into
 * linear constraints for a LayoutSolver, and writes the solved values back as frames. A pass
 * starts in layoutIfNeeded: engineOf finds the engine at the tree's root, sync reads the tree into
 * the solver, apply sets the frames and walk calls layoutSubviews, repeating while sizes or
 * constraints still change. The counters revision and structure, with the list of changed
 * constants, tell an engine whether it is up to date, may move constants alone or must read the
 * whole tree. While reading_ is set, calls that come back from views neither sync nor solve.
 */
#include "Platform/UIKit/Layout/LayoutEngine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/OS/OSLog.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Views/UIScrollView.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Rounds of solving and asking intrinsic sizes again in one pass.
constexpr int maxRounds = 4;
// A root keeps its own size unless its constraints must have another.
constexpr double rootSizePriority = 999.5;

// Counts the changes noted through the note… methods. An engine whose own revision_ differs from
// it has something to read.
std::uint64_t& revision() {
    static std::uint64_t value = 1;
    return value;
}

// Moves on with every change but constants and intrinsic sizes: until it does, each engine's items and
// bound constraints stand as its last pass read them.
std::uint64_t& structure() {
    static std::uint64_t value = 1;
    return value;
}

// The constraints whose constants changed since the last change of structure, with the revision of each.
struct Restated {
    // The value revision() had just after this change, so an engine can tell entries it has read
    // from newer ones.
    std::uint64_t revision;
    const NSLayoutConstraint* constraint;
};
// Entries leave the list only in noteChange, so this bounds its growth. The change that finds it
// full is noted as a structural one instead, at the price of a whole reading by each engine.
constexpr std::size_t maxRestated = 4096;

// Kept in rising order of revision, which lets syncConstants scan from the back and stop at the
// first entry it has already read. The pointers serve as lookup keys into constraints_ and are not
// followed from here.
std::vector<Restated>& restated() {
    static std::vector<Restated> list;
    return list;
}

// A solved value as the arithmetic meant it: 89.99999999 is 90.
double snap(double value) {
    // Takes the nearest multiple of 1/1024 only when it lies within a millionth. A half stays
    // exactly 0.5, while 33.33333333 is kept as it is, since its nearest multiple is 33.33300781,
    // too far away to be the same value.
    double rounded = std::round(value * 1024) / 1024;
    return std::abs(rounded - value) < 1e-6 ? rounded : value;
}

const std::shared_ptr<OS::OSLog>& log() {
    static auto handle = OS::OSLog::create("UIKit", "LayoutConstraints");
    return handle;
}

LayoutSolver::Relation relation(NSLayoutRelation relation) {
    switch (relation) {
        case NSLayoutRelation::lessThanOrEqual:
            return LayoutSolver::Relation::lessThanOrEqual;
        case NSLayoutRelation::equal:
            return LayoutSolver::Relation::equal;
        case NSLayoutRelation::greaterThanOrEqual:
            return LayoutSolver::Relation::greaterThanOrEqual;
    }
    // Reached only by a value that is none of the enumerators; it counts as equality.
    return LayoutSolver::Relation::equal;
}

const char* attributeName(NSLayoutAttribute attribute) {
    static const char* names[] = {"notAnAttribute", "left",  "right",  "top",     "bottom", "leading",
                                  "trailing",       "width", "height", "centerX", "centerY"};
    // The enumerator's value is the index, so the table must keep the order of NSLayoutAttribute,
    // with notAnAttribute at 0. A new attribute needs its name at the matching place.
    return names[static_cast<int>(attribute)];
}

std::string number(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 8.0 prints as 8, a third as
    // 0.333333. The text is for messages, not for reading a value back.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Whether the two name the same object; reads no counts, unlike locking the weak one.
template <class A, class B>
bool sameOwner(const A& a, const B& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

std::string address(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", object);
    return text;
}

}  // namespace

// Entry points

void LayoutEngine::noteChange() {
    // With structure moved on as well as revision, the next sync of an engine takes the syncTree
    // path, so the separate constants noted before no longer matter.
    ++revision();
    ++structure();
    restated().clear();  // every engine reads the whole tree again
}

// Leaves structure alone, so engines may take the short path through syncConstants.
void LayoutEngine::noteConstant(const NSLayoutConstraint& constraint) {
    if (restated().size() >= maxRestated) return noteChange();
    // The entry carries the revision after the increment, so it is newer than what an engine
    // stored at its last sync and passes the test against `since`.
    restated().push_back({++revision(), &constraint});
}

void LayoutEngine::noteIntrinsicSize() {
    // Needs no list of views: sync asks the views of the tree for their sizes on both of its
    // paths.
    ++revision();
}

bool LayoutEngine::isApart(const UIView& view) {
    // Having an engine is not enough, because engineOf also leaves one on an ordinary root. If
    // such a root later gets a superview, engineOf climbs past it and that engine is not used.
    return view.layoutEngine_ && view.layoutEngine_->apart_;
}

// Climbs to the nearest view laid out apart, or else to the topmost superview, and makes the
// engine there on first use. Views of one tree thereby share one solver.
std::shared_ptr<LayoutEngine> LayoutEngine::engineOf(UIView& view) {
    auto root = view.sharedAs<UIView>();
    while (!isApart(*root))
        if (auto parent = root->superview())
            root = parent;
        else
            break;
    if (!root->layoutEngine_) root->layoutEngine_ = std::shared_ptr<LayoutEngine>(new LayoutEngine(root, std::nullopt));
    return root->layoutEngine_;
}

// The root is held weakly because the view owns its engine; a strong pointer would keep both alive
// for good. Only fittingSize passes a fitting.
LayoutEngine::LayoutEngine(const std::shared_ptr<UIView>& root, std::optional<Fitting> fitting)
    : root_(root), fitting_(fitting) {}

LayoutEngine::~LayoutEngine() = default;

// Gives the view an engine that engineOf stops at, replacing any it had as a plain root. The
// change is structural: the surrounding tree has to be read again so that it drops the items and
// constraints of this subtree.
void LayoutEngine::layOutApart(UIView& view) {
    if (isApart(view)) return;
    view.layoutEngine_ = std::shared_ptr<LayoutEngine>(new LayoutEngine(view.sharedAs<UIView>(), std::nullopt));
    view.layoutEngine_->apart_ = true;
    noteChange();
}

// Runs rounds of solving, calling layoutSubviews and asking intrinsic sizes again, until a round
// changes nothing or maxRounds is reached. For example, a wrapping label that has just been given
// its width may answer with a greater height; that moves its size constraints, apply sets the new
// frames, and the next round walks the views again.
void LayoutEngine::layoutIfNeeded(UIView& view) {
    auto engine = engineOf(view);
    // The call came from a view's own code while this engine was asking it for constraints or
    // sizes. The items are half read, so views are walked with the frames they have.
    if (engine->reading_) {
        engine->walk(view);
        return;
    }
    for (int round = 0; round < maxRounds; ++round) {
        bool acted = engine->revision_ != revision();
        if (acted) engine->apply(engine->sync());
        // walk stands first so that it runs even when the sync has already set acted; the other
        // order would skip it.
        acted = engine->walk(view) || acted;
        if (!acted) break;
        auto views = engine->readTree();
        // The sizes are asked first, whatever the revision says. If only the revision moved, this
        // round's apply uses what is already solved and the next round syncs.
        if (!engine->refreshIntrinsics(views) && engine->revision_ == revision()) break;
        engine->apply(views);
    }
}

// Solves the subtree in a temporary engine of its own, with the target as the root's size at the
// given priorities, so the solver of the engine that normally lays out the view is not touched.
// Frames, however, are shared with the real views, which is why centers and bounds are saved
// first.
CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical) {
    LayoutEngine engine(view.sharedAs<UIView>(), Fitting{target, horizontal, vertical});
    auto views = engine.sync();
    // Views that wrap learn their widths from their frames: lay the subtree out for a moment.
    std::vector<std::tuple<std::shared_ptr<UIView>, CGPoint, CGRect>> saved;
    for (const auto& each : views) saved.emplace_back(each, each->center_, each->bounds_);
    // Starting at 1 gives at most three rounds of applying and asking again; it ends sooner once
    // the sizes hold still.
    for (int round = 1; round < maxRounds; ++round) {
        engine.apply(views);
        if (!engine.refreshIntrinsics(views)) break;
    }
    // Written straight to the fields rather than through setLayoutGeometry, which apply uses for a
    // new frame.
    for (const auto& [each, center, bounds] : saved) {
        each->center_ = center;
        each->bounds_ = bounds;
    }
    // The answer is read from the solver, not from the bounds: apply passes over the root, so its
    // solved size is never written to the view.
    const auto& root = *engine.find(&view);
    return {snap(engine.solver_.value(root.width)), snap(engine.solver_.value(root.height))};
}

// True when the solver finds one of the view's four variables left open by the constraints. A view
// the engine has no item for counts as not ambiguous.
bool LayoutEngine::hasAmbiguousLayout(UIView& view) {
    auto engine = engineOf(view);
    if (!engine->reading_ && engine->revision_ != revision()) engine->sync();
    auto* found = engine->find(&view);
    if (!found) return false;
    for (auto variable : {found->x, found->y, found->width, found->height})
        if (engine->solver_.isAmbiguous(variable)) return true;
    return false;
}

// Does not sync first, so the values are those of the engine's last reading. The reference holds
// only while the root keeps this engine.
const LayoutSolver& LayoutEngine::solver(UIView& view) {
    return engineOf(view)->solver_;
}

std::optional<LayoutSolver::Constraint> LayoutEngine::solverConstraint(UIView& view,
                                                                       const NSLayoutConstraint& constraint) {
    auto engine = engineOf(view);
    auto found = engine->constraints_.find(&constraint);
    // Nothing is returned in two cases: the engine has not read this constraint, or it has but
    // holds no handle, as when an item lies outside the tree or the solver refused it in a
    // conflict.
    if (found == engine->constraints_.end()) return std::nullopt;
    return found->second.handle;
}

// Collects windows and lays them out in one block on the main queue, however many views ask before
// the block runs. The windows are held weakly, so one that goes away in the meantime is skipped.
void LayoutEngine::scheduleMainQueuePass(const UIView& view) {
    static std::vector<std::weak_ptr<UIWindow>> pending;
    static bool scheduled = false;
    if (view.weak_from_this().expired()) return;  // still being made
    auto window = view.window();
    if (!window || window->isHidden()) return;
    // A window already waiting is not added again. Entries that have expired lock to null and so
    // cannot match.
    if (std::none_of(pending.begin(), pending.end(), [&](const auto& each) { return each.lock() == window; }))
        pending.push_back(window);
    if (scheduled) return;
    scheduled = true;
    Dispatch::DispatchQueue::main()->async([] {
        // Flag and list are reset before the layouts run: a view that asks for a pass during them
        // schedules a new block, and adds to the fresh list rather than the one being iterated.
        scheduled = false;
        auto windows = std::exchange(pending, {});
        for (const auto& each : windows)
            if (auto locked = each.lock()) locked->layoutIfNeeded();
    });
}

// Reading the tree

LayoutEngine::Views LayoutEngine::readTree() const {
    // The list owns its views, so one that layout code takes out of the tree stays alive until the
    // pass has finished with it. It is empty when the root is gone.
    Views views;
    if (auto root = root_.lock()) collect(root, views);
    return views;
}

// Every view of the tree, parents before children, but for the subtrees laid out apart.
void LayoutEngine::collect(const std::shared_ptr<UIView>& view, Views& views) const {
    views.push_back(view);
    for (const auto& subview : view->subviews())
        if (!isApart(*subview)) collect(subview, views);
}

// Looks up by address without following the pointer, so null, as from a missing superview or
// second item, simply finds nothing. Callers keep the returned pointer while further items are
// inserted, so items_ must be a container whose elements stay in place.
LayoutEngine::Item* LayoutEngine::find(const Foundation::NSObject* object) {
    auto found = items_.find(object);
    return found == items_.end() ? nullptr : &found->second;
}

LayoutEngine::Item& LayoutEngine::item(const std::shared_ptr<Foundation::NSObject>& object) {
    // An address alone does not identify an object: a new view can be allocated where a dead one
    // was. The owner check tells them apart, and a leftover item is then emptied and started
    // afresh.
    auto [found, inserted] = items_.try_emplace(object.get());
    auto& item = found->second;
    if (!inserted && sameOwner(item.object, object)) return item;
    if (!inserted) {
        // Must come before the item is overwritten, or its pins and size constraints would stay in
        // the solver with no handle left to remove them by.
        dropItem(item);
        item = Item{};
    }
    item.object = object;
    // One of view and guide is set, the other null. syncTree counts on that when it uses the guide
    // of an item without a view.
    item.view = dynamic_cast<UIView*>(object.get());
    item.guide = dynamic_cast<UILayoutGuide*>(object.get());
    // Positions share one coordinate space, that of the root, which pinRoot puts at 0, 0. apply
    // subtracts the superview's position to get a frame.
    for (auto* variable : {&item.x, &item.y, &item.width, &item.height}) *variable = solver_.addVariable();
    return item;
}

// Takes out what the engine generated for the item: pins, size constraints and the rest of a
// scroll view's content. The tree's own constraints are removed through unbind. An intrinsic size
// of -1 means there is none.
void LayoutEngine::dropItem(Item& item) {
    for (auto& pin : item.pins) remove(pin);
    item.pins.clear();
    item.pinned.clear();
    item.pinKey.clear();
    for (int axis = 0; axis < 2; ++axis) {
        remove(item.hugging[axis]);
        remove(item.resistance[axis]);
        remove(item.contentRest[axis]);
        item.intrinsic[axis] = -1;
    }
}

LayoutEngine::Views LayoutEngine::sync() {
    auto root = root_.lock();
    if (!root) return {};
    // Views are about to run their own code, which may call layoutIfNeeded or hasAmbiguousLayout;
    // with the flag set, neither starts a second sync inside this one.
    reading_ = true;
    // Comes before the revision is taken, so constraints changed here belong to this reading and
    // do not cause another.
    root->updateConstraintsIfNeeded();
    // Taken before the tree is read: a change noted during the reading leaves revision_ behind and
    // is caught by the next comparison. The old value tells syncConstants where to stop.
    auto since = std::exchange(revision_, revision());
    bool unchanged = structure_ == structure();
    structure_ = structure();
    auto views = readTree();
    if (unchanged)
        syncConstants(views, since);
    else
        syncTree(views);
    // Done on both paths, after the items exist, since a size may have changed without any
    // constraint changing.
    for (const auto& view : views)
        if (auto* self = find(view.get())) updateIntrinsic(*self, *view);
    reading_ = false;
    return views;
}

// A mark and sweep over the whole tree. Items and constraints found now get the new stamp; those
// still carrying an old one are removed. Then constants, pins and new constraints follow in an
// order that keeps the solver from meeting old and new values together.
void LayoutEngine::syncTree(const Views& views) {
    ++stamp_;
    std::vector<Item*> current;
    for (const auto& view : views) {
        current.push_back(&item(view));
        for (const auto& guide : view->allLayoutGuides()) current.push_back(&item(guide));
    }
    bool turned = false;  // some item's leading and trailing changed sides
    for (auto* each : current) {
        each->stamp = stamp_;
        // The owner is held in a shared pointer for as long as its direction is read. A guide has
        // no direction itself and takes its owning view's.
        auto owner = each->view ? nullptr : each->guide->owningView();
        auto* view = each->view ? each->view : owner.get();
        bool rightToLeft =
            view && view->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
        turned = turned || rightToLeft != each->rightToLeft;
        each->rightToLeft = rightToLeft;
    }

    // New constraints are gathered here and bound at the very end, when the items of both sides
    // exist and the order of activation can be followed.
    Rebinding fresh;
    for (const auto& view : views) {
        for (const auto& constraint : view->constraints()) {
            auto [found, inserted] = constraints_.try_emplace(constraint.get());
            auto& bound = found->second;
            // Another constraint at the address of a dead one: the old binding is taken out, and
            // `inserted` is set so that this one goes the way of a new constraint.
            if (!inserted && !sameOwner(bound.constraint, constraint)) {
                unbind(bound);
                bound = Bound{};
                inserted = true;
            }
            bound.stamp = stamp_;
            if (inserted) {
                bound.constraint = constraint;
                fresh.emplace_back(constraint, &bound);
            }
        }
    }
    bool removed = false;
    // Constraints are swept before items, so that unbind can still find the items whose use counts
    // it lowers.
    for (auto each = constraints_.begin(); each != constraints_.end();) {
        if (each->second.stamp == stamp_) {
            ++each;
            continue;
        }
        unbind(each->second);
        each = constraints_.erase(each);
        // Room may have appeared in the solver, so restate tries constraints again that were
        // refused earlier.
        removed = true;
    }
    for (auto each = items_.begin(); each != items_.end();) {
        if (each->second.stamp == stamp_) {
            ++each;
            continue;
        }
        dropItem(each->second);
        each = items_.erase(each);
    }
    // Stale pins go before constants change and new pins come after, so a frame and the constraint it
    // was fitted to (a reused cell's new height) never meet half changed.
    unpinning_ = true;
    for (auto* each : current) updatePins(*each);
    unpinning_ = false;

    // Every constraint left was found in the tree just now, so each key is a live constraint.
    std::size_t order = 0;
    for (auto& [key, bound] : constraints_) {
        // Numbers the constraints in the map's own order. syncConstants sorts by this to move
        // constants in the sequence used here.
        bound.order = order++;
        restate(*key, bound, turned, removed, fresh);
    }
    for (auto* each : current) updatePins(*each);
    // The pins are already in place. When a new required constraint contradicts them, the solver
    // refuses the one being added, so the conflict falls on the constraint and not on the frame.
    bindInOrder(fresh);
}

// Only constants and intrinsic sizes changed since the last pass, and frames the pass set: the constants
// noted since then move, in the order a whole reading would move them, and the guides follow the frames.
void LayoutEngine::syncConstants(const Views& views, std::uint64_t since) {
    std::vector<Item*> guides;
    for (const auto& view : views)
        for (const auto* guide : {view->safeAreaLayoutGuide_.get(), view->layoutMarginsGuide_.get()})
            if (auto* item = guide ? find(guide) : nullptr) guides.push_back(item);
    std::vector<std::pair<const NSLayoutConstraint* const, Bound>*> moved;
    // Walks back from the newest entry. With `since` at 10 and entries at 9, 11 and 12, it takes
    // 12 and 11 and stops at 9. Constraints that belong to other trees are not found and drop out.
    for (auto each = restated().rbegin(); each != restated().rend() && each->revision > since; ++each)
        if (auto found = constraints_.find(each->constraint); found != constraints_.end()) moved.push_back(&*found);
    // Sorting also brings repeats together for the unique below: a constraint changed three times
    // moves once, straight to the constant it has now.
    std::sort(moved.begin(), moved.end(), [](auto* a, auto* b) { return a->second.order < b->second.order; });
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());

    // The same two steps as in syncTree: outdated guide pins leave before the constants move and
    // return after.
    unpinning_ = true;
    for (auto* each : guides) updatePins(*each);
    unpinning_ = false;
    Rebinding retried;
    // Neither a change of sides nor a removal is passed on, as both belong to a changed structure,
    // which leads to syncTree.
    for (auto* each : moved) restate(*each->first, each->second, false, false, retried);
    for (auto* each : guides) updatePins(*each);
    bindInOrder(retried);
}

// A bound constraint whose priority, sides or constant changed moves in place, or is taken out to be
// bound again.
void LayoutEngine::restate(const NSLayoutConstraint& constraint, Bound& bound, bool turned, bool removed,
                           Rebinding& retried) {
    // New constraints are not bound yet and get their values in bind, so there is nothing to
    // compare. Those outside the tree have nothing in the solver to move.
    if (!bound.bound || bound.outside) return;
    if (constraint.priority().rawValue != bound.priority || (turned && flipped(constraint) != bound.flipped)) {
        // A new priority, or a leading edge that became a right one, alters more than the
        // constant, so moving in place is not enough. The sides are compared only when some item
        // turned.
        unbind(bound);
        retried.emplace_back(bound.constraint.lock(), &bound);
    } else if (constraint.constant() != bound.constant) {
        bound.constant = constraint.constant();
        // Must use the same sign as expression(). For first = second + 8 the stored form is first
        // − second − 8, so the constant is -8; right to left it is +8. Without a handle the
        // constraint was refused before, and the new constant may now fit.
        if (bound.handle)
            reconstant(bound.handle, bound.flipped ? bound.constant : -bound.constant,
                       Origin{bound.constraint, nullptr, nullptr});
        else
            retried.emplace_back(bound.constraint.lock(), &bound);
    } else if (!bound.handle && removed) {
        // Refused earlier and unchanged since, but another constraint has gone, so it may no
        // longer conflict.
        retried.emplace_back(bound.constraint.lock(), &bound);
    }
}

// Binding in the order of activation settles which constraint gives way: of two required ones that
// contradict each other, the later activated is refused and reported.
void LayoutEngine::bindInOrder(Rebinding& constraints) {
    std::sort(constraints.begin(), constraints.end(),
              [](const auto& a, const auto& b) { return a.first->activationOrder_ < b.first->activationOrder_; });
    for (auto& [constraint, bound] : constraints) bind(constraint, *bound);
}

// Constraints

void LayoutEngine::bind(const std::shared_ptr<NSLayoutConstraint>& constraint, Bound& bound) {
    // Set even when the constraint turns out to be outside or refused; together with the values
    // recorded below it lets restate see what has changed since.
    bound.bound = true;
    bound.constant = constraint->constant();
    bound.priority = constraint->priority().rawValue;
    // Kept as plain addresses for lookup alone, so unbind can lower the counts even after an item
    // has died.
    bound.first = constraint->firstItem().get();
    bound.second = constraint->secondItem().get();
    bound.flipped = flipped(*constraint);
    Item* content = nullptr;
    auto expression = this->expression(*constraint, &content);
    bound.outside = !expression;
    if (!expression) return;
    // The counts tell apply that a constraint speaks for this item. They are raised even if the
    // solver then refuses the constraint, and unbind lowers them by the same condition, so the two
    // must stay in step.
    for (const auto* object : {bound.first, bound.second})
        if (auto* named = find(object)) ++named->uses;
    if (content) {
        // Above zero it makes apply write the scroll view's content size, and it guarantees that
        // the content variables exist.
        ++content->contentUses;
        bound.content = content->object.lock().get();
    }
    bound.handle =
        add(*expression, relation(constraint->relation()), bound.priority, Origin{constraint, nullptr, nullptr});
}

void LayoutEngine::unbind(Bound& bound) {
    // Undoes only what bind did: an outside constraint returned before counting. Items already
    // gone are skipped by find.
    if (bound.bound && !bound.outside)
        for (const auto* object : {bound.first, bound.second})
            if (auto* named = find(object)) --named->uses;
    if (auto* content = find(bound.content)) --content->contentUses;
    bound.content = nullptr;
    // Does nothing without a handle, so refused constraints need no case of their own.
    remove(bound.handle);
    bound.bound = false;
}

// Bit 0 for the first item, bit 1 for the second: whether its leading or trailing runs right to left.
int LayoutEngine::flipped(const NSLayoutConstraint& constraint) {
    auto flips = [&](const Foundation::NSObject* object, NSLayoutAttribute attribute) {
        if (attribute != NSLayoutAttribute::leading && attribute != NSLayoutAttribute::trailing) return 0;
        auto* item = find(object);
        return item && item->rightToLeft ? 1 : 0;
    };
    // The shift binds tighter than the or. Two leading edges in right-to-left views give 3;
    // leading against a plain left gives 1. restate compares the whole number, so a turn of either
    // side shows.
    return flips(constraint.firstItem().get(), constraint.firstAttribute()) |
           flips(constraint.secondItem().get(), constraint.secondAttribute()) << 1;
}

// Writes an edge, size or center as a sum over the item's four variables. Right is x + width and
// centerX is x + 0.5 × width, so for x 20 and width 100 they stand at 120 and 70.
LayoutSolver::Expression LayoutEngine::attribute(const Item& item, NSLayoutAttribute attribute) const {
    switch (attribute) {
        case NSLayoutAttribute::leading:
            // Right to left, leading and trailing trade places: leading becomes the right edge and
            // trailing the left. Otherwise they fall through to the plain edges.
            if (item.rightToLeft) return this->attribute(item, NSLayoutAttribute::right);
            [[fallthrough]];
        case NSLayoutAttribute::left:
            return {{{item.x, 1}}, 0};
        case NSLayoutAttribute::trailing:
            if (item.rightToLeft) return this->attribute(item, NSLayoutAttribute::left);
            [[fallthrough]];
        case NSLayoutAttribute::right:
            return {{{item.x, 1}, {item.width, 1}}, 0};
        case NSLayoutAttribute::top:
            return {{{item.y, 1}}, 0};
        case NSLayoutAttribute::bottom:
            return {{{item.y, 1}, {item.height, 1}}, 0};
        case NSLayoutAttribute::width:
            return {{{item.width, 1}}, 0};
        case NSLayoutAttribute::height:
            return {{{item.height, 1}}, 0};
        case NSLayoutAttribute::centerX:
            return {{{item.x, 1}, {item.width, 0.5}}, 0};
        case NSLayoutAttribute::centerY:
            return {{{item.y, 1}, {item.height, 0.5}}, 0};
        case NSLayoutAttribute::notAnAttribute:
            break;
    }
    return {};
}

// Whether `other`, inside the scroll view, names the scroll view's edge: then the edge is its content's.
bool LayoutEngine::reachesContent(const Item& scroll, NSLayoutAttribute attribute, const Item& other) const {
    // Width and height of a scroll view stay those of its frame even for views inside it; only
    // edges and centers can mean the content.
    if (!scroll.view || attribute == NSLayoutAttribute::width || attribute == NSLayoutAttribute::height ||
        !dynamic_cast<const UIScrollView*>(scroll.view))
        return false;
    // The search starts above a view but at the owner of a guide. A scroll view facing itself
    // therefore does not count as its own content.
    auto inner = other.view ? other.view->superview() : other.guide ? other.guide->owningView() : nullptr;
    if (!other.view && inner.get() == scroll.view) return false;  // the scroll view's own guides
    for (; inner; inner = inner->superview())
        if (inner.get() == scroll.view) return true;
    return false;
}

LayoutSolver::Expression LayoutEngine::contentAttribute(Item& scroll, NSLayoutAttribute attribute) {
    // The content variables are made the first time a constraint reaches the content. The pull to
    // zero has priority 1, so nearly any other constraint on the content outweighs it.
    if (!scroll.contentWidth) {
        // Content that its constraints leave open is empty.
        Origin origin{{}, &scroll, "UIScrollView-Content-Size"};
        scroll.contentWidth = solver_.addVariable();
        scroll.contentHeight = solver_.addVariable();
        scroll.contentRest[0] = add({{{*scroll.contentWidth, 1}}, 0}, Relation::equal, 1, origin);
        scroll.contentRest[1] = add({{{*scroll.contentHeight, 1}}, 0}, Relation::equal, 1, origin);
    }
    auto expression = this->attribute(scroll, attribute);
    // Keeps the position and swaps only the size: the right edge x + width becomes x + content
    // width. An inner view 500 wide, pinned to both sides of a 320 wide scroll view, thus makes
    // the content 500 wide and leaves the frame alone.
    for (auto& term : expression.terms) {
        if (term.variable == scroll.width) term.variable = *scroll.contentWidth;
        if (term.variable == scroll.height) term.variable = *scroll.contentHeight;
    }
    return expression;
}

// first − multiplier × second − constant, or none when an item is outside the tree.
std::optional<LayoutSolver::Expression> LayoutEngine::expression(const NSLayoutConstraint& constraint, Item** content) {
    auto* first = find(constraint.firstItem().get());
    if (!first) return std::nullopt;
    auto second = constraint.secondItem();
    // With notAnAttribute the second item plays no part, even when one is set; the constraint then
    // fixes the first side to the constant.
    auto* other =
        second && constraint.secondAttribute() != NSLayoutAttribute::notAnAttribute ? find(second.get()) : nullptr;
    if (second && constraint.secondAttribute() != NSLayoutAttribute::notAnAttribute && !other) return std::nullopt;
    // Reads one side, given the item it faces. When that item lies inside a scroll view whose edge
    // this is, the content takes the frame's place and `content` tells bind which item to count.
    auto side = [&](Item& item, NSLayoutAttribute name, const Item* facing) {
        if (!facing || !reachesContent(item, name, *facing)) return attribute(item, name);
        *content = &item;
        return contentAttribute(item, name);
    };
    auto expression = side(*first, constraint.firstAttribute(), other);
    if (other) {
        // Moves the second side over to the left. A width equal to 0.5 × another + 10 becomes
        // width − 0.5 × other − 10, to be compared with zero.
        for (const auto& term : side(*other, constraint.secondAttribute(), first).terms)
            expression.terms.push_back({term.variable, -constraint.multiplier() * term.coefficient});
    }
    // Right to left, the constant runs from the leading edge towards the trailing one too: leftwards.
    expression.constant = flipped(constraint) ? constraint.constant() : -constraint.constant();
    return expression;
}

std::optional<LayoutSolver::Constraint> LayoutEngine::add(const Expression& expression, Relation relation,
                                                          double priority, Origin origin) {
    // The solver returns no constraint when the new one contradicts those it holds. The conflict
    // is logged and the caller stores an empty handle, which remove and reconstant accept.
    auto added = solver_.addConstraint(expression, relation, priority);
    if (!added.constraint) {
        reportConflict(origin, added.conflicting);
        return std::nullopt;
    }
    // Remembers where the constraint came from, for the text of later conflicts. An origin may
    // point to an Item, so the item's constraints must be removed before the item is erased, as
    // dropItem does.
    origins_[added.constraint->id] = std::move(origin);
    return added.constraint;
}

void LayoutEngine::remove(std::optional<Constraint>& constraint) {
    if (!constraint) return;
    solver_.removeConstraint(*constraint);
    origins_.erase(constraint->id);
    constraint.reset();
}

// Changes a constraint's constant without taking it out. If the new value cannot hold, the solver
// is taken to have let the constraint go: there is no call to removeConstraint, only the handle
// and origin are cleared.
void LayoutEngine::reconstant(std::optional<Constraint>& constraint, double constant, const Origin& origin) {
    if (!constraint) return;
    auto moved = solver_.setConstant(*constraint, constant);
    if (moved.constraint) return;
    origins_.erase(constraint->id);
    constraint.reset();
    reportConflict(origin, moved.conflicting);
}

// Names a constraint for the log. One from the tree reads like "<NSLayoutConstraint:…
// UIView:….leading == UIView:….leading + 8>", leaving out a multiplier of 1, a constant of 0
// beside a second item and the required priority. A generated one shows its kind and its item.
std::string LayoutEngine::describe(const Origin& origin) const {
    auto name = [](const Foundation::NSObject* object) -> std::string {
        if (!object) return "";
        auto* view = dynamic_cast<const UIView*>(object);
        std::string text = (view ? "UIView:" : "UILayoutGuide:") + address(object);
        if (view && view->accessibilityIdentifier()) text += " '" + *view->accessibilityIdentifier() + "'";
        return text;
    };
    if (!origin.kind) {
        auto constraint = origin.constraint.lock();
        if (!constraint) return "<NSLayoutConstraint>";
        std::string text = "<NSLayoutConstraint:" + address(constraint.get());
        if (constraint->identifier()) text += " '" + *constraint->identifier() + "'";
        text += " " + name(constraint->firstItem().get()) + "." + attributeName(constraint->firstAttribute());
        text += constraint->relation() == NSLayoutRelation::equal             ? " == "
                : constraint->relation() == NSLayoutRelation::lessThanOrEqual ? " <= "
                                                                              : " >= ";
        if (auto second = constraint->secondItem()) {
            text += name(second.get()) + "." + attributeName(constraint->secondAttribute());
            if (constraint->multiplier() != 1) text += " * " + number(constraint->multiplier());
            if (constraint->constant() != 0) text += " + " + number(constraint->constant());
        } else {
            text += number(constraint->constant());
        }
        if (constraint->priority() != UILayoutPriority::required())
            text += " @" + number(constraint->priority().rawValue);
        return text + ">";
    }
    auto object = origin.item ? origin.item->object.lock() : nullptr;
    return std::string("<") + origin.kind + " " + name(object.get()) + ">";
}

// Logs the constraints in the conflict and the one given up. The latter is added by hand, because
// at this point it has no entry in origins_: add has not stored one and reconstant has erased it.
void LayoutEngine::reportConflict(const Origin& broken, const std::vector<Constraint>& involved) const {
    std::string text = std::string(unsatisfiableMessage) +
                       "\n\tProbably at least one of the constraints in the following list is one you don't "
                       "want.\n(\n";
    for (const auto& constraint : involved) {
        auto found = origins_.find(constraint.id);
        if (found != origins_.end()) text += "    \"" + describe(found->second) + "\",\n";
    }
    text +=
        "    \"" + describe(broken) + "\"\n)\n\nWill attempt to recover by breaking constraint \n" + describe(broken);
    OS::os_log(log(), OS::OSLogType::error, text);
}

// Generated constraints

void LayoutEngine::updatePins(Item& item) {
    // Chooses what the engine itself fixes for an item. A view that no longer translates its mask
    // gets an empty set, which clears the pins left from when it did. Plain guides get none and
    // rest on their constraints.
    if (item.view) {
        if (sameOwner(item.object, root_))
            pinRoot(item, *item.view);
        else if (item.view->translatesAutoresizingMaskIntoConstraints())
            pinTranslated(item, *item.view);
        else
            pin(item, {}, {}, nullptr);
    } else if (item.guide && item.guide->kind_ != UILayoutGuide::Kind::plain) {
        pinGuide(item, *item.guide);
    }
}

void LayoutEngine::pin(Item& item, std::vector<double> key, const std::vector<std::pair<Expression, double>>& pins,
                       const char* kind) {
    // The key holds the numbers the pins were made from, so an equal key means there is nothing to
    // do. A view without pins and an empty key also ends here.
    if (item.pinKey == key && item.pins.size() == pins.size()) return;
    if (unpinning_) {
        // Stale pins go first, before constants change; the second round pins afresh.
        for (auto& each : item.pins) remove(each);
        item.pins.clear();
        item.pinned.clear();
        item.pinKey.clear();
        return;
    }
    // A frame or inset that moved changes only constants: each pin moves in place.
    auto sameTerms = [](const Expression& a, const Expression& b) {
        return std::equal(
            a.terms.begin(), a.terms.end(), b.terms.begin(), b.terms.end(),
            [](const auto& x, const auto& y) { return x.variable == y.variable && x.coefficient == y.coefficient; });
    };
    // A pin the solver refused has no handle to move, so the whole set is then built anew.
    bool moved = item.pinned.size() == pins.size() &&
                 std::all_of(item.pins.begin(), item.pins.end(), [](const auto& each) { return each.has_value(); });
    // Moving in place also needs the same priorities, variables and factors; a new superview, for
    // one, brings other variables.
    for (std::size_t i = 0; moved && i < pins.size(); ++i)
        moved = item.pinned[i].second == pins[i].second && sameTerms(item.pinned[i].first, pins[i].first);
    // refreshIntrinsics arrives here when a safe area changed, as it calls pinGuide without an
    // unpinning round first.
    if (moved) {
        for (std::size_t i = 0; i < pins.size(); ++i)
            if (item.pinned[i].first.constant != pins[i].first.constant)
                reconstant(item.pins[i], pins[i].first.constant, Origin{{}, &item, kind});
    } else {
        for (auto& each : item.pins) remove(each);
        item.pins.clear();
        for (const auto& [expression, priority] : pins)
            item.pins.push_back(add(expression, Relation::equal, priority, Origin{{}, &item, kind}));
    }
    item.pinned = pins;
    item.pinKey = std::move(key);
}

// Fixes the root at 0, 0 with its present size, or with the target when fitting. At 999.5 the size
// outweighs priorities up to 999 but yields to required constraints: a root 320 wide with a
// required width of 200 solves to 200.
void LayoutEngine::pinRoot(Item& item, UIView& view) {
    auto size = fitting_ ? fitting_->target : view.bounds().size;
    double widthPriority = view.translatesAutoresizingMaskIntoConstraints() ? LayoutSolver::required : rootSizePriority;
    double heightPriority = widthPriority;
    if (fitting_) {
        widthPriority = fitting_->horizontal.rawValue;
        heightPriority = fitting_->vertical.rawValue;
    }
    // The first number of a key tells the sort of pins: 0 for a root, 1 for a translated view, 2
    // for a guide. So an item that changes its role does not match its old key.
    pin(item, {0, size.width, size.height, widthPriority, heightPriority},
        {{{{{item.x, 1}}, 0}, LayoutSolver::required},
         {{{{item.y, 1}}, 0}, LayoutSolver::required},
         {{{{item.width, 1}}, -size.width}, widthPriority},
         {{{{item.height, 1}}, -size.height}, heightPriority}},
        fitting_ ? "UIView-Fitting-Size" : "UIView-Encapsulated-Layout");
}

namespace {

// Where a translated view's edge and size go as its superview's size s becomes s′: each flexible part of
// the axis (margin before, size, margin after) takes its share of the change, as a × s′ + b.
struct Spring {
    // Each part is factor × superview size + offset; the first pair gives the edge, the second the
    // size.
    double positionFactor, position, sizeFactor, size;
};

// With edge 10, size 80 and extent 100, only the size flexible, the result is edge 10 and size 1 ×
// s′ − 20, so an extent of 120 gives a size of 100. With no part flexible the factors stay 0 and
// the view keeps its edge and size.
Spring spring(double origin, double size, double extent, bool flexibleBefore, bool flexibleSize, bool flexibleAfter) {
    double parts[3] = {origin, size, extent - origin - size};
    bool flexible[3] = {flexibleBefore, flexibleSize, flexibleAfter};
    double total = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (!flexible[i]) continue;
        total += parts[i];
        ++count;
    }
    double factor[3] = {0, 0, 0}, offset[3] = {parts[0], parts[1], parts[2]};
    for (int i = 0; i < 3 && count > 0; ++i) {
        if (!flexible[i]) continue;
        // Flexible parts share the change in proportion to their lengths. When these add up to
        // nothing there is no proportion to follow, and dividing would fail, so they share
        // equally.
        factor[i] = total > 0 ? parts[i] / total : 1.0 / count;
        // Chosen so that factor × extent + offset gives back the present length: at the current
        // superview size the frame does not move.
        offset[i] = parts[i] - factor[i] * extent;
    }
    return {factor[0], offset[0], factor[1], offset[1]};
}

std::vector<double> translatedKey(const UIView& view, const void* superItem) {
    auto size = view.bounds().size;
    auto center = view.center();
    // The 1 marks a translated view, and apply also checks for the seven entries. The superview's
    // size is left out on purpose of the comparison: the pins already follow it, so its change
    // alone must not rebuild them. The address of its item makes a move to another superview show.
    return {1,
            center.x - size.width / 2,
            center.y - size.height / 2,
            size.width,
            size.height,
            static_cast<double>(static_cast<unsigned>(view.autoresizingMask())),
            static_cast<double>(reinterpret_cast<std::uintptr_t>(superItem))};
}

}  // namespace

void LayoutEngine::pinTranslated(Item& item, UIView& view) {
    // A superview without an item leaves the pins as they are, since there are no variables to tie
    // them to.
    auto* parent = find(view.superview().get());
    if (!parent) return;
    auto key = translatedKey(view, parent);
    // The same test as in pin, made early to spare working out the springs.
    if (item.pinKey == key && item.pins.size() == 4) return;
    auto mask = view.autoresizingMask();
    auto extent = view.superview()->bounds().size;
    auto has = [&](UIViewAutoresizing flag) { return Base::contains(mask, flag); };
    auto x = spring(key[1], key[3], extent.width, has(UIViewAutoresizing::flexibleLeftMargin),
                    has(UIViewAutoresizing::flexibleWidth), has(UIViewAutoresizing::flexibleRightMargin));
    auto y = spring(key[2], key[4], extent.height, has(UIViewAutoresizing::flexibleTopMargin),
                    has(UIViewAutoresizing::flexibleHeight), has(UIViewAutoresizing::flexibleBottomMargin));
    // Reads as x = superview's x + factor × superview's width + offset, with signs turned because
    // the solver compares the sum with zero.
    pin(item, key,
        {{{{{item.x, 1}, {parent->x, -1}, {parent->width, -x.positionFactor}}, -x.position}, LayoutSolver::required},
         {{{{item.y, 1}, {parent->y, -1}, {parent->height, -y.positionFactor}}, -y.position}, LayoutSolver::required},
         {{{{item.width, 1}, {parent->width, -x.sizeFactor}}, -x.size}, LayoutSolver::required},
         {{{{item.height, 1}, {parent->height, -y.sizeFactor}}, -y.size}, LayoutSolver::required}},
        "NSAutoresizingMaskLayoutConstraint");
}

// Sets a guide inside its owner by the insets. For an owner 320 wide with 16 on the left and
// right, the guide starts 16 in and is 288 wide. The owner's size is not in the key, because the
// pins refer to its variables.
void LayoutEngine::pinGuide(Item& item, UILayoutGuide& guide) {
    auto owner = guide.owningView();
    auto* parent = find(owner.get());
    if (!parent) return;
    bool safeArea = guide.kind_ == UILayoutGuide::Kind::safeArea;
    auto insets = safeArea ? owner->safeAreaInsets() : owner->layoutMargins();
    pin(item,
        {2, insets.top, insets.left, insets.bottom, insets.right,
         static_cast<double>(reinterpret_cast<std::uintptr_t>(parent))},
        {{{{{item.x, 1}, {parent->x, -1}}, -insets.left}, LayoutSolver::required},
         {{{{item.y, 1}, {parent->y, -1}}, -insets.top}, LayoutSolver::required},
         {{{{item.width, 1}, {parent->width, -1}}, insets.left + insets.right}, LayoutSolver::required},
         {{{{item.height, 1}, {parent->height, -1}}, insets.top + insets.bottom}, LayoutSolver::required}},
        safeArea ? "UIViewSafeAreaLayoutGuide" : "UIViewLayoutMarginsGuide");
}

// Hugging keeps the size at most the intrinsic one, compression resistance at least, each at the view's
// own priority for the axis. Returns whether anything changed.
bool LayoutEngine::updateIntrinsic(Item& item, UIView& view) {
    // A view whose mask is translated already has its size from its pins. The root of a fitting is
    // asked all the same, as its own content may decide the answer.
    bool counted = !view.translatesAutoresizingMaskIntoConstraints() || (fitting_ && &view == root_.lock().get());
    auto size = counted ? view.intrinsicContentSize() : CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric};
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        double value = axis == 0 ? size.width : size.height;
        // Negative values stand for no size; making them all -1 keeps two of them from looking
        // like a change.
        if (value < 0) value = -1;
        auto orientation = static_cast<NSLayoutConstraint::Axis>(axis);
        float hugging = view.contentHuggingPriority(orientation).rawValue;
        float resistance = view.contentCompressionResistancePriority(orientation).rawValue;
        if (value == item.intrinsic[axis] && hugging == item.huggingPriority[axis] &&
            resistance == item.resistancePriority[axis])
            continue;
        changed = true;
        auto variable = axis == 0 ? item.width : item.height;
        Origin origin{{}, &item, "NSContentSizeLayoutConstraint"};
        // Both constraints must be in the solver to be moved; if one was refused, the pair is
        // built again.
        bool present = item.intrinsic[axis] >= 0 && item.hugging[axis] && item.resistance[axis];
        if (value >= 0 && present && hugging == item.huggingPriority[axis] &&
            resistance == item.resistancePriority[axis]) {
            reconstant(item.hugging[axis], -value, origin);
            reconstant(item.resistance[axis], -value, origin);
        } else {
            remove(item.hugging[axis]);
            remove(item.resistance[axis]);
            if (value >= 0) {
                // For an intrinsic width of 80 this is width − 80, held at most 0 by hugging and
                // at least 0 by resistance. With hugging at 250 and resistance at 750, a
                // constraint at 500 can stretch the view to 100 but not squeeze it to 60.
                Expression expression{{{variable, 1}}, -value};
                item.hugging[axis] = add(expression, Relation::lessThanOrEqual, hugging, origin);
                item.resistance[axis] = add(expression, Relation::greaterThanOrEqual, resistance, origin);
            }
        }
        // Stored even if the solver refused a constraint, so the same answer next time counts as
        // no change and the rounds can end.
        item.intrinsic[axis] = value;
        item.huggingPriority[axis] = hugging;
        item.resistancePriority[axis] = resistance;
    }
    return changed;
}

// Frames

CGRect LayoutEngine::solvedRect(const Item& item) const {
    return {solver_.value(item.x), solver_.value(item.y), solver_.value(item.width), solver_.value(item.height)};
}

// Writes the solver's values to guides, content sizes and views. Solved positions are in the
// root's space, so the owner's or superview's position is subtracted first.
void LayoutEngine::apply(const Views& views) {
    auto root = root_.lock();
    for (const auto& view : views) {
        auto* self = find(view.get());
        if (!self) continue;
        for (const auto& guide : view->layoutGuides()) {
            auto* own = find(guide.get());
            // Only plain guides are written here; those pinned by insets are passed over.
            if (!own || guide->kind_ != UILayoutGuide::Kind::plain) continue;
            auto rect = solvedRect(*own);
            guide->layoutFrame_ = {snap(rect.origin.x - solver_.value(self->x)),
                                   snap(rect.origin.y - solver_.value(self->y)), snap(rect.size.width),
                                   snap(rect.size.height)};
        }
        // contentUses above zero means contentAttribute has run for this item, so both optionals
        // read below are filled.
        if (self->contentUses > 0)
            if (auto* scroll = dynamic_cast<UIScrollView*>(view.get())) {
                CGSize content{snap(solver_.value(*self->contentWidth)), snap(solver_.value(*self->contentHeight))};
                if (content != scroll->contentSize()) scroll->setContentSize(content);
            }
        // The root's frame is an input to the solver, not a result, so it is left as it was set.
        if (view == root) continue;
        auto* parent = find(view->superview().get());
        if (!parent) continue;
        // A view that no pin, constraint or intrinsic size speaks for keeps the frame it has; its
        // variables carry no meaning.
        bool used = !self->pins.empty() || self->uses > 0 || self->intrinsic[0] >= 0 || self->intrinsic[1] >= 0;
        if (!used) continue;
        auto rect = solvedRect(*self);
        CGSize size{snap(rect.size.width), snap(rect.size.height)};
        CGPoint origin{snap(rect.origin.x - solver_.value(parent->x)), snap(rect.origin.y - solver_.value(parent->y))};
        CGPoint center{origin.x + size.width / 2, origin.y + size.height / 2};
        // Frames that came out the same are not set again.
        if (size != view->bounds_.size || center != view->center_) view->setLayoutGeometry(center, size);
        // The engine has just set this frame itself, so the key is brought up to it. Otherwise the
        // next sync would take it for a change from outside and work out new springs. With width =
        // s − 20 and the superview going from 100 to 120, the key takes 100 while the pins keep
        // the rule.
        if (self->pinKey.size() == 7 && self->pinKey[0] == 1) self->pinKey = translatedKey(*view, parent);
    }
}

// Asks sizes again now that views have their new frames, which may alter the answer of a view that
// wraps. Returns whether the solver was given anything new, so that the caller knows to apply
// again.
bool LayoutEngine::refreshIntrinsics(const Views& views) {
    reading_ = true;
    bool changed = false;
    for (const auto& view : views) {
        auto* self = find(view.get());
        if (!self) continue;
        // updateIntrinsic stands first so that it runs for each view, even after a change has been
        // found.
        changed = updateIntrinsic(*self, *view) || changed;
        if (view->safeAreaLayoutGuide_)
            if (auto* guide = find(view->safeAreaLayoutGuide_.get())) {
                // A copy, because pinGuide replaces the key when the insets differ; comparing the
                // two shows whether it did.
                auto key = guide->pinKey;
                pinGuide(*guide, *view->safeAreaLayoutGuide_);
                changed = changed || key != guide->pinKey;
            }
    }
    reading_ = false;
    return changed;
}

// Lays out the view and then its subviews, parents first, and returns whether layoutSubviews ran
// on any view of this engine's tree.
bool LayoutEngine::walk(UIView& view) {
    bool laidOut = view.needsLayout_;
    if (laidOut) {
        // Cleared before the call, so a request for layout made inside layoutSubviews survives for
        // a later round.
        view.needsLayout_ = false;
        view.layoutSubviews();
        // Constraints changed by layoutSubviews are solved at once, so the subviews below are
        // walked with frames that already reflect them. During a reading this has to wait.
        if (!reading_ && revision_ != revision()) apply(sync());
    }
    // Iterates over a copy, since layoutSubviews further down may add or remove subviews here.
    for (const auto& subview : std::vector(view.subviews_)) {
        if (isApart(*subview))
            layoutIfNeeded(*subview);  // its own pass: nothing in this tree reads it
        else
            laidOut = walk(*subview) || laidOut;
    }
    return laidOut;
}

}  // namespace UIKit
