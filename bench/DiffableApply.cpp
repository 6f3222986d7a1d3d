// Applying a snapshot to a diffable table: 100,000 items of one section, 10,000 evenly spread removed and
// 10,000 new ones inserted, on a table never laid out, beside a plain hash diff of the same identifier lists.
#include <benchmark/benchmark.h>

#include <chrono>
#include <unordered_set>
#include <vector>

#include "Platform/UIKit/Lists/UITableViewDiffableDataSource.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/DiffableDataIdentifier.hpp"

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
    std::vector<DiffableDataIdentifier> deleted, inserted;
};

Diff hashDiff(const std::vector<DiffableDataIdentifier>& before, const std::vector<DiffableDataIdentifier>& after) {
    Diff diff;
    std::unordered_set<DiffableDataIdentifier> old(before.begin(), before.end());
    std::unordered_set<DiffableDataIdentifier> now(after.begin(), after.end());
    for (const auto& item : before)
        if (!now.contains(item)) diff.deleted.push_back(item);
    for (const auto& item : after)
        if (!old.contains(item)) diff.inserted.push_back(item);
    return diff;
}

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double referenceSeconds() {
    static const double best = [] {
        double fastest = 1e9;
        for (int run = 0; run < 5; ++run) {
            auto start = std::chrono::steady_clock::now();
            auto diff = hashDiff(lists().before, lists().after);
            benchmark::DoNotOptimize(diff);
            fastest = std::min(fastest, seconds(std::chrono::steady_clock::now() - start));
        }
        return fastest;
    }();
    return best;
}

void BM_HashDiffReference(benchmark::State& state) {
    for (auto _ : state) {
        auto diff = hashDiff(lists().before, lists().after);
        benchmark::DoNotOptimize(diff);
    }
}
BENCHMARK(BM_HashDiffReference)->Unit(benchmark::kMillisecond);

void BM_ApplySnapshot(benchmark::State& state) {
    auto table = UIKit::UITableView::create({0, 0, 320, 600}, UIKit::UITableView::Style::plain);
    auto source = DataSource::create(table, [](auto&, auto&, auto&) -> std::shared_ptr<UIKit::UITableViewCell> {
        return nullptr;  // never asked: the table is never laid out
    });
    auto before = snapshotOf(lists().before);
    auto after = snapshotOf(lists().after);

    source->apply(before);
    source->apply(after);
    auto expected = hashDiff(lists().before, lists().after);
    if (source->lastChanges().deletedItems != expected.deleted ||
        source->lastChanges().insertedItems != expected.inserted || expected.deleted.size() != changed ||
        expected.inserted.size() != changed || !source->lastChanges().movedItems.empty()) {
        state.SkipWithError("apply and the reference disagree");
        return;
    }

    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        source->apply(before);
        auto next = after;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        source->apply(std::move(next));
        total += seconds(std::chrono::steady_clock::now() - start);
    }
    double apply = total / static_cast<double>(state.iterations());
    double reference = referenceSeconds();
    state.counters["apply_s"] = apply;
    state.counters["reference_s"] = reference;
    state.counters["ratio"] = apply / reference;
}
BENCHMARK(BM_ApplySnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
