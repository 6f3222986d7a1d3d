#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace UIKit {

// An incremental Cassowary solver: linear equalities and inequalities with priorities, kept solved in a
// simplex tableau that adding, removing or changing one constraint updates with a few pivots.
//
// Priorities are the layout priorities: 1000 is required and must hold; below it, a constraint of a
// higher priority always beats any number of lower ones (the objective is lexicographic over the
// priorities in use), and constraints of one priority trade their errors equally.
class PLATFORM_API LayoutSolver {
public:
    static constexpr double required = 1000;

    struct Variable {
        std::uint32_t id = 0;
        auto operator<=>(const Variable&) const = default;
    };
    struct Term {
        Variable variable;
        double coefficient = 1;
    };
    // Σ coefficient × variable + constant.
    struct Expression {
        std::vector<Term> terms;
        double constant = 0;
    };
    enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };
    // A constraint in the solver.
    struct Constraint {
        std::uint32_t id = 0;
        auto operator<=>(const Constraint&) const = default;
    };
    // A required constraint that cannot hold with the others is not added; `conflicting` lists the
    // required constraints it contradicts.
    struct Addition {
        std::optional<Constraint> constraint;
        std::vector<Constraint> conflicting;
    };

    LayoutSolver();
    ~LayoutSolver();
    LayoutSolver(const LayoutSolver&) = delete;
    LayoutSolver& operator=(const LayoutSolver&) = delete;

    Variable addVariable();
    std::size_t variableCount() const { return variables_.size(); }
    // The variable's value in the current solution (0 for one nothing constrains).
    double value(Variable variable) const;
    // Whether some solution as good as this one gives the variable another value.
    bool isAmbiguous(Variable variable) const;

    // Adds "expression relation 0" at the priority (1 to 1000).
    Addition addConstraint(const Expression& expression, Relation relation, double priority);
    void removeConstraint(Constraint constraint);
    bool contains(Constraint constraint) const;
    struct Entry {
        Constraint constraint;
        Expression expression;
        Relation relation;
        double priority;
    };
    // Every constraint held, in the order first added: enough to build the same system again.
    std::vector<Entry> entries() const;
    // Gives the constraint's expression another constant, in place where that needs no pivot or the
    // constraint is optional; otherwise a required one is taken out and added again, and may then
    // conflict (it is then no longer in the solver).
    Addition setConstant(Constraint constraint, double constant);

    // An edit variable is held at its suggested value at the priority (below required), so a caller
    // can move it repeatedly at the cost of a few dual pivots each.
    void addEditVariable(Variable variable, double priority);
    void removeEditVariable(Variable variable);
    bool hasEditVariable(Variable variable) const;
    void suggestValue(Variable variable, double value);

private:
    using Symbol = std::uint32_t;
    enum class Kind : std::uint8_t { external, slack, error, dummy };
    // basic symbol = constant + Σ coefficient × parametric symbol (or 0 = … while being built), with the
    // terms sorted by symbol.
    class Row {
    public:
        double constant = 0;
        std::vector<std::pair<Symbol, double>> terms;

        double coefficient(Symbol symbol) const;
        void add(Symbol symbol, double coefficient);
        void add(const Row& row, double factor);
        void remove(Symbol symbol);
        // From 0 = … to symbol = …; the symbol must have a term.
        void solveFor(Symbol symbol);
        // From basic = … to symbol = … (the old basic becomes parametric).
        void solveFor(Symbol basic, Symbol symbol);
        // Replaces a parametric symbol by what the row says it is.
        void substitute(Symbol symbol, const Row& row);
    };
    struct Record {
        Expression expression;
        Relation relation;
        double priority;
        Symbol marker;
        Symbol other;  // the second error of an optional equality, else 0
    };

    Symbol newSymbol(Kind kind);
    Kind kind(Symbol symbol) const { return kinds_[symbol]; }
    bool isRestricted(Symbol symbol) const { return kind(symbol) != Kind::external; }
    std::size_t level(double priority);
    Row makeRow(const Expression& expression, Relation relation, double priority, Record& record);
    Symbol chooseSubject(const Row& row, const Record& record) const;
    bool addWithArtificialVariable(const Row& row, std::vector<Symbol>& involved);
    void enter(Symbol subject, Row row);
    void putRow(Symbol basic, Row row);
    Row takeRow(Symbol basic);
    // The basic symbols whose rows have a term in the symbol.
    std::vector<Symbol> column(Symbol symbol) const;
    void substitute(Symbol symbol, const Row& row);
    void pivot(Symbol entering, Symbol leaving);
    void optimize(std::vector<Row>& objective);
    std::optional<Symbol> enteringSymbol(const std::vector<Row>& objective) const;
    std::optional<Symbol> leavingSymbol(Symbol entering) const;
    void dualOptimize();
    std::optional<Symbol> dualEnteringSymbol(const Row& row) const;
    std::optional<Symbol> markerLeavingSymbol(Symbol marker) const;
    void addObjective(Symbol error, double priority, double sign);
    void dropSymbol(Symbol symbol);
    static double markerShift(const Record& record, double delta);
    void shiftConstant(const Record& record, double delta);
    bool shiftsInPlace(const Record& record, double delta) const;
    std::vector<Constraint> constraintsOf(const std::vector<Symbol>& markers) const;

    std::vector<Kind> kinds_{Kind::dummy};                     // symbol 0 is "none"
    std::unordered_map<Symbol, Row> rows_;                     // basic symbol → its row over the parametric ones
    std::unordered_map<Symbol, std::vector<Symbol>> columns_;  // parametric symbol → rows that have it
    std::vector<double> levels_;                               // priorities below required in use, highest first
    std::vector<Row> objective_;                               // one row per level
    std::vector<Symbol> infeasible_;
    std::vector<Symbol> variables_;  // variable id → symbol
    std::unordered_map<std::uint32_t, Record> constraints_;
    std::unordered_map<Symbol, std::uint32_t> markers_;  // marker → constraint id
    std::unordered_map<std::uint32_t, Constraint> edits_;
    std::uint32_t nextConstraint_ = 1;
};

}  // namespace UIKit
