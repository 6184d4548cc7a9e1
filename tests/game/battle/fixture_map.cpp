/*
 * Builds the eight-city test map, writes it out as a package map and runs a windowless battle on
 * it. The battle's constructor makes the temporary folders through its private base, then resets
 * the clock, seeds the random numbers and sets the battle up. Its destructor puts hooks, clock and
 * log output back for the next test.
 */
#include "game/battle/fixture_map.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/demo_map.h"
#include "game/battle/global.h"
#include "records/map_load.h"

namespace fh::fixture {

Ref<战役> 试验地图() {
    // The window's demo map is the same eight cities; tests keep their own name for it.
    auto m = 演示地图();
    m->name = "试验地图";
    m->id = k试验地图号;
    return m;
}

void 写入试验地图(const std::filesystem::path& packageDir, const Ref<战役>& map) {
    auto r = Save战役(map, packageDir);
    ASSERT_TRUE(r) << r.message();
}

试验目录::试验目录(bool on) {
    Log::SetStderr(false);
    // The counter gives each battle its own folder name within one process: battle-1, battle-2 and
    // so on.
    static int n = 0;
    if (on) dirs = std::make_unique<test::临时数据目录>("battle-" + std::to_string(++n), true);
}

试验战场::试验战场(Ref<战役> m, 选项 opt) : 试验目录(opt.临时目录), map(std::move(m)) {
    Log::SetStderr(false);
    Time::Reset();
    Random::Seed(opt.seed);
    auto r = 开局(map, opt.战役模式, opt.难度);
    EXPECT_TRUE(r) << r.message();
}

试验战场::~试验战场() {
    ResetHooks();
    Time::Reset();
    Log::SetStderr(true);
}

void 试验战场::帧(int n) {
    for (int i = 0; i < n; ++i) 无窗战场::帧();
}

}  // namespace fh::fixture
