/*
 * Exercises the constraint solver on bare numbered variables, with no views involved. Tests write
 * each constraint as a linear expression compared with zero; a small wrapper turns it into the
 * solver's own terms and reads solved values back, which are compared within 1e-9. A table covers
 * systems that are built once and solved. The tests after it change a live system by suggesting
 * values, removing constraints or moving constants, and check the solution after the changes;
 * others cover refused constraints, redundancy and ambiguity.
 */
#include "Platform/UIKit/Layout/LayoutSolver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UIKit::LayoutSolver;
using Relation = LayoutSolver::Relation;

// One constraint over the variables x0, x1, …: Σ coefficient × x + constant (relation) 0.
struct Line {
    std::vector<std::pair<int, double>> terms;
    // Sits on the left side of the relation, so its sign is the reverse of the value wanted: x0 =
    // 10 is the term {0, 1} with constant -10.
    double constant = 0;
    Relation relation = Relation::equal;
    double priority = LayoutSolver::required;
};

class Solver {
public:
    // Variables are created up front and addressed by position; indices are not checked, so every
    // index in a line must be below count.
    explicit Solver(int count) {
        for (int i = 0; i < count; ++i) variables.push_back(solver.addVariable());
    }
    LayoutSolver::Addition add(const Line& line) {
        LayoutSolver::Expression expression{{}, line.constant};
        for (auto [index, coefficient] : line.terms) expression.terms.push_back({variables[index], coefficient});
        return solver.addConstraint(expression, line.relation, line.priority);
    }
    // Only for lines the solver is sure to accept: the result is dereferenced unchecked. A line
    // that may be refused goes through add, which also returns the conflicting constraints.
    LayoutSolver::Constraint must(const Line& line) { return *add(line).constraint; }
    double operator[](int index) const { return solver.value(variables[index]); }

    LayoutSolver solver;
    std::vector<LayoutSolver::Variable> variables;
};

// x = c as a line.
Line fix(int index, double value, double priority = LayoutSolver::required) {
    return {{{index, 1}}, -value, Relation::equal, priority};
}
Line atLeast(int index, double value, double priority = LayoutSolver::required) {
    return {{{index, 1}}, -value, Relation::greaterThanOrEqual, priority};
}
Line atMost(int index, double value, double priority = LayoutSolver::required) {
    return {{{index, 1}}, -value, Relation::lessThanOrEqual, priority};
}

struct System {
    std::string name;
    int variables;
    std::vector<Line> lines;
    // Needs one value per variable, since the test reads expected[i] for every i below variables.
    std::vector<double> expected;
};

class LayoutSolverSystems : public testing::TestWithParam<System> {};

TEST_P(LayoutSolverSystems, solvesToTheKnownSolution) {
    const auto& system = GetParam();
    Solver solver(system.variables);
    // Optional lines must be accepted too: losing to a stronger constraint is not a refusal.
    // ASSERT stops at the first refused line, as the values would mean nothing after it.
    for (const auto& line : system.lines) ASSERT_TRUE(solver.add(line).constraint);
    for (int i = 0; i < system.variables; ++i) EXPECT_NEAR(solver[i], system.expected[i], 1e-9) << "x" << i;
}

