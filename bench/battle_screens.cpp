// The battle's own screens at a large map's size: the statistics table of 42 factions (its first build
// and a click on each of its twelve headers) and the one-key build over 150 cities of the player.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/battle_rules.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "support/temp_dirs.h"
#include "ui/entries/stats_entries.h"
#include "ui/hud/game_panel.h"
#include "ui/stats_panel.h"
#include "ui/ui_manager.h"

namespace fh {
namespace {

constexpr int k势力 = 42;  // the neutral faction and 41 others
constexpr int k玩家城 = 150;

// 150 cities of the player (faction 1) and two of every other faction, on a grid.
Ref<战役> 大地图() {
    // Faction and city numbers vary with their index instead of being equal, so the rows of the
    // table differ and a sort has something to order.
    auto m = New<战役>();
    m->name = "基准地图";
    m->player = 1;
    m->起始时间 = 190;
    int n = 0;
    // The counter n names and places a city before it is raised, while the figures below use the
    // raised value. The first city is 城0 at (0, 0) with 2037 troops; city 21 stands at (3, 3),
    // since 21 % 20 and 21 / 20 are both 1.
    auto city = [&](int owner) {
        auto c = New<城Data>();
        c->nameX = "城" + std::to_string(n);
        c->位置x = static_cast<float>(n % 20) * 3;
        c->位置y = static_cast<float>(n / 20) * 3;
        ++n;
        c->所属 = owner;
        c->兵力 = 2000 + 37 * n;
        c->基础max = c->实际max = 8000;
        c->人口 = 50000 + 311 * n;
        c->征兵速率 = 10 + n % 13;
        c->税金 = 100 + n % 7;
        m->listCd->push_back(c);
    };
    for (int i = 0; i < k玩家城; ++i) city(1);
    // Two calls per faction add 40 x 2 cities to the player's 150, 230 in all. Faction 0 gets
    // none.
    for (int id = 2; id < k势力; ++id) city(id), city(id);
    // Factions are pushed in id order from 0, so a faction's place in the list equals its id.
    for (int id = 0; id < k势力; ++id) {
        auto g = New<国x>(id, 0, 0, nullptr);
        g->金 = 1000 + 97 * id;
        m->listGx->push_back(g);
    }
    return m;
}

struct Setting {
    test::临时数据目录 home{"bench-battle-screens"};
    std::unique_ptr<无窗战场> world;
    std::string why;
    // The two modes attach a HUD at different points: the game's screens are installed before the
    // world exists, while 挂HUD needs the world but comes before 开局. A failed start throws nothing;
    // it leaves its message in why, which a benchmark must test first.
    explicit Setting(bool hudScreen) {
        Log::SetStderr(false);
        widgets::SetScreenSize(1280, 720);
        Time::Reset();
        Random::Seed(3);
        if (hudScreen) ui::安装游戏界面();
        world = std::make_unique<无窗战场>();
        if (!hudScreen) world->挂HUD();
        if (auto r = world->开局(大地图(), 1, 0); !r) why = r.message();
        world->帧(1.f / 60);
    }
    // Order matters: the screens are cleared while the world still exists, so a zero-length frame
    // can run on it, then discarded widgets are flushed and the world goes last. The clock is
    // global and is put back for the next benchmark.
    ~Setting() {
        ui::UIManager::O().Clear();
        if (world) world->帧(0);
        widgets::Widget::FlushDestroyed();
        ui::卸下游戏界面();
        world.reset();
        Time::Reset();
        Time::timeScale = 1;
    }
};

// The table's first-frame build, reached from outside the screen.
struct 统计表 : ui::统计Panel {
    // Naming Init through the derived struct gets past its access limit, yet the inherited
    // member's pointer still belongs to the base class, so it applies to a plain 统计Panel without a
    // cast.
    static void 建(ui::统计Panel& p) { (p.*(&统计表::Init))(); }
};

// Returns null when there is nothing to measure. With a wrong row count it marks the run as
// skipped but still returns the panel, and the skipped state keeps the timed loop from running.
ui::统计Panel* 打开统计(Setting& s, benchmark::State& state) {
    if (!s.why.empty()) {
        state.SkipWithError(s.why.c_str());
        return nullptr;
    }
    // Done before the click that opens the table, which is then checked for 41 entries: 42
    // factions less the neutral one.
    for (int id = 1; id < s.world->o().listGx.Count(); ++id)
        if (国x* g = s.world->o().Gx(id)) g->暴露 = true;
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    if (!hud) {
        state.SkipWithError("no HUD");
        return nullptr;
    }
    hud->统计->Click();
    s.world->帧(1.f / 60);
    auto* t = ui::UIManager::O().GetPanel<ui::统计Panel>();
    if (!t || t->国s.size() != static_cast<size_t>(k势力 - 1))
        state.SkipWithError("the table has not every faction");
    return t;
}

void BM_StatsTableInit42(benchmark::State& state) {
    Setting s(true);
    ui::统计Panel* t = 打开统计(s, state);
    if (!t) return;
    for (auto _ : state) {
        统计表::建(*t);
        // Flushing inside the timed loop counts the release of discarded widgets and keeps them
        // from piling up over the iterations.
        widgets::Widget::FlushDestroyed();
    }
    state.counters["rows"] = static_cast<double>(t->sv->content()->child_count());
}
BENCHMARK(BM_StatsTableInit42)->Unit(benchmark::kMicrosecond);

void BM_StatsTableTwelveHeaderClicks42(benchmark::State& state) {
    Setting s(true);
    ui::统计Panel* t = 打开统计(s, state);
    if (!t) return;
    // One iteration is a pass over all the headers, so the reported time is for the pass, not for
    // a single click.
    for (auto _ : state) {
        for (std::string_view h : ui::k统计列) t->列标b(h);
        widgets::Widget::FlushDestroyed();
    }
}
BENCHMARK(BM_StatsTableTwelveHeaderClicks42)->Unit(benchmark::kMicrosecond);

void BM_OneKeyBuild150(benchmark::State& state) {
    Setting s(false);
    if (!s.why.empty()) {
        state.SkipWithError(s.why.c_str());
        return;
    }
    全局& o = s.world->o();
    int cities = 0;
    for (auto _ : state) {
        // Untimed reset: cities are initialised again and the money refilled, so a round does not
        // start from what the last one built and spent. Zeroing cities makes the counter one
        // round's count, not the sum.
        state.PauseTiming();
        cities = 0;
        for (城* c : o.listC)
            if (c && c->S && c->S->所属 == o.player) {
                建筑规则::初始(*c, 1);
                ++cities;
            }
        o.Gx(o.player)->金 = 1'000'000'000'000;
        state.ResumeTiming();
        一键建造(1, 10);
    }
    // The reset runs before a build, never after, so the last round's buildings are still standing
    // to be counted here.
    int built = 0;
    for (城* c : o.listC)
        if (c && c->S && c->S->所属 == o.player) built += 建筑规则::建筑总数(*c);
    state.counters["cities"] = cities;
    state.counters["built"] = built;
}
BENCHMARK(BM_OneKeyBuild150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fh

BENCHMARK_MAIN();
