// Start-up to the first drawn frame: data folders, preferences, log, the font atlas, the test scene
// and one offscreen frame; and the font atlas alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/headless/headless.h"
#include "engine/sdl/ui_host.h"

namespace {

using namespace fh;

fs::path TempHome() {
    return fs::temp_directory_path() / ("fh_bench_startup_" + std::to_string(::getpid()));
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    Log::SetStderr(false);
    app::Options o;
    o.dataDir = TempHome();
    for (auto _ : state) {
        headless::Options ho;
        ho.offscreen = true;
        auto runner = headless::Runner::Create(ho);
        if (!runner) {
            state.SkipWithError(runner.message().c_str());
            break;
        }
        if (auto r = app::Startup(o, &runner.value()->stage()); !r) {
            state.SkipWithError(r.message().c_str());
            break;
        }
        Time::Reset();
        Scene scene;
        app::BuildTestScene(runner.value()->stage());
        runner.value()->Step([&](float dt) {
            scene.Frame(dt);
            return Time::deltaTime;
        });
        app::ClearTestScene();
    }
    fs::remove_all(TempHome());
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FontAtlas(benchmark::State& state) {
    Log::SetStderr(false);
    UiHost ui;
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildFonts());
}
BENCHMARK(BM_FontAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