// Some results worked out. multiplierAndConstant: x1 = 0.5 × 100 + 4 = 54.
// equalPrioritiesTradeErrors: x0 = 10 costs 0 + 0 + 10, x0 = 20 costs 10 + 10 + 0, so 10 wins;
// errors add up linearly, whereas squared errors would settle near 13.3. equalWidthsInARow: 375 -
// 16 - 16 - 8 leaves 335, so each box is 167.5 wide and x1 = 16 + 167.5 = 183.5.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutSolverSystems,
    testing::Values(System{"oneEquality", 1, {fix(0, 10)}, {10}},
                    System{"twoEqualities", 2, {{{{0, 1}, {1, 1}}, -30}, {{{0, 1}, {1, -2}}, 0}}, {20, 10}},
                    System{"multiplierAndConstant", 2, {fix(0, 100), {{{1, 1}, {0, -0.5}}, -4}}, {100, 54}},
                    System{"inequalitiesClampAWeakWish", 1, {atLeast(0, 10), atMost(0, 20), fix(0, 50, 250)}, {20}},
                    System{"requiredBeatsOptional", 1, {fix(0, 10, 999), atLeast(0, 30)}, {30}},
                    System{"higherPriorityWins", 1, {fix(0, 20, 250), fix(0, 10, 750)}, {10}},
                    // One constraint at 751 beats five at 750: priorities do not add up.
                    System{"higherPriorityDominatesManyLower",
                           1,
                           {fix(0, 20, 750), fix(0, 20, 750), fix(0, 20, 750), fix(0, 20, 750), fix(0, 20, 750),
                            fix(0, 10, 751)},
                           {10}},
                    System{"equalPrioritiesTradeErrors", 1, {fix(0, 10, 500), fix(0, 10, 500), fix(0, 20, 500)}, {10}},
                    System{"optionalInequalityBeatsWeakerEquality", 1, {atLeast(0, 100, 750), fix(0, 50, 250)}, {100}},
                    // Two boxes side by side in 375 points, 16 from the edges and 8 apart, of equal widths:
                    // x0 left, x1 right of the first; x2 left, x3 right of the second.
                    System{"equalWidthsInARow",
                           4,
                           {fix(0, 16),
                            {{{2, 1}, {1, -1}}, -8},
                            {{{3, 1}}, -(375 - 16)},
                            {{{1, 1}, {0, -1}, {3, -1}, {2, 1}}, 0},
                            atLeast(1, 0, 250)},
                           {16, 183.5, 191.5, 359}},
                    System{"hugAndResist",
                           1,
                           // A width held at least at 120 (resistance 750) and at most at 120 (hugging 250), in a
                           // box that wants it 300 at 500: resistance holds, hugging gives.
                           {atLeast(0, 120, 750), atMost(0, 120, 250), fix(0, 300, 500)},
                           {300}}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutSolver, editVariableFollowsSuggestionsWithinRequiredBounds) {
    Solver s(2);
    s.must(atMost(0, 100));
    s.must({{{1, 1}, {0, -1}}, -10});  // x1 = x0 + 10
    // 999 keeps suggestions just below required, so the bound of 100 wins over them.
    s.solver.addEditVariable(s.variables[0], 999);
    // 150 is held at 100, and the next suggestion of 20 is met exactly, so the clamp leaves
    // nothing behind. With no lower bound, -5 goes through as well.
    for (auto [suggested, expected] : {std::pair{50.0, 50.0}, {150.0, 100.0}, {20.0, 20.0}, {-5.0, -5.0}}) {
        s.solver.suggestValue(s.variables[0], suggested);
        EXPECT_NEAR(s[0], expected, 1e-9) << suggested;
        EXPECT_NEAR(s[1], expected + 10, 1e-9) << suggested;
    }
    s.solver.removeEditVariable(s.variables[0]);
    EXPECT_FALSE(s.solver.hasEditVariable(s.variables[0]));
    // x0 can be pinned like any other variable once editing ends, and x1 = 7 + 10 shows that the
    // link between them still holds.
    s.must(fix(0, 7));
    EXPECT_NEAR(s[1], 17, 1e-9);
}

TEST(LayoutSolver, removingAConstraintRestoresTheSolutionWithoutIt) {
    Solver s(1);
    auto weak = s.must(fix(0, 20, 250));
    auto strong = s.must(fix(0, 10, 750));
    auto floor = s.must(atLeast(0, 30));
    EXPECT_NEAR(s[0], 30, 1e-9);
    // With the required floor gone, the two wishes compete again: 750 beats 250, giving 10.
    // Removing the stronger one then leaves 20.
    s.solver.removeConstraint(floor);
    EXPECT_NEAR(s[0], 10, 1e-9);
    s.solver.removeConstraint(strong);
    EXPECT_NEAR(s[0], 20, 1e-9);
    EXPECT_FALSE(s.solver.contains(strong));
    s.solver.removeConstraint(weak);
    // At priority 100 this would lose to the wish for 20 at 250, so reaching 5 shows that the weak
    // constraint is really gone.
    s.must(fix(0, 5, 100));
    EXPECT_NEAR(s[0], 5, 1e-9);
}

TEST(LayoutSolver, removingTheMiddleOfAChainLetsTheRestSettle) {
    // x0 = 0; x1 = x0 + 10; x2 = x1 + 10; x2 would like 100 weakly.
    Solver s(3);
    s.must(fix(0, 0));
    auto link = s.must({{{1, 1}, {0, -1}}, -10});
    s.must({{{2, 1}, {1, -1}}, -10});
    s.must(fix(2, 100, 250));
    s.must(fix(1, 40, 100));
    EXPECT_NEAR(s[2], 20, 1e-9);
    // Cuts x1 loose from x0 while x2 = x1 + 10 stays. The wish x2 = 100 at 250 outranks x1 = 40 at
    // 100, so x1 follows to 90.
    s.solver.removeConstraint(link);
    EXPECT_NEAR(s[2], 100, 1e-9);
    EXPECT_NEAR(s[1], 90, 1e-9);
}

TEST(LayoutSolver, changedConstantsMoveTheSolution) {
    Solver s(2);
    auto soft = s.must(fix(0, 10, 500));
    auto hard = s.must({{{1, 1}, {0, -1}}, -5});  // x1 = x0 + 5
    // Replaces the constant of the expression, not the value of the variable: -30 makes it x0 =
    // 30, hence x1 = 30 + 5.
    s.solver.setConstant(soft, -30);
    EXPECT_NEAR(s[1], 35, 1e-9);
    EXPECT_TRUE(s.solver.setConstant(hard, -50).constraint);
    EXPECT_NEAR(s[1], 80, 1e-9);
    EXPECT_TRUE(s.solver.contains(hard));
    // The handle must still work after its constant changed; x0 then stays at the 30 set through
    // the other handle.
    s.solver.removeConstraint(hard);
    EXPECT_NEAR(s[0], 30, 1e-9);
}

