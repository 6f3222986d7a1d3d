/*
 * Solves linear constraints of differing priority incrementally, with a simplex tableau that is
 * kept solved between calls. rows_ gives each basic symbol as a constant plus terms over
 * parametric symbols, which stand at 0, so the constants are the solution; columns_ is the reverse
 * index, and objective_ holds one cost row per priority in levels_. An added constraint is
 * rewritten over the parametric symbols, entered with a subject or through phase one, and then
 * optimize runs the primal steps. Moved constants take the cheaper path through shiftConstant and
 * dualOptimize. Rows and columns must change together, so tableau edits go through putRow,
 * takeRow, substitute and dropSymbol.
 */
#include "Platform/UIKit/Layout/LayoutSolver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UIKit {
namespace {

// The one tolerance for cancelled coefficients, contradictions, costs and ratio ties. Raising it
// makes small real differences vanish; lowering it lets rounding residue survive as terms and get
// pivoted on.
constexpr double epsilon = 1e-8;

bool nearZero(double value) {
    return std::abs(value) < epsilon;
}

}  // namespace

// Rows

double LayoutSolver::Row::coefficient(Symbol symbol) const {
    // The terms are kept sorted by symbol with no duplicates, which this binary search and the
    // merge in add both rely on.
    auto found =
        std::lower_bound(terms.begin(), terms.end(), symbol, [](const auto& term, Symbol s) { return term.first < s; });
    return found != terms.end() && found->first == symbol ? found->second : 0;
}

void LayoutSolver::Row::add(Symbol symbol, double coefficient) {
    auto found =
        std::lower_bound(terms.begin(), terms.end(), symbol, [](const auto& term, Symbol s) { return term.first < s; });
    if (found != terms.end() && found->first == symbol) {
        found->second += coefficient;
        // A cancelled term must leave the row, not stay as a tiny number: solveFor divides by
        // coefficients, and substitute takes a non-zero coefficient to mean that the row belongs
        // in the symbol's column.
        if (nearZero(found->second)) terms.erase(found);
    } else if (!nearZero(coefficient)) {
        terms.insert(found, {symbol, coefficient});
    }
}

// Merges the two sorted term lists in one sweep, so the result stays sorted. For example 2 + 3a +
// b with −1 times 5 + 3a + 2c gives −3 + b − 2c; a cancels and is dropped.
void LayoutSolver::Row::add(const Row& row, double factor) {
    constant += factor * row.constant;
    std::vector<std::pair<Symbol, double>> merged;
    merged.reserve(terms.size() + row.terms.size());
    auto mine = terms.begin();
    auto theirs = row.terms.begin();
    while (mine != terms.end() || theirs != row.terms.end()) {
        if (theirs == row.terms.end() || (mine != terms.end() && mine->first < theirs->first)) {
            merged.push_back(*mine++);
        } else if (mine == terms.end() || theirs->first < mine->first) {
            merged.emplace_back(theirs->first, factor * theirs->second);
            ++theirs;
        } else {
            double sum = mine->second + factor * theirs->second;
            if (!nearZero(sum)) merged.emplace_back(mine->first, sum);
            ++mine;
            ++theirs;
        }
    }
    terms = std::move(merged);
}

void LayoutSolver::Row::remove(Symbol symbol) {
    auto found =
        std::lower_bound(terms.begin(), terms.end(), symbol, [](const auto& term, Symbol s) { return term.first < s; });
    if (found != terms.end() && found->first == symbol) terms.erase(found);
}

// Reads the row as 0 = constant + terms and turns it into symbol = row. 0 = 6 + 2x − 4y has factor
// −1/2 and becomes x = −3 + 2y. The symbol must have a term here, as its coefficient is the
// divisor.
void LayoutSolver::Row::solveFor(Symbol symbol) {
    double factor = -1 / coefficient(symbol);
    remove(symbol);
    constant *= factor;
    for (auto& term : terms) term.second *= factor;
}

// Reads the row as basic = row, moves basic to the other side and solves for symbol, which is the
// algebra of a pivot. b = 10 − 2s becomes 0 = 10 − 2s − b, then s = 5 − 0.5b.
void LayoutSolver::Row::solveFor(Symbol basic, Symbol symbol) {
    add(basic, -1);
    solveFor(symbol);
}

