// Applying a snapshot to a diffable table never laid out: 100,000 items of one section, 10,000 evenly spread
// removed and 10,000 new ones inserted. Held against a reference diff of the same identifier lists: one
// hash index of the old items, one pass over the new ones, the deleted ones those never found, and moves by
// a longest increasing subsequence of the kept items' old positions. Three figures, each with the reference
// timed alike (its index built inside): the apply of a snapshot made beforehand, the snapshot's making and
// its apply, and a coordinator's update from the section and row models to the shown rows.
//
// For instruction counts, each timed body is a function of its own:
//   valgrind --tool=callgrind --toggle-collect='*timed*' build/bench/bench/bench-DiffableApply
//       --benchmark_filter=<one> --benchmark_min_time=1x
#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Platform/UIKit/Lists/UITableViewDiffableDataSource.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/DiffableDataIdentifier.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"
#include "bench/Anchors.hpp"

namespace {

using SiltraKit::DiffableDataIdentifier;
using Snapshot = UIKit::NSDiffableDataSourceSnapshot<DiffableDataIdentifier, DiffableDataIdentifier>;
using DataSource = UIKit::UITableViewDiffableDataSource<DiffableDataIdentifier, DiffableDataIdentifier>;

constexpr int itemCount = 100'000;
constexpr int changed = 10'000;

struct Lists {
    std::vector<DiffableDataIdentifier> before, after;
};

// Every tenth item goes, and a new one follows every ninth of those kept.
const Lists& lists() {
    static const Lists made = [] {
        Lists lists;
        for (int key = 0; key < itemCount; ++key) lists.before.emplace_back(key);
        int next = itemCount;
        for (int key = 0; key < itemCount; ++key) {
            if (key % 10 == 9) continue;
            lists.after.emplace_back(key);
            if (key % 10 == 8) lists.after.emplace_back(next++);
        }
        return lists;
    }();
    return made;
}

Snapshot snapshotOf(const std::vector<DiffableDataIdentifier>& items) {
    Snapshot snapshot;
    snapshot.appendSections({DiffableDataIdentifier(0)});
    snapshot.appendItems(items);
    return snapshot;
}

struct Diff {
    std::vector<DiffableDataIdentifier> deleted, inserted, moved;
};

// The kept positions off one longest increasing subsequence of `order`.
std::vector<std::size_t> offLongestRun(const std::vector<std::size_t>& order) {
    std::vector<std::size_t> tails, tailIndex, previous(order.size(), SIZE_MAX);
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto at = static_cast<std::size_t>(std::lower_bound(tails.begin(), tails.end(), order[i]) - tails.begin());
        if (at > 0) previous[i] = tailIndex[at - 1];
        if (at == tails.size()) {
            tails.push_back(order[i]);
            tailIndex.push_back(i);
        } else {
            tails[at] = order[i];
            tailIndex[at] = i;
        }
    }
    std::vector<bool> onRun(order.size());
    for (auto i = tailIndex.empty() ? SIZE_MAX : tailIndex.back(); i != SIZE_MAX; i = previous[i]) onRun[i] = true;
    std::vector<std::size_t> off;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!onRun[i]) off.push_back(i);
    return off;
}

[[gnu::noinline]] Diff timedReference(const std::vector<DiffableDataIdentifier>& before,
                                      const std::vector<DiffableDataIdentifier>& after) {
    std::unordered_map<DiffableDataIdentifier, std::size_t> index;
    index.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) index.emplace(before[i], i);
    Diff diff;
    std::vector<bool> found(before.size());
    std::vector<std::size_t> order;
    order.reserve(after.size());
    for (const auto& item : after) {
        auto old = index.find(item);
        if (old == index.end()) {
            diff.inserted.push_back(item);
            continue;
        }
        found[old->second] = true;
        order.push_back(old->second);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!found[i]) diff.deleted.push_back(before[i]);
    for (auto i : offLongestRun(order)) diff.moved.push_back(before[order[i]]);
    return diff;
}

