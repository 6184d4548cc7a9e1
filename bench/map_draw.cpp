// One frame of the map's own drawing on a large map: 150 cities' roads (each pair once), 300 route lines,
// a dozen terrain zones and 100 floating texts alive, with the map input following a held pointer.
// Drawn offscreen (argument 1) and with drawing discarded (argument 0).
#include "game/battle/map_draw.h"

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/physics/trigger_world.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "game/battle/commands.h"
#include "game/battle/global.h"
#include "game/battle/input.h"

namespace {

using namespace fh;

constexpr int kCols = 15, kRows = 10;

Vec3 At(int i) {
    return {float(i % kCols) * 4.5f - 32, float(i / kCols) * 5.5f - 26, 0};
}

void BM_MapDrawFrame(benchmark::State& state) {
    headless::Options ho;
    ho.offscreen = state.range(0) != 0;
    auto runner = headless::Runner::Create(ho);
    if (!runner) {
        state.SkipWithError(runner.message().c_str());
        return;
    }
    Stage& stage = runner.value()->stage();
    stage.ui().BuildFonts();
    Time::Reset();
    {
        Scene scene;
        physics::TriggerWorld world;
        scene.SetTriggerPhase(&world);
        注册地图模板();
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetPosition({0, 0, -10});
        auto* cam = camObj->AddComponent<OrthoCamera>();
        cam->orthographicSize = 17;
        GameObject* go = GameObject::Create("全局");
        全局* o = go->AddComponent<全局>();
        全局::O = o;
        o->gaming = true;
        InputX* in = go->AddComponent<InputX>();
        in->cameraX = cam;
        GameObject* roads = GameObject::Create("道路");
        const int n = kCols * kRows;
        for (int i = 0; i < n; ++i) {
            const bool right = i % kCols + 1 < kCols, up = i + kCols < n;
            if (right) 线段("零件/道路", roads, At(i), At(i + 1), {2, 45}, nullptr);
            if (up) 线段("零件/道路", roads, At(i), At(i + kCols), {2, 55}, nullptr);
            if (right && up) 线段("零件/道路", roads, At(i), At(i + kCols + 1), {2, 71}, nullptr);
        }
        const Color red{1, 0.2f, 0.2f, 0.6f};
        for (int i = 0; i < 300; ++i) 线段("零件/路标", roads, At(i % n), At((i * 7 + 1) % n), {5, 40}, &red);
        for (int i = 0; i < 12; ++i)
            建地形区(nullptr, 1 + i % 6, {At(i * 11).x + 2, At(i * 11).y + 2.5f}, {2, 2});
        for (int i = 0; i < 100; ++i) 全局::漂浮系数(std::to_string(i) + ".00", At(i), i % 2 == 0, 1, 1e6f);
        // A pointer held on empty ground, moving a little every frame: the map pans and picks each frame.
        InputState& input = stage.input();
        input.MouseMove(640, 360);
        input.MouseButton(0, true);
        float x = 640;
        auto frame = [&](float dt) {
            scene.Frame(dt);
            cam->ApplyToStage();
            return Time::deltaTime;
        };
        runner.value()->Step(frame);
        for (auto _ : state) {
            x = x > 700 ? 600 : x + 1;
            input.MouseMove(x, 360);
            runner.value()->Step(frame);
        }
        scene.Clear();
        全局::O = nullptr;
    }
    state.SetLabel(ho.offscreen ? "offscreen" : "no drawing");
}
BENCHMARK(BM_MapDrawFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
