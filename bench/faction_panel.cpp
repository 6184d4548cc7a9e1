// The faction screen's standing bonuses for a leader holding 30 catalogue skills: nineteen sums over
// the skills, each with its conditions, and the text, as every gift, alliance or break refreshes them.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/city.h"
#include "game/battle/demo_map.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "game/skills/skill_pool.h"
#include "support/temp_dirs.h"
#include "ui/faction_panel.h"
#include "ui/ui_manager.h"

namespace fh {
namespace {

void BM_FactionStandingBonuses(benchmark::State& state) {
    test::临时数据目录 home{"bench-faction"};
    Log::SetStderr(false);
    widgets::SetScreenSize(1280, 720);
    技能池::建筑技能池();
    ui::势力Panel* p = nullptr;
    size_t skills = 0;
    {
        无窗战场 world;
        if (!world.开局(演示地图(), 1, 0)) {
            state.SkipWithError("no battle");
            return;
        }
        全局& o = world.o();
        o.更换选城(o.listC[2]);  // faction 2's
        国x& g = *o.Gx(2);
        g.p->lj->clear();
        // Passive rows of the generic, capital and building pools, in catalogue order, up to 30 skills.
        for (const auto* pool : {&技能池::通用(), &技能池::都城(), &技能池::建筑()})
            for (const 技能模板& t : *pool) {
                if (g.p->lj->size() >= 30) break;
                g.p->lj->push_back(New<技能>(t.id, t.x0, t.效果s, t.条件s));
            }
        skills = g.p->lj->size();
        p = ui::UIManager::O().ShowPanel<ui::势力Panel>();
        world.帧();
        if (!p) {
            state.SkipWithError("no screen");
            return;
        }
        for (auto _ : state) {
            p->更新常驻加成();
            benchmark::DoNotOptimize(p->常驻加成->text().size());
        }
        ui::UIManager::O().Clear();
        world.帧(0);
    }
    widgets::Widget::FlushDestroyed();
    state.counters["skills"] = static_cast<double>(skills);
}
BENCHMARK(BM_FactionStandingBonuses)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fh

BENCHMARK_MAIN();
