// What a player waits for: from process start to the start screen drawn. In process: start-up (data
// folders, preferences, log, the font atlas, the game's steps), the start screen over the game scene
// and its first drawn frame, on an empty data folder and on a returning player's. As a process: the
// game binary drawing the start screen and the battle HUD as shots, with the child's processor time.
// And the font atlas alone, loaded as built ahead and built from the font.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"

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
    // The child's own processor time (user and system), which a loaded machine inflates far less than
    // the wall time.
    double cpuSeconds = 0;
    auto once = [&] {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        rusage ru{};
        ::wait4(pid, &status, 0, &ru);
        cpuSeconds += double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                      double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    if (!fresh && !once()) state.SkipWithError("the shot failed");
    cpuSeconds = 0;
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
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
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

// The start-up atlas: loaded from the package data folder, where the build put it, and built from the
// font as when that file is missing or stale.
void FontAtlas(benchmark::State& state, bool fromFile) {
    Log::SetStderr(false);
    const fs::path built = fs::path(FH_BINARY_DIR) / "data";
    if (auto list = ReadFile(built / "glyphs.txt")) widgets::Glyphs::AddText(*list);
    const fs::path empty = TempHome("no_atlas");
    fs::create_directories(empty);
    SetPackageDataDir(fromFile ? built : empty);
    UiHost ui;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.BuildFonts());
        if (widgets::FontsFromFile() != fromFile) {
            state.SkipWithError(fromFile ? "the atlas built ahead was not loaded" : "the atlas was not built");
            break;
        }
    }
    ResetDataDirs();
    fs::remove_all(empty);
}
void BM_FontAtlas_FromFile(benchmark::State& state) {
    FontAtlas(state, true);
}
BENCHMARK(BM_FontAtlas_FromFile)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_FontAtlas_FromFont(benchmark::State& state) {
    FontAtlas(state, false);
}
BENCHMARK(BM_FontAtlas_FromFont)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
