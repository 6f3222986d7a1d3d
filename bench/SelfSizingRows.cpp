// What laying out a table of 1,000 self-sized rows costs next to the solver alone (the anchor) solving
// the same constraints: for each row, the fitted cell pinned to the table's width at its top-left with
// its height held low, its content view following it, and a block filling the content view at the
// row's height.
#include <benchmark/benchmark.h>

#include "Platform/UIKit/Layout/LayoutSolver.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "bench/Anchors.hpp"
#include "testing/BlockCell.hpp"

namespace {

using UIKit::CGFloat;
using UIKit::LayoutSolver;

constexpr std::size_t rows = 1000;
constexpr CGFloat width = 375;

CGFloat heightOf(std::size_t row) {
    return 40 + static_cast<CGFloat>(row % 7) * 8;
}

void tableLayout(benchmark::State& state) {
    auto table = UIKit::UITableView::create({0, 0, width, 667}, UIKit::UITableView::Style::plain);
    std::vector<CGFloat> heights(rows);
    for (std::size_t row = 0; row < rows; ++row) heights[row] = heightOf(row);
    auto blocks = Testing::BlockCell::Rows::serve(*table, std::move(heights));
    table->layoutIfNeeded();
    for (auto _ : state) {
        table->reloadData();
        table->layoutIfNeeded();
        benchmark::DoNotOptimize(table->contentSize());
    }
}

void solverAlone(benchmark::State& state) {
    using Expression = LayoutSolver::Expression;
    using Relation = LayoutSolver::Relation;
    for (auto _ : state) {
        CGFloat total = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            LayoutSolver solver;
            struct Frame {
                LayoutSolver::Variable x, y, w, h;
            };
            auto frame = [&] {
                return Frame{solver.addVariable(), solver.addVariable(), solver.addVariable(), solver.addVariable()};
            };
            auto cell = frame(), content = frame(), block = frame();
            auto add = [&](Expression e, Relation r = Relation::equal, double priority = LayoutSolver::required) {
                solver.addConstraint(std::move(e), r, priority);
            };
            add({{{cell.x, 1}}, 0});
            add({{{cell.y, 1}}, 0});
            add({{{cell.w, 1}}, -width});
            add({{{cell.h, 1}}, 0}, Relation::equal, 50);
            add({{{content.x, 1}, {cell.x, -1}}, 0});
            add({{{content.y, 1}, {cell.y, -1}}, 0});
            add({{{content.w, 1}, {cell.w, -1}}, 0});
            add({{{content.h, 1}, {cell.h, -1}}, 0});
            add({{{block.y, 1}, {content.y, -1}}, 0});
            add({{{block.y, 1}, {block.h, 1}, {content.y, -1}, {content.h, -1}}, 0});
            add({{{block.x, 1}, {content.x, -1}}, 0});
            add({{{block.x, 1}, {block.w, 1}, {content.x, -1}, {content.w, -1}}, 0});
            add({{{block.h, 1}}, -heightOf(row)});
            total += solver.value(cell.h);
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(tableLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(solverAlone)->Unit(benchmark::kMillisecond);

BENCH_ANCHOR(tableLayout, solverAlone);

}  // namespace
