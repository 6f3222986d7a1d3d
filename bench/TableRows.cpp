// What a table's rows cost as the table grows: a reload of 100, 1,000 and 10,000 rows, and a diffable apply
// on a laid-out table of 1,000 and 10,000 rows (every tenth row removed, as many inserted), each held against
// the same work at 1,000 rows scaled to the row count, so the ratio is the cost per row against that at 1,000
// (1.00x when linear). And a coordinator's layout of 16,000 identified rows, held against the same rows
// unidentified. All on the wall clock, timed around the work alone.
//
// For instruction counts, each timed body is a function of its own:
//   valgrind --tool=callgrind --toggle-collect='*timed*' build/bench/bin/bench-TableRows
//       --benchmark_filter=<one> --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Platform/UIKit/Lists/UITableViewDiffableDataSource.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"
#include "bench/Anchors.hpp"

namespace {

using UIKit::UITableView;
using UIKit::UITableViewCell;

constexpr std::int64_t scaleRows = 1'000;
const std::string rowIdentifier = "Row";

std::shared_ptr<UITableView> makeTable() {
    auto table = UITableView::create({0, 0, 320, 600}, UITableView::Style::plain);
    table->setRowHeight(44);
    table->register_(UITableView::cellClass<UITableViewCell>(), rowIdentifier);
    return table;
}

class Rows final : public UIKit::UITableViewDataSource {
public:
    explicit Rows(std::size_t count) : count_(count) {}
    std::size_t numberOfRowsInSection(UITableView&, std::size_t) override { return count_; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const Foundation::IndexPath& at) override {
        return table.dequeueReusableCell(rowIdentifier, at);
    }

private:
    std::size_t count_;
};

template <class Work>
double secondsOf(Work&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

[[gnu::noinline]] void timedReload(UITableView& table) {
    table.reloadData();
    table.layoutIfNeeded();
}

// One reload of `rows` rows on a table laid out with them, timed.
double reloadSeconds(std::int64_t rows) {
    auto table = makeTable();
    auto source = std::make_shared<Rows>(static_cast<std::size_t>(rows));
    table->setDataSource(source);
    table->layoutIfNeeded();
    return secondsOf([&] { timedReload(*table); });
}

void reloadTable(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(reloadSeconds(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(reloadTable)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime();

void reloadAt1000Scaled(benchmark::State& state) {
    auto scale = static_cast<double>(state.range(0)) / scaleRows;
    for (auto _ : state) state.SetIterationTime(reloadSeconds(scaleRows) * scale);
}
BENCHMARK(reloadAt1000Scaled)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCH_ANCHOR(reloadTable, reloadAt1000Scaled);

using Snapshot = UIKit::NSDiffableDataSourceSnapshot<int, int>;
using DataSource = UIKit::UITableViewDiffableDataSource<int, int>;

// Rows 0 to count, or with every tenth gone and a new one after every ninth kept.
Snapshot rowsSnapshot(std::int64_t count, bool changed) {
    std::vector<int> items;
    auto next = static_cast<int>(count);
    for (int key = 0; key < count; ++key) {
        if (changed && key % 10 == 9) continue;
        items.push_back(key);
        if (changed && key % 10 == 8) items.push_back(next++);
    }
    Snapshot snapshot;
    snapshot.appendSections({0});
    snapshot.appendItems(items);
    return snapshot;
}

[[gnu::noinline]] void timedLaidOutApply(DataSource& source, Snapshot snapshot) {
    source.apply(std::move(snapshot));
}

double laidOutApplySeconds(std::int64_t rows) {
    auto table = makeTable();
    auto source = DataSource::create(table, [](UITableView& table, const Foundation::IndexPath& at, const int&) {
        return table.dequeueReusableCell(rowIdentifier, at);
    });
    source->apply(rowsSnapshot(rows, false));
    table->layoutIfNeeded();
    auto next = rowsSnapshot(rows, true);
    return secondsOf([&] { timedLaidOutApply(*source, std::move(next)); });
}

void applyOnLaidOutTable(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(laidOutApplySeconds(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(applyOnLaidOutTable)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime();

void applyAt1000Scaled(benchmark::State& state) {
    auto scale = static_cast<double>(state.range(0)) / scaleRows;
    for (auto _ : state) state.SetIterationTime(laidOutApplySeconds(scaleRows) * scale);
}
BENCHMARK(applyAt1000Scaled)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCH_ANCHOR(applyOnLaidOutTable, applyAt1000Scaled);

class RowModel final : public SiltraKit::AnyTableCellViewModel {
public:
    explicit RowModel(std::optional<SiltraKit::DiffableDataIdentifier> identifier)
        : identifier_(std::move(identifier)) {}
    std::string modelTypeName() const override { return rowIdentifier; }
    void register_(UITableView& with) const override {
        with.register_(UITableView::cellClass<UITableViewCell>(), rowIdentifier);
    }
    std::optional<SiltraKit::DiffableDataIdentifier> identifier() const override { return identifier_; }
    std::shared_ptr<UITableViewCell> dequeue(UITableView& from, const Foundation::IndexPath& at) override {
        return from.dequeueReusableCell(rowIdentifier, at);
    }

private:
    std::optional<SiltraKit::DiffableDataIdentifier> identifier_;
};

constexpr int coordinatorRows = 16'000;

[[gnu::noinline]] void timedCoordinatorLayout(UITableView& table) {
    table.layoutIfNeeded();
}

// The first layout of a table fed by a coordinator with `coordinatorRows` rows.
void coordinatorLayout(benchmark::State& state, bool identified) {
    for (auto _ : state) {
        auto table = makeTable();
        auto coordinator = SiltraKit::TableViewCoordinator::create();
        coordinator->attach(table);
        SiltraKit::TableCellViewModels rows;
        for (int key = 0; key < coordinatorRows; ++key) {
            rows.push_back(std::make_shared<RowModel>(identified ? std::optional(SiltraKit::DiffableDataIdentifier(key))
                                                                 : std::nullopt));
        }
        auto section = identified ? SiltraKit::TableSectionViewModel::create(0, std::nullopt, std::move(rows))
                                  : SiltraKit::TableSectionViewModel::create(std::nullopt, std::move(rows));
        coordinator->update(std::vector{section});
        if (identified != (coordinator->diffableDataSource() != nullptr))
            return state.SkipWithError("not the mode asked for");
        state.SetIterationTime(secondsOf([&] { timedCoordinatorLayout(*table); }));
    }
}
BENCHMARK_CAPTURE(coordinatorLayout, identified, true)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(coordinatorLayout, unidentified, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCH_ANCHOR(coordinatorLayout / identified, coordinatorLayout / unidentified);

}  // namespace
