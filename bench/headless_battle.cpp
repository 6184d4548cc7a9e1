// A whole battle without a window on the shipped test map (map 0), watched, at a 1/60 s frame: game
// seconds per wall second, the headless command's speed.
#include "game/battle/headless_battle.h"

#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/global.h"
#include "records/map_load.h"

namespace {

using namespace fh;

void BM_HeadlessBattleMinute(benchmark::State& state) {
    Log::SetStderr(false);
    const fs::path path = PackageDataDir() / "zhanyi/main/0.qbxw";
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto map = 读地图文件(path);
        if (!map) {
            state.SkipWithError(map.message().c_str());
            return;
        }
        Time::Reset();
        Random::Seed(3);
        auto battle = std::make_unique<无窗战场>();
        if (!battle->开局(*map, 0, 0, true)) {
            state.SkipWithError("set-up failed");
            return;
        }
        battle->o().观察者开局();
        state.ResumeTiming();
        for (int f = 0; f < 60 * 60; ++f) battle->帧(1.f / 60.f);
        gameSeconds += 60;
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattleMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
