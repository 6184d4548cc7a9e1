// What a player waits for: from process start to the start screen drawn. In process: start-up (data
// folders, preferences, log, the font atlas, the game's steps), the start screen over the game scene
// and its first drawn frame, on an empty data folder and on a returning player's. As a process: the
// game binary drawing the start screen and the battle HUD as shots. And the font atlas alone.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/headless/headless.h"
#include "engine/sdl/ui_host.h"

extern char** environ;

namespace {

using namespace fh;

fs::path TempHome(const char* name) {
    return fs::temp_directory_path() / ("fh_bench_startup_" + std::to_string(::getpid()) + "_" + name);
}

// Start-up, the start screen and one drawn offscreen frame. Returns false (and skips) on an error.
bool StartScreenOnce(benchmark::State& state, const fs::path& home) {
    app::Options o;
    o.dataDir = home;
    headless::Options ho;
    ho.offscreen = true;
    auto runner = headless::Runner::Create(ho);
    if (!runner) {
        state.SkipWithError(runner.message().c_str());
        return false;
    }
    Stage& stage = runner.value()->stage();
    if (auto r = app::Startup(o, &stage); !r) {
        state.SkipWithError(r.message().c_str());
        return false;
    }
    Time::Reset();
    Scene scene;
    app::BuildStartScreen(stage);
    runner.value()->Step([&](float dt) {
        scene.Frame(dt);
        return Time::deltaTime;
    });
    app::ClearTestScene();
    return true;
}

void BM_StartScreen_FreshFolder(benchmark::State& state) {
    Log::SetStderr(false);
    const fs::path home = TempHome("fresh");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(home);
        state.ResumeTiming();
        if (!StartScreenOnce(state, home)) break;
    }
    fs::remove_all(home);
}
BENCHMARK(BM_StartScreen_FreshFolder)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartScreen_ReturningProfile(benchmark::State& state) {
    Log::SetStderr(false);
    const fs::path home = TempHome("returning");
    fs::remove_all(home);
    StartScreenOnce(state, home);  // the first start writes the profile
    for (auto _ : state)
        if (!StartScreenOnce(state, home)) break;
    fs::remove_all(home);
}
BENCHMARK(BM_StartScreen_ReturningProfile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game binary from exec to exit: `fenghuo --headless shot --screen NAME` on a data folder that is
// empty on every run (fresh) or kept from the first run.
void RunBinary(benchmark::State& state, const std::string& screen, bool fresh) {
    const fs::path exe = fs::path(FH_BINARY_DIR) / "src" / "app" / "fenghuo";
    const fs::path home = TempHome(fresh ? "bin_fresh" : "bin_returning");
    fs::remove_all(home);
    fs::create_directories(home);  // the shot refuses an --out in a missing folder
    std::vector<std::string> args{exe.string(), "--data-dir", home.string(), "--headless", "shot", "--screen",
                                  screen, "--out", (home / "shot.png").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 01, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 01, 0);
    auto once = [&] {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (!fresh && !once()) state.SkipWithError("the shot failed");
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(home);
            fs::create_directories(home);
            state.ResumeTiming();
        }
        if (!once()) {
            state.SkipWithError("the shot failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(home);
}

void BM_ProcessShot_BeginPanel_FreshFolder(benchmark::State& state) {
    RunBinary(state, "BeginPanel", true);
}
BENCHMARK(BM_ProcessShot_BeginPanel_FreshFolder)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ProcessShot_BeginPanel_ReturningProfile(benchmark::State& state) {
    RunBinary(state, "BeginPanel", false);
}
BENCHMARK(BM_ProcessShot_BeginPanel_ReturningProfile)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ProcessShot_GamePanel(benchmark::State& state) {
    RunBinary(state, "游戏Panel", false);
}
BENCHMARK(BM_ProcessShot_GamePanel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_FontAtlas(benchmark::State& state) {
    Log::SetStderr(false);
    UiHost ui;
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildFonts());
}
BENCHMARK(BM_FontAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
