// The city AI on the shipped map with the most cities: one round of choices for every owned city (the
// garrison it keeps, the neighbour to attack, the neighbour to support, the strike within reach), and a
// watched battle there at a 1/60 s frame in game seconds per wall second.
#include "game/battle/city_ai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/map_load.h"

namespace {

using namespace fh;

// The shipped map with the most cities, null when none loads.
Ref<战役> 最大地图() {
    Ref<战役> best;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(PackageDataDir() / "zhanyi/main", ec))
        if (e.path().extension() == ".qbxw") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        auto m = 读地图文件(p);
        if (m && (*m)->listCd && (!best || (*m)->listCd.Count() > best->listCd.Count())) best = *m;
    }
    return best;
}

std::unique_ptr<无窗战场> 观战(const Ref<战役>& map) {
    Time::Reset();
    Random::Seed(5);
    auto battle = std::make_unique<无窗战场>();
    if (!battle->开局(map, 0, 0, true)) return nullptr;
    battle->o().观察者开局();
    return battle;
}

void BM_CityAiChoices(benchmark::State& state) {
    Log::SetStderr(false);
    const Ref<战役> map = 最大地图();
    if (!map) {
        state.SkipWithError("no shipped map");
        return;
    }
    auto battle = 观战(map);
    if (!battle) {
        state.SkipWithError("set-up failed");
        return;
    }
    全局& o = battle->o();
    // A few seconds in, so that fronts and garrisons have moved.
    for (int f = 0; f < 60 * 5; ++f) battle->帧(1.f / 60.f);
    int64_t cities = 0;
    for (auto _ : state) {
        for (城* c : o.listC) {
            if (!c || !c->active() || c->S->所属 < 1) continue;
            const int yj = std::max(c->S->兵力 - 城ai::期望守军(*c), 500);
            benchmark::DoNotOptimize(城ai::寻找相邻进攻目标(*c, yj, true));
            benchmark::DoNotOptimize(城ai::寻找相邻支援目标(*c));
            benchmark::DoNotOptimize(城ai::寻找距离进攻目标(*c, yj, 25));
            ++cities;
        }
    }
    state.counters["cities"] = static_cast<double>(o.listC.size());
    state.counters["decisions_per_s"] =
        benchmark::Counter(static_cast<double>(cities), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityAiChoices)->Unit(benchmark::kMicrosecond);

void BM_WatchedBattleLargestMap(benchmark::State& state) {
    Log::SetStderr(false);
    const Ref<战役> map = 最大地图();
    if (!map) {
        state.SkipWithError("no shipped map");
        return;
    }
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = 观战(map);
        if (!battle) {
            state.SkipWithError("set-up failed");
            return;
        }
        state.ResumeTiming();
        // Until one faction holds the map, at most an hour of game time.
        int f = 0;
        for (; f < 60 * 3600 && battle->o().判断统一() <= 0; ++f) battle->帧(1.f / 60.f);
        gameSeconds += f / 60.0;
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WatchedBattleLargestMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
