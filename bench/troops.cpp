// One simulation frame (1/60 s) of 150 cities and 1000 troops marching between them: every troop moves,
// ticks its timers and meets cities and other troops through the trigger layer. The factions are allied, so
// troops pass each other and bounce between the allied cities (faction 4), and the count stays the same.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"

namespace {

using namespace fh;

struct Battle {
    Scene scene;
    physics::TriggerWorld world{physics::GridConfig{{-10, -10}, {70, 50}}};
    std::unique_ptr<全局> mgr = std::make_unique<全局>();

    Battle(int cities, int troops) {
        Time::Reset();
        Random::Seed(1);
        scene.SetTriggerPhase(&world);
        全局::O = mgr.get();
        全局& O = *mgr;
        O.gaming = true;
        O.player = 0;
        for (int i = 0; i < 6; ++i) O.listBZ.emplace_back(i, "兵");
        for (int i = 0; i < 5; ++i) {
            国 row;
            row.id = i;
            O.listG.push_back(row);
            auto g = New<国x>(i, 0, 10, nullptr);
            g->行在 = -1;
            for (int j = 1; j < 5; ++j)
                if (j != i) g->同盟->push_back(j);
            O.listGx->push_back(g);
        }
        for (int i = 0; i < cities; ++i) {
            GameObject* go = GameObject::Create("城");
            go->SetPosition({static_cast<float>(i % 15) * 4.f, static_cast<float>(i / 15) * 4.f, 0});
            go->AddComponent<physics::TriggerCollider>(0, physics::Motion::Static)->AddCircle({0, 0}, 0.45f);
            城* c = go->AddComponent<城>();
            c->enabled = false;
            c->S->id = i;
            c->S->所属 = 4;
            c->S->兵力 = 1000;
            O.listC.push_back(c);
        }
        for (int i = 0; i < troops; ++i) {
            城* from = O.listC[static_cast<size_t>(Random::Range(0, cities))];
            城* to = O.listC[static_cast<size_t>(Random::Range(0, cities))];
            if (to == from) to = O.listC[static_cast<size_t>((from->S->id + 7) % cities)];
            GameObject* go = GameObject::Create("兵");
            go->SetPosition(from->position() + Vec3{0.6f, 0.6f, 0});
            go->AddComponent<physics::TriggerCollider>(0, physics::Motion::Moving)->AddCircle({0, 0}, 0.3f);
            兵* b = go->AddComponent<兵>();
            b->S->所属 = 1 + i % 3;
            b->S->兵力 = 500 + i;
            b->S->兵种 = i % 6;
            b->出发 = from;
            b->目标 = to;
            O.listB.push_back(b);
        }
        scene.Frame(1.f / 60);
        // Equal lives: no merges and no attrition while measured.
        for (兵* b : O.listB) b->S->life = 1e9f;
    }
    ~Battle() {
        scene.Clear();
        全局::O = nullptr;
    }
};

void BM_TroopFrame(benchmark::State& state) {
    Battle battle(150, static_cast<int>(state.range(0)));
    for (auto _ : state) battle.scene.Frame(1.f / 60);
    state.counters["troops"] = static_cast<double>(全局::O->listB.size());
}
BENCHMARK(BM_TroopFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
