// The city economy over a big map: every second each of 150 cities recomputes its rates (asking its owner's
// leader, 30 catalogue skills, for every rate code), and every half second each applies a tenth of them.
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/skill_pool.h"

namespace {

using namespace fh;

struct BigMap {
    Scene scene;
    全局* o = nullptr;

    BigMap() {
        o = GameObject::Create("全局")->AddComponent<全局>();
        全局::O = o;
        o->关卡国家兵种初始化();
        o->player = 1;
        o->gaming = true;
        技能池::建筑技能池();
        // Ten factions with a full leader each; the catalogue's passive rows in order, 30 a leader.
        for (int f = 0; f <= 10; ++f) {
            国x& g = *(*o->listGx)[static_cast<size_t>(f)];
            g.暴露 = true;
            g.都城 = -1;
            g.行在 = -1;
            if (f == 0) continue;
            for (const auto* pool : {&技能池::通用(), &技能池::都城(), &技能池::建筑()})
                for (const 技能模板& t : *pool) {
                    if (g.p->lj->size() >= 30) break;
                    g.p->lj->push_back(New<技能>(t.id, t.x0, t.效果s, t.条件s));
                }
        }
        Random::Seed(1);
        for (int i = 0; i < 150; ++i) {
            GameObject* obj = Templates::Instantiate(
                "城", nullptr, Vec3{static_cast<float>(i % 15) * 3.f, static_cast<float>(i / 15) * 3.f, 0});
            auto* c = obj->GetComponent<城>();
            c->S->id = i;
            c->S->所属 = i % 11;  // a few neutral cities among ten factions
            c->S->人口 = 50000 + 2000 * i;
            c->S->兵力 = 1000 + 10 * i;
            c->S->基础max = 20000;
            c->S->最大城防 = 5000;
            c->S->荒废 = (i % 4) * 1000;
            o->listC.push_back(c);
        }
        for (城* c : o->listC) c->产率计算();
    }
    ~BigMap() { 全局::O = nullptr; }
};

void BM_RatesOf150Cities(benchmark::State& state) {
    BigMap m;
    for (auto _ : state) {
        for (城* c : m.o->listC) c->产率计算();
        benchmark::DoNotOptimize(m.o->listC.front()->S->征兵速率);
    }
    state.SetItemsProcessed(state.iterations() * 150);
}
BENCHMARK(BM_RatesOf150Cities);

void BM_HalfSecondTickOf150Cities(benchmark::State& state) {
    BigMap m;
    for (auto _ : state) {
        for (城* c : m.o->listC) c->城t5();
        benchmark::DoNotOptimize(m.o->listC.front()->S->兵力);
    }
    state.SetItemsProcessed(state.iterations() * 150);
}
BENCHMARK(BM_HalfSecondTickOf150Cities);

}  // namespace

BENCHMARK_MAIN();
