// The city rates ask the owner's leader skills for each of their codes with the city as context; this
// runs for every city every second. One city, a leader holding 30 catalogue skills.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"

namespace {

using namespace fh;

void BM_CitySkillSum(benchmark::State& state) {
    Scene scene;
    auto* o = GameObject::Create("全局")->AddComponent<全局>();
    全局::O = o;
    o->player = 1;
    for (int i = 0; i < 3; ++i) {
        auto g = New<国x>();
        g->id = i;
        g->城数 = 6;
        o->listGx->push_back(g);
    }
    国x& g = *(*o->listGx)[1];
    auto* c = GameObject::Create("城")->AddComponent<城>();
    c->S->所属 = 1;
    o->listC.push_back(c);
    g.都城 = 0;
    技能池::建筑技能池();
    // Passive rows of the generic, capital and building pools, in catalogue order, up to 30 skills.
    for (const auto* pool : {&技能池::通用(), &技能池::都城(), &技能池::建筑()})
        for (const 技能模板& t : *pool) {
            if (g.p->lj->size() >= 30) break;
            g.p->lj->push_back(New<技能>(t.id, t.x0, t.效果s, t.条件s));
        }
    Random::Seed(1);
    // The codes of the city rates.
    const int codes[] = {1, 2, 3, 4, 5, 21, 23, 57};
    技能环境 env;
    env.c = c;
    float total = 0;
    for (auto _ : state) {
        for (int code : codes) total += 技能求和(&g, code, env).结算(1);
        benchmark::DoNotOptimize(total);
    }
    state.counters["skills"] = static_cast<double>(g.p->lj->size());
    state.SetItemsProcessed(state.iterations());
    全局::O = nullptr;
}
BENCHMARK(BM_CitySkillSum);

}  // namespace

BENCHMARK_MAIN();