// A required pin moving within what the inequalities allow, then past one that must give way (a pivot),
// then back: the solution follows each time, and the handle stays.
TEST(LayoutSolver, aRequiredConstantMovesWithinAndPastTheInequalitiesItReaches) {
    Solver s(2);
    auto pin = s.must(fix(0, 10));
    s.must({{{1, 1}, {0, -1}}, 0, Relation::greaterThanOrEqual});  // x1 ≥ x0
    s.must(fix(1, 50, 250));
    // At 30 the wish x1 = 50 satisfies x1 ≥ x0. At 60 it has to yield and x1 is pushed up to 60;
    // back at 10 the wish is met again.
    for (auto [at, x1] : {std::pair{30.0, 50.0}, {60.0, 60.0}, {10.0, 50.0}}) {
        EXPECT_TRUE(s.solver.setConstant(pin, -at).constraint);
        EXPECT_NEAR(s[0], at, 1e-9);
        EXPECT_NEAR(s[1], x1, 1e-9);
    }
    EXPECT_TRUE(s.solver.contains(pin));
}

TEST(LayoutSolver, aConflictingRequiredConstraintIsRefusedAndNamesWhatItContradicts) {
    Solver s(2);
    auto first = s.must(fix(0, 10));
    s.must(atMost(1, 50, 250));
    auto second = s.add(fix(0, 20));
    EXPECT_FALSE(second.constraint);
    // Only the required constraint that contradicts the new one is listed, neither the new one
    // itself nor the optional bound on x1.
    EXPECT_EQ(second.conflicting, std::vector{first});
    EXPECT_NEAR(s[0], 10, 1e-9);
    // The solver goes on.
    s.must(fix(1, 3));
    EXPECT_NEAR(s[1], 3, 1e-9);
}

TEST(LayoutSolver, aConflictThroughInequalitiesLeavesTheOthersInPlace) {
    Solver s(2);
    auto floor = s.must(atLeast(0, 10));
    auto link = s.must({{{1, 1}, {0, -1}}, 0});  // x1 = x0
    s.must(fix(0, 12, 250));
    auto ceiling = s.add(atMost(1, 5));
    EXPECT_FALSE(ceiling.constraint);
    // x0 ≥ 10 and x1 = x0 together rule out x1 ≤ 5, so both are named, in the order they were
    // added; the wish at 250 is not. The extra parentheses keep the macro from splitting its
    // arguments at the comma in the braces.
    EXPECT_EQ(ceiling.conflicting, (std::vector{floor, link}));
    EXPECT_NEAR(s[0], 12, 1e-9);
    EXPECT_NEAR(s[1], 12, 1e-9);
    s.solver.removeConstraint(floor);
    // Without the floor the same ceiling fits, and the wish for 12 gets as close as it can: 5.
    EXPECT_TRUE(s.add(atMost(1, 5)).constraint);
    EXPECT_NEAR(s[0], 5, 1e-9);
}

TEST(LayoutSolver, aRequiredConstantThatConflictsTakesItsConstraintOut) {
    Solver s(2);
    auto pin = s.must(fix(0, 10));
    s.must({{{1, 1}, {0, -1}}, 0});
    s.must(atMost(1, 20));
    // x0 = 30 forces x1 = 30, past the limit of 20. Unlike a refused addition, a failed move does
    // not fall back to the old constant: the pin leaves the solver and its handle is no longer
    // contained.
    auto moved = s.solver.setConstant(pin, -30);
    EXPECT_FALSE(moved.constraint);
    EXPECT_FALSE(moved.conflicting.empty());
    EXPECT_FALSE(s.solver.contains(pin));
}

TEST(LayoutSolver, redundantRequiredConstraintsAreKept) {
    Solver s(1);
    s.must(fix(0, 10));
    // A duplicate gets a handle of its own, so removing it must not take the first constraint
    // along.
    auto again = s.must(fix(0, 10));
    s.solver.removeConstraint(again);
    EXPECT_NEAR(s[0], 10, 1e-9);
}

TEST(LayoutSolver, ambiguityIsAFreedomNoConstraintPrices) {
    Solver s(3);
    EXPECT_TRUE(s.solver.isAmbiguous(s.variables[0]));
    s.must(fix(0, 5));
    EXPECT_FALSE(s.solver.isAmbiguous(s.variables[0]));
    s.must({{{1, 1}, {2, 1}}, -10});
    EXPECT_TRUE(s.solver.isAmbiguous(s.variables[1]));
    // An optional constraint is enough to settle the freedom: x2 = 3 leaves x1 = 10 - 3 = 7.
    s.must(fix(2, 3, 250));
    EXPECT_FALSE(s.solver.isAmbiguous(s.variables[1]));
    EXPECT_NEAR(s[1], 7, 1e-9);
}

TEST(LayoutSolver, anInequalityAloneLeavesRoom) {
    Solver s(1);
    s.must(atLeast(0, 10));
    EXPECT_TRUE(s.solver.isAmbiguous(s.variables[0]));
    // The two inequalities meet at 10, leaving a single value although neither is an equality.
    s.must(atMost(0, 10));
    EXPECT_FALSE(s.solver.isAmbiguous(s.variables[0]));
}

}  // namespace