void LayoutSolver::Row::substitute(Symbol symbol, const Row& row) {
    double factor = coefficient(symbol);
    if (factor == 0) return;
    // The symbol's own term has to go before its expression is added, or both would remain in the
    // row.
    remove(symbol);
    add(row, factor);
}

// Set-up

LayoutSolver::LayoutSolver() = default;
LayoutSolver::~LayoutSolver() = default;

// A symbol is its index in kinds_. Index 0 means "no symbol" in chooseSubject and in a Record, so
// a live symbol must not receive it.
LayoutSolver::Symbol LayoutSolver::newSymbol(Kind kind) {
    kinds_.push_back(kind);
    return static_cast<Symbol>(kinds_.size() - 1);
}

LayoutSolver::Variable LayoutSolver::addVariable() {
    variables_.push_back(newSymbol(Kind::external));
    return {static_cast<std::uint32_t>(variables_.size() - 1)};
}

// A variable without a row is parametric or not yet constrained and reads as 0. One with a row
// reads its constant, because the terms beside it are all at 0.
double LayoutSolver::value(Variable variable) const {
    auto found = rows_.find(variables_.at(variable.id));
    return found == rows_.end() ? 0 : found->second.constant;
}

// Finds the priority's place in the descending levels_, making it if needed. With levels 750 and
// 250, priority 500 goes in at index 1 and 250 moves to 2, so an index or a reference into
// objective_ must not be kept across a call.
std::size_t LayoutSolver::level(double priority) {
    auto at = std::lower_bound(levels_.begin(), levels_.end(), priority, std::greater<>());
    auto index = static_cast<std::size_t>(at - levels_.begin());
    if (at == levels_.end() || *at != priority) {
        levels_.insert(at, priority);
        // Must go in at the same index as the priority, since levels_ and objective_ are matched
        // by position alone.
        objective_.insert(objective_.begin() + static_cast<std::ptrdiff_t>(index), Row{});
    }
    return index;
}

// The objective may mention parametric symbols only, so a basic error is entered as its whole row.
// A sign of −1 takes out again what +1 put in, even if the error has become basic or parametric in
// between.
void LayoutSolver::addObjective(Symbol error, double priority, double sign) {
    auto& objective = objective_[level(priority)];
    if (auto found = rows_.find(error); found != rows_.end())
        objective.add(found->second, sign);
    else
        objective.add(error, sign);
}

// The row of "expression relation 0" over the parametric symbols, with the constraint's marker: a slack
// s ≥ 0 for an inequality (expression ∓ s = 0), a dummy fixed at 0 for a required equality, errors
// e ≥ 0 that the objective keeps small for an optional constraint.
LayoutSolver::Row LayoutSolver::makeRow(const Expression& expression, Relation relation, double priority,
                                        Record& record) {
    Row row;
    row.constant = expression.constant;
    for (const auto& term : expression.terms) {
        if (nearZero(term.coefficient)) continue;
        // Basic variables are replaced by their rows here, so that the new row can join the
        // tableau without any further substitution.
        auto symbol = variables_.at(term.variable.id);
        if (auto basic = rows_.find(symbol); basic != rows_.end())
            row.add(basic->second, term.coefficient);
        else
            row.add(symbol, term.coefficient);
    }
    bool optional = priority < required;
    if (relation != Relation::equal) {
        // For x − 100 ≤ 0 the row is x − 100 + s = 0, so s = 100 − x is the distance left; for ≥
        // the sign turns round. markerShift repeats these marker signs and must change with them.
        double sign = relation == Relation::lessThanOrEqual ? 1 : -1;
        record.marker = newSymbol(Kind::slack);
        row.add(record.marker, sign);
        if (optional) {
            auto error = newSymbol(Kind::error);
            row.add(error, -sign);
            addObjective(error, priority, 1);
        }
    } else if (optional) {
        record.marker = newSymbol(Kind::error);
        record.other = newSymbol(Kind::error);
        // One error takes the overshoot and the other the shortfall: for x − 50 = 0 with x at 70
        // the marker is 20 and the other 0. Both cost 1, so the objective weighs the distance in
        // either direction.
        row.add(record.marker, -1);
        row.add(record.other, 1);
        addObjective(record.marker, priority, 1);
        addObjective(record.other, priority, 1);
    } else {
        record.marker = newSymbol(Kind::dummy);
        row.add(record.marker, 1);
    }
    // With the constant at 0 or more, solving for a symbol with a negative coefficient gives it a
    // value of 0 or more: 0 = 30 − s yields s = 30. chooseSubject and phase one both depend on
    // this.
    if (row.constant < 0) {
        row.constant = -row.constant;
        for (auto& term : row.terms) term.second = -term.second;
    }
    return row;
}

