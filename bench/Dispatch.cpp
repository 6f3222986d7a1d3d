// What a queue-guarded value pays per read (a sync on its private serial queue), alone and with four threads
// contending, next to a bare mutex as the anchor; and what handing work to the global pool costs per item,
// next to handing it to one serial queue.
#include <benchmark/benchmark.h>

#include <mutex>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "bench/Anchors.hpp"

namespace {

using namespace Dispatch;

void mutexLockedRead(benchmark::State& state) {
    std::mutex mutex;
    int value = 1;
    for (auto _ : state) {
        std::lock_guard lock(mutex);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(mutexLockedRead);

void mutexLockedReadContended(benchmark::State& state) {
    static std::mutex mutex;
    int value = 1;
    for (auto _ : state) {
        std::lock_guard lock(mutex);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(mutexLockedReadContended)->Threads(4)->UseRealTime();

void serialSyncRead(benchmark::State& state) {
    auto queue = DispatchQueue::create("bench.sync");
    int value = 1;
    for (auto _ : state) benchmark::DoNotOptimize(queue->sync([&] { return value; }));
}
BENCHMARK(serialSyncRead);
BENCH_ANCHOR(serialSyncRead, mutexLockedRead);

void serialSyncReadContended(benchmark::State& state) {
    static std::shared_ptr<DispatchQueue> queue;
    if (state.thread_index() == 0) queue = DispatchQueue::create("bench.contended");
    int value = 1;
    for (auto _ : state) benchmark::DoNotOptimize(queue->sync([&] { return value; }));
}
BENCHMARK(serialSyncReadContended)->Threads(4)->UseRealTime();
BENCH_ANCHOR(serialSyncReadContended, mutexLockedReadContended);

// A batch of asyncs and the wait for the last of them.
void asyncBatch(benchmark::State& state, const std::shared_ptr<DispatchQueue>& queue) {
    const auto count = state.range(0);
    for (auto _ : state) {
        auto group = DispatchGroup::create();
        for (int64_t i = 0; i < count; ++i) {
            group->enter();
            queue->async([group] { group->leave(); });
        }
        group->wait();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void serialAsync(benchmark::State& state) {
    asyncBatch(state, DispatchQueue::create("bench.async"));
}
BENCHMARK(serialAsync)->Arg(1000)->UseRealTime();

void globalAsync(benchmark::State& state) {
    asyncBatch(state, DispatchQueue::global());
}
BENCHMARK(globalAsync)->Arg(1000)->UseRealTime();
BENCH_ANCHOR(globalAsync, serialAsync);

}  // namespace
