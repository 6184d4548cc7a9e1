// The saved dictionary: building one as a load does (adds in stored order), and looking keys up.
#include <benchmark/benchmark.h>

#include "records/serializer_dictionary.h"

namespace {

void BM_DictionaryAdd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A fresh dictionary per iteration, so growth from empty and destruction are both timed.
        fh::SerizlizerDictionary<int, int> d;
        for (int i = 0; i < n; ++i) d.Add(i * 7919 % 1000003, i);
        benchmark::DoNotOptimize(d.Count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DictionaryAdd)->Arg(100)->Arg(10000)->Arg(1000000);

void BM_DictionaryTextKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Keys are made ahead of the loop to keep text formatting out of the timing.
    std::vector<fh::Str> keys;
    for (int i = 0; i < n; ++i) keys.emplace_back("键" + std::to_string(i));
    for (auto _ : state) {
        fh::SerizlizerDictionary<fh::Str, int> d;
        for (int i = 0; i < n; ++i) d.Add(keys[i], i);
        int hits = 0;
        // These keys were all just added, so hits ends equal to n; handing it to DoNotOptimize
        // keeps the lookups from being dropped.
        for (int i = 0; i < n; ++i) hits += d.ContainsKey(keys[i]);
        benchmark::DoNotOptimize(hits);
    }
    // One item here is an add plus a lookup.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DictionaryTextKeys)->Arg(1000)->Arg(100000);

void BM_DictionarySortByKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    fh::SerizlizerDictionary<int, int> d;
    // Keys go in descending, n down to 1. The dictionary outlives the iterations, so later passes
    // sort what the first left in order.
    for (int i = 0; i < n; ++i) d.Add(n - i, i);
    for (auto _ : state) {
        d.SortByKey();
        benchmark::DoNotOptimize(d.Count());
    }
}
BENCHMARK(BM_DictionarySortByKey)->Arg(300)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