// An unrestricted symbol, else the constraint's own slack or error with a negative coefficient (which
// the row can then carry at a non-negative value), else none.
LayoutSolver::Symbol LayoutSolver::chooseSubject(const Row& row, const Record& record) const {
    // An unrestricted symbol is preferred because it can take whatever value the row gives it, so
    // no phase one is needed.
    for (const auto& [symbol, coefficient] : row.terms)
        if (kind(symbol) == Kind::external) return symbol;
    for (auto symbol : {record.marker, record.other}) {
        if (symbol == 0 || kind(symbol) == Kind::dummy) continue;
        if (row.coefficient(symbol) < 0) return symbol;
    }
    return 0;
}

// Adding and removing

LayoutSolver::Addition LayoutSolver::addConstraint(const Expression& expression, Relation relation, double priority) {
    auto id = nextConstraint_++;
    priority = std::clamp(priority, 1.0, required);
    Record record{expression, relation, priority, 0, 0};
    auto row = makeRow(expression, relation, priority, record);
    auto subject = chooseSubject(row, record);
    // The marker is among the terms, so this holds only for a required equality whose variables
    // are all already fixed by other required equalities.
    bool allDummies = std::all_of(row.terms.begin(), row.terms.end(),
                                  [&](const auto& term) { return kind(term.first) == Kind::dummy; });
    if (subject == 0 && allDummies) {
        // A constant left over is a contradiction. After a required w = 100, a required w = 120
        // reduces to 20 + d1 − d2, where d1 marks the first constraint, which is then reported.
        // Nothing has entered the tableau yet, so there is nothing to undo.
        if (!nearZero(row.constant)) {
            std::vector<Symbol> involved;
            for (const auto& term : row.terms)
                if (term.first != record.marker) involved.push_back(term.first);
            return {std::nullopt, constraintsOf(involved)};
        }
        subject = record.marker;  // redundant: the dummy carries the row at 0
    }
    if (subject != 0) {
        // Solving comes before entering, because enter puts the row in place of the subject in
        // every other row.
        row.solveFor(subject);
        enter(subject, std::move(row));
    } else {
        std::vector<Symbol> involved;
        if (!addWithArtificialVariable(row, involved)) {
            dropSymbol(record.marker);
            // Phase one may have pivoted away from the best solution while it tried the row, so
            // the real objective is optimised again even though the constraint is refused.
            optimize(objective_);
            return {std::nullopt, constraintsOf(involved)};
        }
    }
    // Registered only once the row is in. A refused constraint therefore never shows up in the
    // conflict list that constraintsOf makes.
    markers_[record.marker] = id;
    constraints_.emplace(id, std::move(record));
    optimize(objective_);
    return {Constraint{id}, {}};
}

// The subject must be parametric and already absent from the row's terms. Afterwards no row
// mentions it on its right-hand side, which is what makes it basic.
void LayoutSolver::enter(Symbol subject, Row row) {
    substitute(subject, row);
    putRow(subject, std::move(row));
}

// Expects that basic has no row yet: an old one would be overwritten while its entries stayed
// behind in columns_.
void LayoutSolver::putRow(Symbol basic, Row row) {
    for (const auto& term : row.terms) columns_[term.first].push_back(basic);
    rows_[basic] = std::move(row);
}

// Expects that the row exists. The row comes back detached from columns_, so the caller can
// rewrite it freely before putting it back.
LayoutSolver::Row LayoutSolver::takeRow(Symbol basic) {
    auto row = std::move(rows_.extract(basic).mapped());
    for (const auto& term : row.terms) {
        auto& rows = columns_[term.first];
        std::erase(rows, basic);
        if (rows.empty()) columns_.erase(term.first);
    }
    return row;
}

// Returns a copy on purpose: callers change columns_ while they go through the result.
std::vector<LayoutSolver::Symbol> LayoutSolver::column(Symbol symbol) const {
    auto found = columns_.find(symbol);
    return found == columns_.end() ? std::vector<Symbol>{} : found->second;
}

