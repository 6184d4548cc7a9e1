// The largest shipped map (map 2: 72 cities, 40 factions) set up as the headless command does it:
// every faction computer-led, the HUD's rules on, the scene's terrain, a fixed seed. For the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/map_load.h"
#include "support/temp_dirs.h"

namespace fh::bench {

inline constexpr int k最大地图 = 2;

// The watched battle on the largest map, or null with the reason in `why`.
inline std::unique_ptr<无窗战场> 最大地图观战(uint64_t seed, std::string& why) {
    Log::SetStderr(false);
    auto map = Load战役文件(k最大地图);
    if (!map) {
        why = "map " + std::to_string(k最大地图) + ": " + map.message() + " (build target fh_data)";
        return nullptr;
    }
    Time::Reset();
    Random::Seed(seed);
    auto b = std::make_unique<无窗战场>();
    b->挂HUD();
    b->建场景地形();
    if (auto r = b->开局(*map, 0, 0, true); !r) {
        why = r.message();
        return nullptr;
    }
    b->o().观察者开局();
    return b;
}

}  // namespace fh::bench
