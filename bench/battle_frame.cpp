// A frame of a large battle, the whole game at work: a map of 150 cities of six hostile factions (and a
// few unowned ones) set up by the windowless battle, watched, with troops sent through 城.出兵 between
// hostile cities until about 1000 are in the field, some to a neighbour across a front, some on a long
// march through the others. Measured: one frame of 1/60 s (a) simulated only and (b) simulated and drawn
// offscreen, topped up to 1000 troops between frames; (c) a whole watched battle from the same start,
// left to the computer, in game seconds per wall second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "game/battle/troop.h"
#include "support/temp_dirs.h"

namespace {

using namespace fh;

constexpr int kCols = 15, kRows = 10, k势力 = 6, k目标兵数 = 1000;

// 15 x 10 cities over x -38..38, y -34.5..34, a little off the grid; six factions in blocks of 5 x 5
// so every block has fronts, every eleventh city unowned.
Ref<战役> 大地图() {
    auto m = New<战役>();
    m->name = "大战场";
    m->author = "";
    m->创建时间 = DateTime{};
    m->id = 0;
    m->player = 1;
    m->起始时间 = 190;
    for (int i = 0; i < kCols * kRows; ++i) {
        const int col = i % kCols, row = i / kCols;
        auto c = New<城Data>();
        c->nameX = "城" + std::to_string(i);
        c->位置x = -38.f + float(col) * (76.f / (kCols - 1)) + float((i * 7) % 5 - 2) * 0.2f;
        c->位置y = -34.5f + float(row) * (68.5f / (kRows - 1)) + float((i * 3) % 5 - 2) * 0.2f;
        c->所属 = i % 11 == 5 ? 0 : 1 + col / 5 + (row / 5) * 3;
        c->兵力 = 6000;
        c->基础max = 20000;
        c->实际max = 20000;
        c->人口 = 100000;
        c->类型 = i % 9 == 0 ? 1 : 0;
        c->最大城防 = c->城防 = c->类型 == 1 ? 1000 : 0;
        c->征兵速率 = 10;
        c->税金 = 100;
        m->listCd->push_back(c);
    }
    for (int id = 0; id <= k势力; ++id) {
        auto p = New<Person>();
        p->NameX = id == 0 ? "" : "主公" + std::to_string(id);
        p->mode = 1;
        for (int i = 0; i < 6; ++i) (*p->属性)[static_cast<size_t>(i)] = 20 + 3 * id;
        auto g = New<国x>(id, 0, 0, id == 0 ? Ref<Person>() : p);
        g->金 = 1000;
        m->listGx->push_back(g);
    }
    return m;
}

// The battle with its own data folder (the manager's start-up writes a profile there), set up on the
// map and watched, so every faction is the computer's.
struct 大战 {
    explicit 大战(bool 摄像机) {
        Log::SetStderr(false);
        Time::Reset();
        Random::Seed(5);
        battle = std::make_unique<无窗战场>();
        if (摄像机) {
            GameObject* camObj = GameObject::Create("Main Camera");
            camObj->SetPosition({0, 0, -10});
            cam = camObj->AddComponent<OrthoCamera>();
            cam->orthographicSize = 36;  // the whole map on screen
        }
        ok = static_cast<bool>(battle->开局(大地图(), 0, 0, true));
        if (!ok) return;
        battle->o().观察者开局();
        // The set-up put the camera on the map player's capital; the watcher sees the whole map.
        if (cam) cam->gameObject().SetPosition({0, 0, -10});
        全局& o = battle->o();
        // Each city's hostile cities, nearest first.
        for (城* c : o.listC) {
            std::vector<城*> near(o.listC.begin(), o.listC.end());
            std::sort(near.begin(), near.end(), [c](城* a, 城* b) {
                return (a->position() - c->position()).xy().Length() <
                       (b->position() - c->position()).xy().Length();
            });
            邻城.push_back(std::move(near));
        }
    }
    ~大战() {
        battle.reset();
        Log::SetStderr(true);
    }

    int 在场() const {
        int n = 0;
        for (const 兵* b : battle->o().listB)
            if (b && !b->destroyed() && !b->gameObject().destroyed()) ++n;
        return n;
    }

    // Factions that still hold a city.
    int 余势力() const {
        int owned[k势力 + 1] = {};
        for (const 城* c : battle->o().listC)
            if (c && c->S->所属 >= 0 && c->S->所属 <= k势力) ++owned[c->S->所属];
        return static_cast<int>(std::count_if(owned + 1, owned + k势力 + 1, [](int n) { return n > 0; }));
    }