// Phase one for a row with no subject: an artificial variable a = row is minimised; the row holds
// where a reaches 0. Otherwise the tableau is left without the row.
bool LayoutSolver::addWithArtificialVariable(const Row& row, std::vector<Symbol>& involved) {
    // Made as a slack so that it counts as restricted and cannot be driven below 0 while it is
    // minimised.
    auto artificial = newSymbol(Kind::slack);
    putRow(artificial, row);
    // A temporary objective with a single level, equal to the artificial row. Its constant after
    // optimize is the smallest value the artificial variable can reach.
    std::vector<Row> phase{row};
    optimize(phase);
    bool success = nearZero(phase.front().constant);
    if (rows_.contains(artificial)) {
        auto basic = takeRow(artificial);
        if (!success) {
            // The row cannot get down to 0, and the symbols still in it are what hold it up; their
            // owners become the reported conflict.
            for (const auto& [symbol, coefficient] : basic.terms) involved.push_back(symbol);
            return false;
        }
        // The artificial variable is basic at 0 and has to be pivoted out before it is dropped, or
        // the new constraint would go with its row. With no terms left the row says 0 = 0 and can
        // simply go.
        if (!basic.terms.empty()) {
            auto entering = basic.terms.front().first;
            for (const auto& [symbol, coefficient] : basic.terms) {
                // Since the row's constant is about 0, a pivot on a coefficient of either sign
                // moves no other row noticeably. A slack or error is preferred to a dummy, which
                // is meant to stay parametric.
                if (kind(symbol) == Kind::slack || kind(symbol) == Kind::error) {
                    entering = symbol;
                    break;
                }
            }
            basic.solveFor(artificial, entering);
            enter(entering, std::move(basic));
        }
    }
    dropSymbol(artificial);
    return success;
}

void LayoutSolver::removeConstraint(Constraint constraint) {
    auto found = constraints_.find(constraint.id);
    if (found == constraints_.end()) return;
    auto record = std::move(found->second);
    constraints_.erase(found);
    markers_.erase(record.marker);
    // Costs are taken out while the symbols are still in the tableau: addObjective needs the row
    // of a basic error, and dropSymbol would have discarded it.
    for (auto symbol : {record.marker, record.other})
        if (symbol != 0 && kind(symbol) == Kind::error) addObjective(symbol, record.priority, -1);
    // The marker has to be basic for its row to be dropped as the constraint's own equation.
    // Dropping it while parametric would merely fix it at 0, which keeps the constraint in force.
    if (!rows_.contains(record.marker)) {
        if (auto leaving = markerLeavingSymbol(record.marker)) pivot(record.marker, *leaving);
    }
    dropSymbol(record.marker);
    if (record.other != 0) dropSymbol(record.other);
    optimize(objective_);
}

bool LayoutSolver::contains(Constraint constraint) const {
    return constraints_.contains(constraint.id);
}

std::vector<LayoutSolver::Entry> LayoutSolver::entries() const {
    std::vector<Entry> entries;
    for (const auto& [id, record] : constraints_)
        entries.push_back({{id}, record.expression, record.relation, record.priority});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.constraint < b.constraint; });
    return entries;
}

// A symbol that no constraint uses any more: fixed at 0 and out of the tableau.
void LayoutSolver::dropSymbol(Symbol symbol) {
    // Dropping a basic symbol forgets its whole equation, while dropping a parametric one only
    // deletes its terms from the rows and the objective.
    if (rows_.contains(symbol)) takeRow(symbol);
    for (auto basic : column(symbol)) rows_.at(basic).remove(symbol);
    columns_.erase(symbol);
    for (auto& objective : objective_) objective.remove(symbol);
}

// The row to pivot a removed constraint's marker into: the tightest restricted row that the marker
// would drive to its bound, else the tightest other restricted row, else an unrestricted one.
std::optional<LayoutSolver::Symbol> LayoutSolver::markerLeavingSymbol(Symbol marker) const {
    constexpr double none = std::numeric_limits<double>::max();
    double negativeRatio = none, positiveRatio = none;
    std::optional<Symbol> first, second, third;
    for (auto basic : column(marker)) {
        const auto& row = rows_.at(basic);
        double coefficient = row.coefficient(marker);
        if (!isRestricted(basic)) {
            if (!third || basic < *third) third = basic;
        } else if (coefficient < 0) {
            // How far the marker can grow before this row reaches 0: b = 20 − 2m gives 10. Equal
            // ratios go to the lowest symbol, so the choice does not depend on the order of the
            // column.
            double ratio = -row.constant / coefficient;
            if (ratio < negativeRatio || (ratio == negativeRatio && basic < *first)) {
                negativeRatio = ratio;
                first = basic;
            }
        } else {
            double ratio = row.constant / coefficient;
            if (ratio < positiveRatio || (ratio == positiveRatio && basic < *second)) {
                positiveRatio = ratio;
                second = basic;
            }
        }
    }
    // A row of the second kind puts the marker below 0, which is allowed because its row is
    // dropped next. The smallest ratio keeps the others valid: with p = 6 + 2m and q = 5 + m, p
    // leaves, m becomes −3 and q 2. An unrestricted row is left for last, when no restricted row
    // holds the marker.
    return first ? first : second ? second : third;
}