void referenceDiff(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(timedReference(lists().before, lists().after));
}
BENCHMARK(referenceDiff)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Table {
    std::shared_ptr<UIKit::UITableView> table = UIKit::UITableView::create({0, 0, 320, 600}, {});
    std::shared_ptr<DataSource> source =
        DataSource::create(table, [](auto&, auto&, auto&) -> std::shared_ptr<UIKit::UITableViewCell> {
            return nullptr;  // never asked: the table is never laid out
        });
};

bool agrees(const DataSource& source) {
    auto expected = timedReference(lists().before, lists().after);
    const auto& changes = source.lastChanges();
    return changes.deletedItems == expected.deleted && changes.insertedItems == expected.inserted &&
           changes.movedItems == expected.moved && expected.deleted.size() == changed &&
           expected.inserted.size() == changed;
}

[[gnu::noinline]] void timedApply(DataSource& source, Snapshot snapshot) {
    source.apply(std::move(snapshot));
}

void applySnapshot(benchmark::State& state) {
    Table table;
    auto before = snapshotOf(lists().before);
    auto after = snapshotOf(lists().after);
    table.source->apply(before);
    table.source->apply(after);
    if (!agrees(*table.source)) return state.SkipWithError("apply and the reference disagree");
    for (auto _ : state) {
        state.PauseTiming();
        table.source->apply(before);
        auto next = after;
        state.ResumeTiming();
        timedApply(*table.source, std::move(next));
    }
}
BENCHMARK(applySnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCH_ANCHOR(applySnapshot, referenceDiff);

[[gnu::noinline]] void timedMakeAndApply(DataSource& source, const std::vector<DiffableDataIdentifier>& items) {
    source.apply(snapshotOf(items));
}

void makeAndApplySnapshot(benchmark::State& state) {
    Table table;
    auto before = snapshotOf(lists().before);
    for (auto _ : state) {
        state.PauseTiming();
        table.source->apply(before);
        state.ResumeTiming();
        timedMakeAndApply(*table.source, lists().after);
    }
}
BENCHMARK(makeAndApplySnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCH_ANCHOR(makeAndApplySnapshot, referenceDiff);

class Row final : public SiltraKit::AnyTableCellViewModel {
public:
    explicit Row(DiffableDataIdentifier identifier) : identifier_(std::move(identifier)) {}
    std::string modelTypeName() const override { return "Row"; }
    void register_(UIKit::UITableView&) const override {}
    std::optional<DiffableDataIdentifier> identifier() const override { return identifier_; }
    std::shared_ptr<UIKit::UITableViewCell> dequeue(UIKit::UITableView&, const Foundation::IndexPath&) override {
        return nullptr;  // never asked: the table is never laid out
    }

private:
    DiffableDataIdentifier identifier_;
};

std::vector<std::shared_ptr<SiltraKit::TableSectionViewModel>> sectionOf(
    const std::vector<DiffableDataIdentifier>& items) {
    SiltraKit::TableCellViewModels rows;
    rows.reserve(items.size());
    for (const auto& item : items) rows.push_back(std::make_shared<Row>(item));
    return {SiltraKit::TableSectionViewModel::create(0, std::nullopt, std::move(rows))};
}

[[gnu::noinline]] void timedUpdate(SiltraKit::TableViewCoordinator& coordinator,
                                   const std::vector<std::shared_ptr<SiltraKit::TableSectionViewModel>>& sections) {
    coordinator.update(sections);
}

void coordinatorUpdate(benchmark::State& state) {
    auto table = UIKit::UITableView::create({0, 0, 320, 600}, {});
    auto coordinator = SiltraKit::TableViewCoordinator::create();
    coordinator->attach(table);
    auto before = sectionOf(lists().before);
    auto after = sectionOf(lists().after);
    coordinator->update(before);
    coordinator->update(after);
    if (!coordinator->diffableDataSource() || !agrees(*coordinator->diffableDataSource()))
        return state.SkipWithError("the update and the reference disagree");
    for (auto _ : state) {
        state.PauseTiming();
        coordinator->update(before);
        state.ResumeTiming();
        timedUpdate(*coordinator, after);
    }
}
BENCHMARK(coordinatorUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCH_ANCHOR(coordinatorUpdate, referenceDiff);

}  // namespace
