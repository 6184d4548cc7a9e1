// Saving and loading a running battle on the largest shipped map, two game minutes in (troops on the
// roads, routes set): the write of the save slot, and the whole load that rebuilds the battle from it.
#include "game/battle/battle_save.h"

#include <benchmark/benchmark.h>

#include "largest_map.h"
#include "records/binary_data_mgr.h"

namespace {

using namespace fh;

struct 战中存档 {
    test::临时数据目录 dir{"bench"};
    std::unique_ptr<无窗战场> b;
    std::string why;
    战中存档() {
        b = bench::最大地图观战(7, why);
        if (!b) return;
        for (int f = 0; f < 120 * 60; ++f) b->帧();
        if (auto r = 存档::Save(b->o()); !r) {
            why = "save: " + r.message();
            b.reset();
        }
    }
};

void BM_SaveLargestMapBattle(benchmark::State& state) {
    战中存档 s;
    if (!s.b) return state.SkipWithError(s.why.c_str());
    state.counters["cities"] = static_cast<double>(s.b->o().listC.size());
    state.counters["troops"] = static_cast<double>(s.b->o().listB.size());
    std::error_code ec;
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(BinaryDataMgr::PathOf(SaveGame::kSlot), ec));
    for (auto _ : state) {
        auto r = 存档::Save(s.b->o());
        if (!r) return state.SkipWithError(r.message().c_str());
    }
}
BENCHMARK(BM_SaveLargestMapBattle)->Unit(benchmark::kMillisecond);

void BM_LoadLargestMapBattle(benchmark::State& state) {
    战中存档 s;
    if (!s.b) return state.SkipWithError(s.why.c_str());
    for (auto _ : state) {
        auto r = 存档::Load(s.b->o());
        if (!r) return state.SkipWithError(r.message().c_str());
        // The replaced objects go at the end of the frame, as in the game.
        state.PauseTiming();
        s.b->帧();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLargestMapBattle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