// Changing constants

// A constraint's constant moved by δ is its marker m moved by δ / σ, σ being m's coefficient in the
// constraint's row: every row's constant follows m's column.
double LayoutSolver::markerShift(const Record& record, double delta) {
    // These are the marker's signs in makeRow; its later negation of the whole row does not change
    // the equation. Moving x − 100 ≤ 0 to x − 130 ≤ 0 gives δ = −30, σ = 1 and a shift of −30, so
    // a basic slack 100 − x becomes 130 − x.
    double sigma = record.relation == Relation::greaterThanOrEqual ? -1
                   : record.relation == Relation::lessThanOrEqual  ? 1
                   : record.priority < required                    ? -1
                                                                   : 1;
    return delta / sigma;
}

void LayoutSolver::shiftConstant(const Record& record, double delta) {
    double shift = markerShift(record, delta);
    auto move = [&](Symbol basic, double change) {
        auto& row = rows_.at(basic);
        row.constant += change;
        if (row.constant < 0 && isRestricted(basic)) infeasible_.push_back(basic);
    };
    // A basic marker is in no column, so just one of these two steps does anything. Coefficients
    // and costs stay as they were, so the solution remains optimal and only rows that fell below 0
    // need dualOptimize.
    if (rows_.contains(record.marker)) move(record.marker, -shift);
    for (auto basic : column(record.marker)) move(basic, rows_.at(basic).coefficient(record.marker) * shift);
    dualOptimize();
}

// Whether a required constraint's constant can move in place: its marker is parametric (a basic dummy
// would leave 0) and no restricted row it reaches goes below 0, so no pivot is needed and nothing can
// conflict.
bool LayoutSolver::shiftsInPlace(const Record& record, double delta) const {
    if (rows_.contains(record.marker)) return false;
    double shift = markerShift(record, delta);
    for (auto basic : column(record.marker)) {
        const auto& row = rows_.at(basic);
        if (isRestricted(basic) && row.constant + row.coefficient(record.marker) * shift < 0) return false;
    }
    return true;
}

LayoutSolver::Addition LayoutSolver::setConstant(Constraint constraint, double constant) {
    auto found = constraints_.find(constraint.id);
    if (found == constraints_.end()) return {};
    auto& record = found->second;
    double delta = constant - record.expression.constant;
    if (delta == 0) return {constraint, {}};
    // An optional constraint can give way through its error, so its constant is shifted directly.
    // A required one that would need pivots goes the long way, since only addConstraint detects
    // and reports a conflict.
    if (record.priority < required || shiftsInPlace(record, delta)) {
        record.expression.constant = constant;
        shiftConstant(record, delta);
        return {constraint, {}};
    }
    // Copied out because removeConstraint destroys the record that the reference points to.
    auto expression = record.expression;
    auto relation = record.relation;
    expression.constant = constant;
    removeConstraint(constraint);
    auto added = addConstraint(expression, relation, required);
    // On a conflict the constraint is no longer in the solver, not even with its former constant,
    // and the caller's handle stops being contained.
    if (!added.constraint) return added;
    // Keep the caller's handle.
    auto node = constraints_.extract(added.constraint->id);
    node.key() = constraint.id;
    // markers_ still names the temporary id from addConstraint and must follow the renamed entry,
    // or later conflicts would look up an id that does not exist.
    markers_[node.mapped().marker] = constraint.id;
    constraints_.insert(std::move(node));
    return {constraint, {}};
}

// Edit variables

void LayoutSolver::addEditVariable(Variable variable, double priority) {
    if (hasEditVariable(variable)) return;
    // Starts as variable = its present value, so that adding the edit does not itself move
    // anything.
    Expression expression{{{variable, 1}}, -value(variable)};
    // Held below required so that the edit can yield to required constraints and is never refused;
    // the handle is dereferenced without a check on that ground.
    auto added = addConstraint(expression, Relation::equal, std::min(priority, required - 1));
    edits_.emplace(variable.id, *added.constraint);
}