    // Sends troops until `want` are in the field: three in four to the nearest hostile city, the rest to
    // one across the map. Its own sequence, so the game's generator runs as in a real battle.
    void 补兵(int want) {
        全局& o = battle->o();
        const size_t n = o.listC.size();
        int field = 在场();
        for (int tries = 0; field < want && tries < want * 4; ++tries) {
            seq = seq * 6364136223846793005ull + 1442695040888963407ull;
            const auto r = static_cast<uint32_t>(seq >> 33);
            const size_t fi = r % n;
            城* from = o.listC[fi];
            if (!from || from->S->所属 == 0 || from->S->兵力 < 200) continue;
            城* to = nullptr;
            const bool 远征 = (r >> 20) % 4 == 0;
            for (size_t k = 1; k < n && !to; ++k) {
                城* t = 邻城[fi][远征 ? (k + r) % n : k];
                if (t && t->S->所属 != from->S->所属) to = t;
            }
            if (!to) continue;
            if (from->出兵(std::min(150, from->S->兵力 / 4), to, false)) {
                ++field;
                ++派出;
            }
        }
    }

    test::临时数据目录 dir{"bench-battle-frame"};
    std::unique_ptr<无窗战场> battle;
    OrthoCamera* cam = nullptr;
    std::vector<std::vector<城*>> 邻城;
    uint64_t seq = 0x2545F4914F6CDD1Dull;
    int64_t 派出 = 0;
    bool ok = false;
};

// Sends the first 1000, lets them leave their cities and meet for a second, then measures `step` (one
// frame) with the field topped up to 1000 troops before each, outside the timing.
template <class Step>
void 量帧(benchmark::State& state, 大战& w, Step step) {
    w.补兵(k目标兵数);
    for (int f = 0; f < 60; ++f) step();
    double troops = 0;
    int64_t frames = 0;
    w.派出 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.补兵(k目标兵数);
        troops += w.在场();
        ++frames;
        state.ResumeTiming();
        step();
    }
    state.counters["troops_avg"] = frames ? troops / double(frames) : 0;
    state.counters["troops_end"] = w.在场();
    state.counters["game_s"] = Time::time;
    // Troops that arrived, fell or merged and were replaced: the field is busy, not frozen.
    state.counters["sent_per_frame"] = frames ? double(w.派出) / double(frames) : 0;
    state.counters["factions_left"] = w.余势力();
}

// (a) One frame simulated.
void BM_BattleFrameSim(benchmark::State& state) {
    大战 w(false);
    if (!w.ok) {
        state.SkipWithError("set-up failed");
        return;
    }
    量帧(state, w, [&] { w.battle->帧(1.f / 60.f); });
}
BENCHMARK(BM_BattleFrameSim)->Unit(benchmark::kMillisecond)->MinTime(3);
// The same with a fixed number of frames, so two builds simulate the very same frames: instruction
// counts (callgrind) and times of two builds compare frame for frame.
BENCHMARK(BM_BattleFrameSim)->Name("BM_BattleFrameSimFixed")->Unit(benchmark::kMillisecond)->Iterations(600);

// (b) One frame simulated and drawn offscreen by the headless runner, as the window would draw it.
void BM_BattleFrameDrawn(benchmark::State& state) {
    headless::Options ho;
    ho.offscreen = true;
    auto runner = headless::Runner::Create(ho);
    if (!runner) {
        state.SkipWithError(runner.message().c_str());
        return;
    }
    runner.value()->stage().ui().BuildFonts();
    大战 w(true);
    if (!w.ok) {
        state.SkipWithError("set-up failed");
        return;
    }
    auto frame = [&](float dt) {
        w.battle->帧(dt);
        if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
        return Time::deltaTime;
    };
    量帧(state, w, [&] { runner.value()->Step(frame); });
    state.SetLabel("offscreen 1280x720");
}
BENCHMARK(BM_BattleFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(3);

// (c) A whole battle from the same start, 1000 troops sent at first and then the computer alone, until
// one side wins or half an hour of game time passes: game seconds per wall second.
void BM_BattleWhole(benchmark::State& state) {
    double gameSeconds = 0, frames = 0;
    bool decided = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<大战>(false);
        if (!w->ok) {
            state.SkipWithError("set-up failed");
            return;
        }
        w->补兵(k目标兵数);
        state.ResumeTiming();
        int f = 0;
        for (; f < 60 * 1800 && !w->battle->o().已分胜负(); ++f) w->battle->帧(1.f / 60.f);
        gameSeconds += f / 60.0;
        frames += f;
        state.PauseTiming();
        decided = w->battle->o().已分胜负();
        state.counters["troops_end"] = w->在场();
        state.counters["factions_left"] = w->余势力();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames"] = frames;
    state.counters["decided"] = decided ? 1 : 0;
}
BENCHMARK(BM_BattleWhole)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
