// The profile's screens at a long career's size: the roster of 200 leaders (a show, a paid level-up
// with its load and save, a mass decompose of 150) and the warehouse holding 90 kinds of item.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/widgets/ui_layer.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_pool.h"
#include "records/items.h"
#include "records/profile.h"
#include "screen_setting.h"
#include "ui/roster_panel.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"

namespace fh {
namespace {

// Declared first in each benchmark, because its base sets the private data folder, screen size,
// skill pool and random seed that the later saves and panels work under. Being first also makes it
// the last local destroyed.
struct Setting : bench::ScreenSetting {
    Setting() : ScreenSetting("bench-profile") {}
};

// 200 leaders: the first 150 at level 1 below 0.21 growth, the last 50 of 王 growth at level 3; plenty
// of every essence.
Ref<PlayerData> RosterProfile() {
    auto pd = New<PlayerData>();
    pd->id = "bench-device";
    for (int i = 0; i < 200; ++i) {
        Ref<Person> p = GetPerson(i, 5);
        if (i >= 150) {
            // Growth and experience are set before Getlv, which receives nothing but the person
            // and brings the level in line with them.
            p->总成长 = 0.25f;
            p->exp = 经验表[2];
            Getlv(*p);
        } else {
            // Growth of 0.13 lies under the 0.21 limit the mass decompose passes, while the 0.25
            // above lies over it. That split decides which leaders go and which stay.
            p->总成长 = 0.13f;
        }
        pd->persons->push_back(p);
    }
    // Item::Add takes a flat list of id and count. The twelve ids are consecutive from 精魂起始, and a
    // million of each keeps repeated paid level-ups from running short.
    for (int e = 0; e < 12; ++e) (void)Item::Add(pd, {精魂起始 + e, 1000000});
    return pd;
}

void BM_RosterShow(benchmark::State& state) {
    Setting s;
    // The panel is never handed a profile, so the one it should list has to be on disk before
    // ShowPanel.
    if (!SavePlayerData(RosterProfile())) state.SkipWithError("profile not saved");
    auto* r = ui::UIManager::O().ShowPanel<ui::将Panel>();
    // One frame runs before the loop so the new panel's first-frame work stays out of the timing.
    s.scene.Frame(1.f / 60);
    for (auto _ : state) r->UpdatePanel左人(nullptr, nullptr);
    state.counters["entries"] = static_cast<double>(r->svLeft->content()->child_count());
}
BENCHMARK(BM_RosterShow)->Unit(benchmark::kMillisecond);

void BM_RosterLevelUp(benchmark::State& state) {
    Setting s;
    Ref<PlayerData> pd = RosterProfile();
    if (!SavePlayerData(pd)) state.SkipWithError("profile not saved");
    auto* r = ui::UIManager::O().ShowPanel<ui::将Panel>();
    s.scene.Frame(1.f / 60);
    for (auto _ : state) {
        state.PauseTiming();
        // A level-up saves its result, so the starting profile is written back before each pass.
        // Without this, later passes would begin from an already raised leader with fewer
        // essences.
        if (!SavePlayerData(pd)) state.SkipWithError("profile not saved");
        // The list is rebuilt after the restore and while the clock is stopped, so 升级r starts from
        // a panel showing the restored profile.
        r->UpdatePanel左人(nullptr, nullptr);
        state.ResumeTiming();
        r->升级r();
    }
}
BENCHMARK(BM_RosterLevelUp)->Unit(benchmark::kMillisecond);

void BM_RosterMassDecompose150(benchmark::State& state) {
    Setting s;
    Ref<PlayerData> pd = RosterProfile();
    int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing drops the previous pass's panel, runs a zero-length frame and flushes destroyed
        // widgets, so each pass decomposes from a freshly shown panel.
        s.Clear();
        if (!SavePlayerData(pd)) state.SkipWithError("profile not saved");
        auto* r = ui::UIManager::O().ShowPanel<ui::将Panel>();
        s.scene.Frame(1.f / 60);
        state.ResumeTiming();
        r->一键分解R(5, 0.21f);
        state.PauseTiming();
        auto after = LoadPlayerData();
        // The outcome is read back from the saved profile: 200 leaders minus 150 should leave 50.
        // A failed load or an absent profile gives -1, and the counter reports the last pass.
        left = after && *after ? (*after)->persons.Count() : -1;
        state.ResumeTiming();
    }
    state.counters["left"] = left;
}
BENCHMARK(BM_RosterMassDecompose150)->Unit(benchmark::kMillisecond);

void BM_WarehouseOf90Kinds(benchmark::State& state) {
    Setting s;
    auto pd = New<PlayerData>();
    pd->id = "bench-device";
    // Flat id and count pairs: 10 listed ids, 12 essences and 5 * 7 = 35 seals, 57 pairs in all. A
    // seal id is (100 + t) * 100 + k, so t = 1 and k = 2 give 10102.
    std::vector<int> items;
    for (int id : {1, 2, 3, 5, 6, 7, 8, 9, 10, 200}) items.insert(items.end(), {id, 50});
    for (int e = 0; e < 12; ++e) items.insert(items.end(), {精魂起始 + e, 5000});
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k <= 6; ++k) items.insert(items.end(), {(100 + t) * 100 + k, 30});
    (void)Item::Add(pd, items);
    // The catalogue has fewer kinds: seals of kinds it does not name fill the list to 90.
    for (int k = 7; pd->items->Count() < 90; ++k) pd->items->Set(10000 + k, 1);
    if (!SavePlayerData(pd)) state.SkipWithError("profile not saved");
    auto* w = ui::UIManager::O().ShowPanel<ui::仓库Panel>();
    s.scene.Frame(1.f / 60);
    for (auto _ : state) w->Update左(-1, nullptr);
    // Counts the entries the list really built, not the profile's items, so a kind the panel
    // leaves out shows up as a lower number.
    state.counters["kinds"] = static_cast<double>(w->svLeft->content()->child_count());
}
BENCHMARK(BM_WarehouseOf90Kinds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fh

BENCHMARK_MAIN();