void LayoutSolver::removeEditVariable(Variable variable) {
    auto found = edits_.find(variable.id);
    if (found == edits_.end()) return;
    removeConstraint(found->second);
    edits_.erase(found);
}

bool LayoutSolver::hasEditVariable(Variable variable) const {
    return edits_.contains(variable.id);
}

void LayoutSolver::suggestValue(Variable variable, double value) {
    auto found = edits_.find(variable.id);
    // The edit's expression is variable + constant = 0, so suggesting 320 sets the constant to
    // −320. Without an edit on the variable the call has no effect.
    if (found != edits_.end()) setConstant(found->second, -value);
}

// Simplex steps

// Keeps the columns: the substituted symbol leaves each row that had it, and the row's own symbols come
// in or cancel out.
void LayoutSolver::substitute(Symbol symbol, const Row& row) {
    auto basics = column(symbol);
    columns_.erase(symbol);
    std::vector<bool> had(row.terms.size());
    for (auto basic : basics) {
        auto& other = rows_.at(basic);
        // Presence is noted before and compared after, so that a column gains a row only when a
        // term appears and loses it only when one cancels. Each row must be listed once per
        // column.
        for (std::size_t i = 0; i < row.terms.size(); ++i) had[i] = other.coefficient(row.terms[i].first) != 0;
        other.substitute(symbol, row);
        for (std::size_t i = 0; i < row.terms.size(); ++i) {
            auto term = row.terms[i].first;
            bool has = other.coefficient(term) != 0;
            if (has && !had[i]) {
                columns_[term].push_back(basic);
            } else if (!has && had[i]) {
                auto& rows = columns_[term];
                std::erase(rows, basic);
                if (rows.empty()) columns_.erase(term);
            }
        }
        if (isRestricted(basic) && other.constant < -epsilon) infeasible_.push_back(basic);
    }
    for (auto& objective : objective_) objective.substitute(symbol, row);
}

// Exchanges the two symbols' roles. The entering symbol must have a term in the leaving row, since
// that coefficient is divided by.
void LayoutSolver::pivot(Symbol entering, Symbol leaving) {
    auto row = takeRow(leaving);
    row.solveFor(leaving, entering);
    enter(entering, std::move(row));
}

// Primal simplex on a lexicographic objective (levels highest first): a symbol improves it when its
// first non-zero coefficient over the levels is negative. The lowest such symbol enters and the lowest
// of the tightest rows leaves (Bland's rule: no cycling on degenerate pivots).
void LayoutSolver::optimize(std::vector<Row>& objective) {
    while (auto entering = enteringSymbol(objective)) {
        auto leaving = leavingSymbol(*entering);
        if (!leaving) return;  // unbounded: cannot happen with errors bounded below
        auto row = takeRow(*leaving);
        row.solveFor(*leaving, *entering);
        substitute(*entering, row);
        // The member substitute has already rewritten objective_; phase one's own objective is
        // unknown to it and has to follow here, or the next entering symbol would be chosen from
        // stale costs.
        if (&objective != &objective_)
            for (auto& level : objective) level.substitute(*entering, row);
        putRow(*entering, std::move(row));
    }
    infeasible_.clear();  // the primal steps keep every row feasible; what was noted is rounding
}

std::optional<LayoutSolver::Symbol> LayoutSolver::enteringSymbol(const std::vector<Row>& objective) const {
    std::optional<Symbol> best;
    for (std::size_t level = 0; level < objective.size(); ++level) {
        for (const auto& [symbol, coefficient] : objective[level].terms) {
            // Dummies never enter, because they stand for required equalities and must stay at 0.
            if (coefficient >= -epsilon || kind(symbol) == Kind::dummy || (best && *best < symbol)) continue;
            bool higherZero = true;
            // A gain at a low level must not cost anything higher up: with +1 at level 0 and −5 at
            // level 1 the symbol stays out, with 0 and −5 it may enter.
            for (std::size_t higher = 0; higher < level && higherZero; ++higher)
                higherZero = nearZero(objective[higher].coefficient(symbol));
            if (higherZero) best = symbol;
        }
    }
    return best;
}

