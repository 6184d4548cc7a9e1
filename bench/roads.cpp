// Roads of a big map: every city measures a line to every city within 15 (about 70 of them on this grid),
// with terrain zones on the way, and cuts its list; set-up and every load pay it once.
#include <benchmark/benchmark.h>

#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"

namespace {

using namespace fh;

struct BigMap {
    Scene scene;
    physics::TriggerWorld world;
    全局* o = nullptr;

    BigMap() {
        scene.SetTriggerPhase(&world);
        城::注册模板();
        o = GameObject::Create("全局")->AddComponent<全局>();
        o->enabled = false;
        全局::O = o;
        o->关卡国家兵种初始化();
        Random::Seed(1);
        for (int i = 0; i < 150; ++i) {
            const Vec3 p{static_cast<float>(i % 15) * 3.f + Random::Range(-0.5f, 0.5f),
                         static_cast<float>(i / 15) * 3.f + Random::Range(-0.5f, 0.5f), 0};
            auto* c = Templates::Instantiate("城", nullptr, p)->GetComponent<城>();
            c->enabled = false;
            c->S->id = i;
            c->S->所属 = i % 11;
            o->listC.push_back(c);
        }
        // Twenty zones of mountains and rivers between the cities.
        for (int i = 0; i < 20; ++i) {
            GameObject* z = GameObject::Create("地形");
            z->SetPosition(
                {static_cast<float>(i % 5) * 9.f + 1.5f, static_cast<float>(i / 5) * 7.f + 1.5f, 0});
            auto* col = z->AddComponent<physics::TriggerCollider>(world.layers().Id(k路径层),
                                                                  physics::Motion::Static);
            col->AddBox({1, 0.6f});
            z->AddComponent<地形>()->损伤 = 0.3f;
        }
    }
    ~BigMap() {
        scene.Clear();
        Templates::Unregister("城");
        全局::O = nullptr;
    }
};

void BM_RoadsOf150Cities(benchmark::State& state) {
    BigMap m;
    size_t roads = 0;
    for (auto _ : state) {
        路::初始化();
        roads = 0;
        for (城* c : m.o->listC) roads += c->邻城.size();
        benchmark::DoNotOptimize(roads);
    }
    state.counters["roads"] = static_cast<double>(roads);
}
BENCHMARK(BM_RoadsOf150Cities)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
