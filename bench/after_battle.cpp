// The screens after a battle at a long career's size: the ranking of a map among 40 maps of ten
// records each, and the settlement's whole show (leader, rewards, load and save) on a 200-leader
// profile.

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
#include "records/profile.h"
#include "records/text_tables.h"
#include "screen_setting.h"
#include "ui/ranking_panel.h"
#include "ui/settlement_panel.h"
#include "ui/ui_manager.h"

namespace fh {
namespace {

struct Setting : bench::ScreenSetting {
    Setting() : ScreenSetting("bench-after") {}
};

// 200 summoned leaders and ten records on each of 40 maps: every listed map, then numbers beyond.
Ref<PlayerData> CareerProfile() {
    auto pd = New<PlayerData>();
    pd->id = "bench-device";
    for (int i = 0; i < 200; ++i) pd->persons->push_back(GetPerson(i, 5 + i % 4));
    std::vector<int> maps;
    for (std::string_view n : 文字::天道试炼) maps.push_back(文字::战役序号(n));
    for (std::string_view n : 文字::自由征服) maps.push_back(文字::战役序号(n));
    for (std::string_view n : 文字::蜀汉战役) maps.push_back(文字::战役序号(n));
    for (std::string_view n : 文字::曹魏战役) maps.push_back(文字::战役序号(n));
    for (int extra = 50; maps.size() < 40; ++extra) maps.push_back(extra);
    for (int map : maps) {
        auto list = List<Ref<Record>>::New();
        for (int k = 0; k < 10; ++k) list->push_back(New<Record>(map, k % 11, 300.f + 37 * k, 4, 1000 * k, 10, nullptr));
        pd->records->Add(map, list);
    }
    return pd;
}

void BM_RankingOfAMap(benchmark::State& state) {
    Setting s;
    if (!SavePlayerData(CareerProfile())) state.SkipWithError("profile not saved");
    auto* r = ui::UIManager::O().ShowPanel<ui::排行Panel>();
    r->关卡->set_text(文字::自由征服[2]);
    for (auto _ : state) r->UpdatePanel();
    state.counters["rows"] = static_cast<double>(r->svRight->content()->child_count());
}
BENCHMARK(BM_RankingOfAMap)->Unit(benchmark::kMillisecond);

void BM_SettlementShow(benchmark::State& state) {
    Setting s;
    Ref<PlayerData> pd = CareerProfile();
    pd->exp = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        ui::UIManager::O().Clear();
        s.scene.Frame(0);
        widgets::Widget::FlushDestroyed();
        if (!SavePlayerData(pd)) state.SkipWithError("profile not saved");
        state.ResumeTiming();
        ui::UIManager::O().ShowPanel<ui::结算Panel>();
    }
}
BENCHMARK(BM_SettlementShow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fh

BENCHMARK_MAIN();