std::optional<LayoutSolver::Symbol> LayoutSolver::leavingSymbol(Symbol entering) const {
    double best = std::numeric_limits<double>::max();
    std::optional<Symbol> leaving;
    for (auto basic : column(entering)) {
        if (!isRestricted(basic)) continue;
        const auto& row = rows_.at(basic);
        double coefficient = row.coefficient(entering);
        // Only rows that shrink as the symbol grows limit it. With p = 40 − 2e and q = 15 − e the
        // ratios are 20 and 15, so q leaves, e becomes 15 and p 10.
        if (coefficient >= 0) continue;
        double ratio = -row.constant / coefficient;
        if (ratio < best - epsilon || (ratio < best + epsilon && basic < *leaving)) {
            // Takes the smaller ratio even when a tie was won by symbol order, so that a run of
            // near ties cannot let the bound creep upwards.
            best = std::min(best, ratio);
            leaving = basic;
        }
    }
    return leaving;
}

// Dual simplex after constants moved: each restricted row below 0 leaves for the parametric symbol
// whose lexicographic cost ratio is smallest, keeping the objective optimal.
void LayoutSolver::dualOptimize() {
    while (!infeasible_.empty()) {
        auto leaving = infeasible_.back();
        infeasible_.pop_back();
        auto found = rows_.find(leaving);
        // Entries may be out of date: an earlier pivot can have taken the row out of the basis or
        // lifted it back to 0.
        if (found == rows_.end() || found->second.constant >= 0) continue;
        auto entering = dualEnteringSymbol(found->second);
        if (!entering) continue;  // only a required constant moves a row past what it can reach
        pivot(*entering, leaving);
    }
}

std::optional<LayoutSolver::Symbol> LayoutSolver::dualEnteringSymbol(const Row& row) const {
    std::optional<Symbol> best;
    std::vector<double> bestRatio;
    std::vector<double> ratio(objective_.size());
    for (const auto& [symbol, coefficient] : row.terms) {
        // Only a symbol with a positive coefficient lifts the row as it grows from 0.
        if (coefficient <= 0 || kind(symbol) == Kind::dummy) continue;
        for (std::size_t level = 0; level < objective_.size(); ++level)
            ratio[level] = objective_[level].coefficient(symbol) / coefficient;
        // Compares level by level, highest priority first. For −10 + 2a + b with costs 4 for a and
        // 3 for b the ratios are 2 and 3, so a enters; b's cost then becomes 3 − 4 × 1/2 = 1,
        // still not negative.
        if (!best || ratio < bestRatio) {
            best = symbol;
            bestRatio = ratio;
        }
    }
    return best;
}

// Reading the solution

bool LayoutSolver::isAmbiguous(Variable variable) const {
    auto found = rows_.find(variables_.at(variable.id));
    // Without a row nothing determines the variable, and the 0 that value reports is only a
    // default.
    if (found == rows_.end()) return true;
    for (const auto& [symbol, coefficient] : found->second.terms) {
        if (kind(symbol) == Kind::external) return true;
        if (kind(symbol) == Kind::dummy) continue;
        // A symbol with a cost at some level cannot move without making the solution worse, so it
        // offers no equally good alternative.
        bool free = std::all_of(objective_.begin(), objective_.end(),
                                [&](const Row& objective) { return nearZero(objective.coefficient(symbol)); });
        if (!free) continue;
        // Free of cost: ambiguous when the symbol can grow at all without a restricted row going below 0.
        double room = std::numeric_limits<double>::max();
        for (auto basic : column(symbol)) {
            const auto& row = rows_.at(basic);
            double a = row.coefficient(symbol);
            // A row already at 0 that would fall leaves no room: t = 0 − s gives 0, so s cannot
            // move and does not count as ambiguity.
            if (isRestricted(basic) && a < 0) room = std::min(room, -row.constant / a);
        }
        if (room > epsilon) return true;
    }
    return false;
}

std::vector<LayoutSolver::Constraint> LayoutSolver::constraintsOf(const std::vector<Symbol>& markers) const {
    std::vector<Constraint> found;
    for (auto marker : markers) {
        auto owner = markers_.find(marker);
        if (owner == markers_.end()) continue;
        // Optional constraints are left out, as they can give way and so cannot be the cause of a
        // contradiction. Symbols that are not the marker of a registered constraint are skipped
        // above.
        if (constraints_.at(owner->second).priority >= required) found.push_back({owner->second});
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace UIKit
