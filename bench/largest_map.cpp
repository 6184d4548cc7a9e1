// The largest shipped map watched: the rates of every city (产率计算, the economy step each city runs once
// a second) in one pass over the map, and a whole game minute of the battle at a 1/60 s frame.
#include "largest_map.h"

#include <benchmark/benchmark.h>

#include "game/battle/city.h"

namespace {

using namespace fh;

void BM_RatesOfEveryCityOnLargestMap(benchmark::State& state) {
    test::临时数据目录 dir{"bench"};
    std::string why;
    auto b = bench::最大地图观战(5, why);
    if (!b) return state.SkipWithError(why.c_str());
    // A minute in, so the factions' leaders and cities have moved off their starting values.
    for (int f = 0; f < 60 * 60; ++f) b->帧();
    auto& cities = b->o().listC;
    for (auto _ : state) {
        for (城* c : cities)
            if (c) c->产率计算();
        benchmark::DoNotOptimize(cities.front()->S->征兵速率);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cities.size()));
    state.counters["cities"] = static_cast<double>(cities.size());
}
BENCHMARK(BM_RatesOfEveryCityOnLargestMap);

void BM_ObservedMinuteOnLargestMap(benchmark::State& state) {
    test::临时数据目录 dir{"bench"};
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string why;
        auto b = bench::最大地图观战(3, why);
        if (!b) return state.SkipWithError(why.c_str());
        state.ResumeTiming();
        for (int f = 0; f < 60 * 60; ++f) b->帧();
        gameSeconds += 60;
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ObservedMinuteOnLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
