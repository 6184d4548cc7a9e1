// The game driven as a player drives it: the window's start-up and start screen, then only clicks and
// drags through the headless input, from the first start to the end of a battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "headless_play.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "support/temp_dirs.h"
#include "ui/begin_panel.h"
#include "ui/chart_panel.h"
#include "ui/entries/skill_entries.h"
#include "ui/hud/game_panel.h"
#include "ui/level_panel.h"
#include "ui/mode_panel.h"
#include "ui/person_panel.h"
#include "ui/ranking_panel.h"
#include "ui/roster_panel.h"
#include "ui/settlement_panel.h"
#include "ui/summon_panel.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"
#include "ui/simple_ad_manager.h"
#include "ui/standin_video_panel.h"
#include "ui/entries/item_entries.h"
#include "records/items.h"
#include "game/battle/demo_map.h"
#include "game/battle/faction.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"
#include "records/nrbf/nrbf.h"
#include "ui/faction_panel.h"
#include "ui/gaming_panel.h"
#include "ui/stats_panel.h"

namespace fh::app {
namespace {

class PlayThrough : public HeadlessPlay {
  protected:
    // The window's start: start-up, the game scene and the start screen.
    void Start() {
        StartUp(home_);
        BuildStartScreen(runner_->stage());
        ASSERT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    }
    Vec2 Pixel(城* c) const {
        const Vec3 s = OrthoCamera::Main()->WorldToScreenPoint(c->position());
        return {s.x, float(runner_->stage().height()) - s.y};
    }
    bool OnScreen(Vec2 p) const {
        return p.x > 4 && p.y > 4 && p.x < runner_->stage().width() - 4 &&
               p.y < runner_->stage().height() - 4;
    }
    void Drag(Vec2 from, Vec2 to) {
        runner_->script().Drag(runner_->frame(), from, to, 6);
        Frames(9);
    }
    static bool Shown(widgets::Widget* w) { return w && w->ActiveInHierarchy(); }

    // The start screen past its intro, with the first start's windows read and closed; the privacy
    // question of the rewarded videos answered as `agree` says.
    ui::BeginPanel* PastIntro(bool agree = false) {
        auto* begin = ui::UIManager::O().GetPanel<ui::BeginPanel>();
        EXPECT_NE(begin, nullptr);
        if (!begin) return nullptr;
        Frames(180);  // the two-second intro
        widgets::Button* answer = ButtonNamed(widgets::UiRoot(), agree ? "同意" : "不同意");
        EXPECT_NE(answer, nullptr) << "a first start asks before any video";
        if (answer) Click(answer);
        for (int i = 0; i < 4; ++i) {
            if (Shown(begin->公告hide)) Click(begin->公告hide);
            if (Shown(begin->福利hide)) Click(begin->福利hide);
        }
        return begin;
    }

    // A returning player past the intro: new game, mode choice, free conquest; its level choice.
    ui::选关Panel* ToFreeConquest() {
        ui::BeginPanel* begin = PastIntro();
        if (!begin) return nullptr;
        Click(begin->btnNew);
        Frames(30);
        auto* mode = ui::UIManager::O().GetPanel<ui::选战役Panel>();
        EXPECT_NE(mode, nullptr) << "a returning player chooses the mode";
        EXPECT_EQ(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
        if (!mode) return nullptr;
        Click(mode->模式s.at(1));  // 自由征服
        Frames(30);
        return ui::UIManager::O().GetPanel<ui::选关Panel>();
    }

    // The level choice's leader button, then the first leader of the roster (pressed); the roster.
    ui::选人Panel* 选第一位领袖(ui::选关Panel* level) {
        Click(level->选人);
        Frames(30);
        auto* pick = ui::UIManager::O().GetPanel<ui::选人Panel>();
        EXPECT_NE(pick, nullptr);
        if (!pick) return nullptr;
        ui::领袖条目* entry = nullptr;
        for (size_t i = 0; i < pick->svLeft->content()->child_count() && !entry; ++i)
            entry = dynamic_cast<ui::领袖条目*>(pick->svLeft->content()->child(i));
        EXPECT_NE(entry, nullptr) << "the roster lists the profile's leader";
        if (!entry) return nullptr;
        Click(entry->btnSelf);
        return pick;
    }

    // Plays the running battle to its end: reads the tutorial, folds the city panel, speeds up, takes
    // reward offers and sends troops from each of the player's cities to the nearest city it can take,
    // as a patient player would.
    void PlayToTheEnd(int maxRounds) {
        全局* o = 全局::O;
        auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
        ASSERT_NE(hud, nullptr);
        while (Shown(hud->教程)) Click(hud->教程);
        Click(hud->加速);
        for (int round = 0; round < maxRounds && !o->已分胜负(); ++round) {
            if (Shown(hud->奖励.奖励)) {
                Click(hud->奖励.卡[0]);
                Click(hud->奖励.确定奖励);
                ++offers;
                continue;
            }
            // The selected city's panel would cover the right of the map.
            if (Shown(hud->收起城市)) Click(hud->收起城市);
            for (城* mine : o->listC) {
                if (mine->S->所属 != o->player) continue;
                城* target = Target(*mine);
                if (!target) continue;
                const size_t before = o->listB.size();
                Drag(Pixel(mine), Pixel(target));
                drags += o->listB.size() > before;
            }
            Frames(30);
        }
    }
    // The nearest city on screen, clear of the HUD, not the player's or an ally's, that this city's
    // garrison can take.
    城* Target(城& from) const {
        全局* o = 全局::O;
        if (!OnScreen(Pixel(&from)) || widgets::PointerOverUi(Pixel(&from).x, Pixel(&from).y)) return nullptr;
        城* best = nullptr;
        float d = std::numeric_limits<float>::max();
        for (城* c : o->listC) {
            const int owner = c->S->所属;
            if (owner == o->player || (owner > 0 && o->is同盟(o->player, owner))) continue;
            if (from.S->兵力 < 2 * c->S->兵力 + 1000) continue;
            const Vec2 p = Pixel(c);
            if (!OnScreen(p) || widgets::PointerOverUi(p.x, p.y)) continue;
            const Vec3 a = c->position(), b = from.position();
            const float dd = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
            if (dd < d) d = dd, best = c;
        }
        return best;
    }

    test::临时目录 tmp_{"play"};
    fs::path home_ = tmp_.root;
    int offers = 0, drags = 0;
};

TEST_F(PlayThrough, AFreshProfilePlaysTheTutorialToVictoryAndThroughTheScreensAfterIt) {
    Start();
    {
        // Experience banked by a battle saved earlier (the tutorial itself earns little), so the
        // settlement has items to give; the profile is still a first start's.
        auto pd = LoadPlayerData();
        ASSERT_TRUE(pd && *pd);
        (*pd)->exp = 2400;
        ASSERT_TRUE(SavePlayerData(*pd));
    }
    ui::BeginPanel* begin = PastIntro();
    ASSERT_NE(begin, nullptr);
    Click(begin->btnNew);
    Frames(30);
    全局* o = 全局::O;
    ASSERT_TRUE(o->gaming);
    ASSERT_NE(o->当前战役, nullptr);
    EXPECT_EQ(o->当前战役->id, 101);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    ASSERT_NE(hud, nullptr);

    PlayToTheEnd(1500);
    ASSERT_TRUE(o->success) << "drags " << drags << ", fail " << o->fail;
    EXPECT_GT(drags, 0);
    for (int i = 0; i < 600 && !Shown(hud->终局.结算); ++i) Frames(1);
    ASSERT_TRUE(Shown(hud->终局.结算));
    auto before = LoadPlayerData();
    ASSERT_TRUE(before && *before);
    const int persons = (*before)->persons.Count();
    ASSERT_GT((*before)->exp, 2400) << "the won battle was credited";
    std::map<int, int> held;
    (*before)->items->ForEach([&](int id, int n) { held[id] = n; });
    Click(hud->终局.结算);
    EXPECT_FALSE(o->gaming);
    Frames(30);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::游戏Panel>(), nullptr);

    // The charts of the battle, then the ranking with this battle's record on top.
    auto* charts = ui::UIManager::O().GetPanel<ui::图表Panel>();
    ASSERT_NE(charts, nullptr);
    EXPECT_GT(charts->chart->chart().xAxis.labels.size(), 1u);
    Click(charts->左加);
    EXPECT_EQ(charts->左列, 1);
    Click(charts->主菜单);
    Frames(30);
    auto* ranking = ui::UIManager::O().GetPanel<ui::排行Panel>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::图表Panel>(), nullptr);
    EXPECT_EQ(ranking->关卡->text(), 文字::战役名(101));
    ASSERT_EQ(ranking->svRight->content()->child_count(), 1u);
    auto* row = ranking->svRight->content()->child(0)->Find<widgets::Label>("t");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text().rfind("No.1  ", 0), 0u) << row->text();
    ASSERT_GE(ranking->svLeft->content()->child_count(), 1u);

    // Esc is the main-menu button: on to the settlement.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    auto* settle = ui::UIManager::O().GetPanel<ui::结算Panel>();
    ASSERT_NE(settle, nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::排行Panel>(), nullptr);
    auto after = LoadPlayerData();
    ASSERT_TRUE(after && *after);
    EXPECT_EQ((*after)->persons.Count(), persons + 1) << "one leader more";
    EXPECT_EQ((*after)->exp, 0);
    std::map<int, int> listed;
    for (size_t i = 0; i + 1 < settle->lw.size(); i += 2) listed[settle->lw[i]] += settle->lw[i + 1];
    EXPECT_FALSE(listed.empty());
    std::map<int, int> gained;
    (*after)->items->ForEach([&](int id, int n) {
        if (n != held[id]) gained[id] = n - held[id];
    });
    EXPECT_EQ(gained, listed) << "the listed rewards are what the profile gained";
    EXPECT_EQ(settle->sv奖->content()->child_count(), listed.size());

    // Esc returns too, but not past the decompose question.
    Click(settle->分解);
    ASSERT_NE(settle->分解弹窗(), nullptr);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(10);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::结算Panel>(), settle);
    Click(settle->分解弹窗()->按钮().at(1));  // 否
    EXPECT_EQ(settle->分解弹窗(), nullptr);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::选关Panel>(), nullptr) << "then the level choice";
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::结算Panel>(), nullptr);
}

TEST_F(PlayThrough, AReturningPlayerGoesThroughModeLevelAndLeaderChoiceIntoFreeConquest) {
    Start();
    // A profile that has played before, with one leader of its own.
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    (*pd)->将印 = 5;
    auto guan = New<Person>();
    guan->id = DateTime::FromUnixSeconds(1700000000);
    guan->NameX = Str("关羽");
    guan->pic = Str("关羽");
    (*pd)->persons->push_back(guan);
    ASSERT_TRUE(SavePlayerData(*pd));

    auto* level = ToFreeConquest();
    ASSERT_NE(level, nullptr);
    全局* o = 全局::O;
    EXPECT_EQ(o->战役模式, 0);
    ASSERT_TRUE(o->当前战役);
    const int mapId = o->当前战役->id;
    EXPECT_GE(mapId, 1);
    EXPECT_LE(mapId, 7);

    auto* pick = 选第一位领袖(level);
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(o->预备p);
    EXPECT_EQ(o->预备p->NameX, "关羽");
    Click(pick->btnR);
    Frames(30);
    level = ui::UIManager::O().GetPanel<ui::选关Panel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->选人显示->label()->text(), "关羽");

    Click(level->开始);
    Frames(30);
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(o->listC.empty());
    EXPECT_FALSE(o->gaming) << "free conquest waits for the player's faction";
    ASSERT_TRUE(Shown(hud->选择国家));
    // Click a faction's city on the map, then the choose button.
    城* pickCity = nullptr;
    for (城* c : o->listC) {
        const Vec2 p = Pixel(c);
        if (c->S->所属 > 0 && OnScreen(p) && !widgets::PointerOverUi(p.x, p.y)) {
            pickCity = c;
            break;
        }
    }
    ASSERT_NE(pickCity, nullptr);
    const int faction = pickCity->S->所属;
    widgets::UiRoot().RebuildLayout();
    runner_->script().Click(runner_->frame(), Pixel(pickCity));
    Frames(3);
    Click(hud->选择国家);
    Frames(30);
    EXPECT_TRUE(o->gaming);
    EXPECT_EQ(o->player, faction);
    ASSERT_NE(o->Gx(faction), nullptr);
    ASSERT_TRUE(o->Gx(faction)->p);
    EXPECT_EQ(o->Gx(faction)->p->NameX, "关羽") << "the chosen leader leads the chosen faction";
    // The battle runs on under the player's hand.
    const float t0 = Time::time;
    Frames(120);
    EXPECT_GT(Time::time, t0);
    EXPECT_FALSE(o->已分胜负());
}

TEST_F(PlayThrough, AWatchedBattleGoesStraightToTheRankingOfItsMap) {
    Start();
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    (*pd)->将印 = 5;  // a returning player: mode choice
    ASSERT_TRUE(SavePlayerData(*pd));
    auto* level = ToFreeConquest();
    ASSERT_NE(level, nullptr);
    Random::Seed(1);
    Click(level->开始);
    Frames(30);
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Shown(hud->观察者));
    Click(hud->观察者);
    全局* o = 全局::O;
    ASSERT_TRUE(o->观察者);
    while (Shown(hud->教程)) Click(hud->教程);
    for (int i = 0; i < 6; ++i) Click(hud->加速);
    for (int i = 0; i < 450 && !o->已分胜负(); ++i) Frames(60);
    ASSERT_TRUE(o->已分胜负()) << o->st->回合时长 << " s, speed " << Time::timeScale << " gaming " << o->gaming;
    for (int i = 0; i < 600 && !Shown(hud->终局.结算); ++i) Frames(1);
    Click(hud->终局.结算);
    Frames(30);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::图表Panel>(), nullptr) << "no charts for a watched battle";
    auto* ranking = ui::UIManager::O().GetPanel<ui::排行Panel>();
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(o->当前战役);
    EXPECT_EQ(ranking->关卡->text(), std::string_view(o->当前战役->name));
    EXPECT_EQ(ranking->svRight->content()->child_count(), 0u) << "a watched battle is no record";
    Click(ranking->主菜单);
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::结算Panel>(), nullptr);
}

// One battle through every screen it has, by clicks and keys alone, on a small map of free conquest
// where the player's faction can win an ally: the faction choice, a celebration, a building, a camp,
// the active skill cast and cast again after its cooldown, the statistics sorted, a gift and an
// alliance, then the system menu's save (opened with Esc), load, restart and quit.
TEST_F(PlayThrough, FreeConquestThroughTheBattlesScreensByClicksAndKeys) {
    Start();
    constexpr int kMap = 99, kMe = 3, kFriend = 2;
    {
        // The map: the demo map's three factions; the weakest (the player's pick) rich, and one
        // neighbour already well disposed toward it.
        auto m = 演示地图();
        m->id = kMap;
        m->name = "三国试局";
        m->player = 0;
        (*m->listGx)[kMe]->金 = 60000;
        // The player's one city holds out while the test goes through the screens.
        (*m->listCd)[4]->兵力 = 20000;
        (*m->listCd)[4]->基础max = (*m->listCd)[4]->实际max = 30000;
        // Close together, so that every city shows between the HUD's panels.
        for (auto& c : *m->listCd) {
            c->位置x *= 0.45f;
            c->位置y *= 0.45f;
        }
        (*m->listGx)[kFriend]->关系->Add(kMe, 6000);
        const std::vector<uint8_t> bytes = nrbf::Write(m);
        ASSERT_TRUE(EnsureDir(地图副本路径("99").parent_path()));
        ASSERT_TRUE(WriteFileAtomic(地图副本路径("99"), std::string(bytes.begin(), bytes.end())));
        // A returning player whose last free conquest was this map, with a leader of an active skill
        // that pays 200 gold.
        auto pd = LoadPlayerData();
        ASSERT_TRUE(pd && *pd);
        (*pd)->将印 = 5;
        (*(*pd)->set->关卡)[0] = kMap;
        (*全局::O->set->关卡)[0] = kMap;  // the settings were read at start-up
        auto j = New<技能>();
        j->id = 3001;
        j->效果s->push_back(New<效果>(0, false, std::vector<float>{-1, 0, 1, 0}));
        j->效果s->push_back(New<效果>(102, false, std::vector<float>{200, 1}));
        Ref<Person> zhao = NewPerson("赵云", 0, {j});
        (*pd)->persons->push_back(zhao);
        ASSERT_TRUE(SavePlayerData(*pd));
    }
    auto* level = ToFreeConquest();
    ASSERT_NE(level, nullptr);
    全局* o = 全局::O;
    ASSERT_TRUE(o->当前战役);
    ASSERT_EQ(o->当前战役->id, kMap);
    // Camps are off by default: switched on among the match rules.
    Click(level->展开设置);
    ASSERT_TRUE(o->mode->禁止兵种);
    Click(level->禁止兵种);
    ASSERT_FALSE(o->mode->禁止兵种);
    auto* pick = 选第一位领袖(level);
    ASSERT_NE(pick, nullptr);
    Click(pick->btnR);
    Frames(30);
    level = ui::UIManager::O().GetPanel<ui::选关Panel>();
    ASSERT_NE(level, nullptr);
    Random::Seed(5);
    Click(level->开始);
    Frames(30);
    auto hudNow = [] { return ui::UIManager::O().GetPanel<ui::游戏Panel>(); };
    ui::游戏Panel* hud = hudNow();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(o->select);

    // The faction choice: a tap on 建业, then the choose button.
    城* home = o->listC[4];
    ASSERT_EQ(home->S->所属, kMe);
    auto tap = [&](城* c) {
        const Vec2 p = Pixel(c);
        ASSERT_TRUE(OnScreen(p) && !widgets::PointerOverUi(p.x, p.y)) << std::string_view(c->S->nameX);
        widgets::UiRoot().RebuildLayout();
        runner_->script().Click(runner_->frame(), p);
        Frames(3);
    };
    // A reward offer that comes due pauses the battle until one is taken.
    auto takeOffer = [&] {
        ui::游戏Panel* h = hudNow();
        if (!h || !Shown(h->奖励.奖励)) return;
        Click(h->奖励.卡[0]);
        Click(h->奖励.确定奖励);
        ASSERT_FALSE(Shown(h->奖励.奖励));
    };
    // Frames of the running battle, taking the offers that come.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; i += 5) {
            takeOffer();
            Frames(5);
        }
        takeOffer();
    };
    tap(home);
    Click(hud->选择国家);
    Frames(10);
    ASSERT_EQ(o->player, kMe);
    ASSERT_TRUE(o->gaming);
    ASSERT_EQ(o->Gx(kMe)->p->NameX, "赵云");

    // A celebration.
    const int64_t gold0 = o->Gx(kMe)->金;
    Click(hud->庆典);
    ASSERT_TRUE(Shown(hud->庆典bk));
    Click(hud->庆典1);
    EXPECT_EQ(o->jc->当前庆典, 1);
    EXPECT_LT(o->Gx(kMe)->金, gold0);

    // A building of the selected home city, then its camp.
    tap(home);
    ASSERT_EQ(o->所选城, home);
    Frames(2);
    ASSERT_FALSE(hud->建筑条目s.empty());
    ASSERT_TRUE(Shown(hud->建筑条目s[0].btnSelf));
    ASSERT_TRUE(home->S->Bds && home->S->Bds.Count() > 0);
    const int built = (*home->S->Bds)[0]->level;
    Click(hud->建筑条目s[0].btnSelf);
    EXPECT_GT((*home->S->Bds)[0]->level, built);
    ASSERT_TRUE(Shown(hud->兵种));
    Click(hud->兵种);
    ASSERT_TRUE(Shown(hud->兵种bk));
    Click(hud->兵种营条目s[2].btnSelf);
    EXPECT_EQ(home->S->兵种, 2);
    Click(hud->兵种关);
    Frames(2);

    // The active skill on the selected city, refused while it cools down, cast again once it has.
    ASSERT_TRUE(Shown(hud->技能btn));
    Click(hud->技能btn);
    ASSERT_EQ(o->jc->技能次数, 1);
    ASSERT_GT((*o->st->cd)[0], 0);
    Click(hud->技能btn);
    EXPECT_EQ(o->jc->技能次数, 1) << "cooling down";
    for (int i = 0; i < 200 && (*o->st->cd)[0] > 0; ++i) run(30);
    ASSERT_LE((*o->st->cd)[0], 0);
    takeOffer();
    tap(home);
    Click(hud->技能btn);
    EXPECT_EQ(o->jc->技能次数, 2);

    // The statistics: a header clicked twice flips its order; Esc goes back.
    Click(hud->统计);
    Frames(30);
    auto* stats = ui::UIManager::O().GetPanel<ui::统计Panel>();
    ASSERT_NE(stats, nullptr);
    ASSERT_GE(stats->国s.size(), 3u);
    widgets::Button* header = nullptr;
    for (size_t i = 0; i < stats->sv上->child_count() && !header; ++i)
        if (auto* b = dynamic_cast<widgets::Button*>(stats->sv上->child(i)); b && b->label() &&
                                                                             b->label()->text() == "兵力")
            header = b;
    ASSERT_NE(header, nullptr);
    Click(header);
    const int first = stats->国s.front()->id;
    EXPECT_GT(stats->国s.front()->兵力, stats->国s.back()->兵力) << "descending first";
    Click(header);
    EXPECT_LT(stats->国s.front()->兵力, stats->国s.back()->兵力);
    EXPECT_NE(stats->国s.front()->id, first);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(2);
    EXPECT_FALSE(stats->isShow);
    EXPECT_GT(Time::timeScale, 0) << "the speed is back";
    run(30);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::统计Panel>(), nullptr);
    hud = hudNow();
    ASSERT_NE(hud, nullptr);

    // A gift and an alliance with the neighbour, from its city's faction button.
    城* friendCity = o->listC[2];
    ASSERT_EQ(friendCity->S->所属, kFriend);
    tap(friendCity);
    ASSERT_EQ(o->所选城, friendCity);
    Click(hud->城市势力信息);
    Frames(30);
    auto* f = ui::UIManager::O().GetPanel<ui::势力Panel>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(o->gaming);
    const int relation = Get关系(*o->Gx(kFriend), kMe);
    const int64_t gold1 = o->Gx(kMe)->金;
    Click(f->礼物);
    EXPECT_GT(Get关系(*o->Gx(kFriend), kMe), relation);
    EXPECT_LT(o->Gx(kMe)->金, gold1);
    Click(f->结盟);
    EXPECT_TRUE(o->is同盟(kMe, kFriend));
    Click(f->返回);
    Frames(30);
    EXPECT_TRUE(o->gaming);
    hud = hudNow();
    ASSERT_NE(hud, nullptr);

    // Esc opens the system menu; the battle is saved there.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    auto* menu = ui::UIManager::O().GetPanel<ui::GamingPanel>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(o->gaming);
    Click(menu->btnSave);
    ASSERT_TRUE(FileExists(BinaryDataMgr::PathOf(SaveGame::kSlot)));
    EXPECT_EQ(menu->btnLoad->label()->text(), "加载-三国试局");
    const float saved = o->st->回合时长;
    // Back to the battle with Esc, which runs on; the menu opened again offers the save.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(120);
    EXPECT_GT(o->st->回合时长, saved);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    menu = ui::UIManager::O().GetPanel<ui::GamingPanel>();
    ASSERT_NE(menu, nullptr);
    城* before = o->listC[0];
    const float later = o->st->回合时长;
    Click(menu->btnLoad);
    Frames(30);
    EXPECT_GE(o->st->回合时长, saved) << "the saved moment, and on from there";
    EXPECT_LT(o->st->回合时长, later);
    EXPECT_NE(o->listC[0], before);
    EXPECT_TRUE(o->is同盟(kMe, kFriend)) << "the alliance was saved";
    EXPECT_EQ(o->listC[4]->S->兵种, 2);
    EXPECT_TRUE(o->gaming);
    ASSERT_NE(hudNow(), nullptr);

    // Restart: the old battle is credited, the map starts afresh with its faction choice.
    const int64_t careerT = (*LoadPlayerData())->生涯->游戏t;
    Frames(60);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    menu = ui::UIManager::O().GetPanel<ui::GamingPanel>();
    ASSERT_NE(menu, nullptr);
    const float played = o->st->回合时长 - o->st->上次回合保存;
    Click(menu->btnReStart);
    Frames(30);
    EXPECT_TRUE(o->select);
    EXPECT_LT(o->st->回合时长, 1);
    EXPECT_FALSE(o->is同盟(kMe, kFriend));
    EXPECT_EQ((*LoadPlayerData())->生涯->游戏t, careerT + static_cast<int64_t>(played));
    ASSERT_NE(hudNow(), nullptr);

    // Quit to the start screen.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    menu = ui::UIManager::O().GetPanel<ui::GamingPanel>();
    ASSERT_NE(menu, nullptr);
    Click(menu->btnQuit);
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::GamingPanel>(), nullptr);
    EXPECT_FALSE(o->select);
}

// The profile's screens by input alone: a scroll from the warehouse spent on a quick summon.
TEST_F(PlayThrough, AScrollFromTheWarehouseBuysOneLeaderInQuickMode) {
    Start();
    {
        auto pd = LoadPlayerData();
        ASSERT_TRUE(pd && *pd);
        (*pd)->items = New<SerizlizerDictionary<int, int>>();
        (*pd)->items->Add(6, 2);
        (*pd)->items->Add(1, 40);
        ASSERT_TRUE(SavePlayerData(*pd));
    }
    const auto 保底 = *(*LoadPlayerData())->保底;
    ui::BeginPanel* begin = PastIntro();
    ASSERT_NE(begin, nullptr);
    Click(begin->btn库);
    Frames(30);
    auto* w = ui::UIManager::O().GetPanel<ui::仓库Panel>();
    ASSERT_NE(w, nullptr);
    // The welfare of a first start has added its gifts: the scroll is found by its id.
    ui::Item条目* scroll = nullptr;
    for (size_t i = 0; i < w->svLeft->content()->child_count() && !scroll; ++i)
        if (auto* e = dynamic_cast<ui::Item条目*>(w->svLeft->content()->child(i)); e && e->id == 6) scroll = e;
    ASSERT_NE(scroll, nullptr);
    const int held = Item::GetNum(6);
    Click(scroll);
    EXPECT_EQ(w->nowID, 6);
    ASSERT_TRUE(Shown(w->使用));
    Click(w->使用);
    Frames(30);
    auto* s = ui::UIManager::O().GetPanel<ui::抽奖Panel>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::仓库Panel>(), nullptr);
    EXPECT_EQ(s->卷轴类, 6);
    Click(s->快速);
    ASSERT_TRUE(全局::O && 全局::O->set->快速抽将);
    Random::Seed(19);
    Click(s->开始);
    ASSERT_TRUE(Shown(s->展示));
    auto after = LoadPlayerData();
    ASSERT_TRUE(after && *after);
    EXPECT_EQ((*after)->persons.Count(), 1) << "one leader more";
    EXPECT_NE(*(*after)->保底, 保底) << "the pity counters moved";
    EXPECT_EQ(Item::GetNum(6, *after), held - 1);
    EXPECT_TRUE((*after)->set->快速抽将);
    Click(s->hide展示);
    // Esc is the main-menu button.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::抽奖Panel>(), nullptr);
}

// The warehouse's rewarded video on the desktop stand-in, by input alone: agreed at the first start, the
// button waits for the video, the press opens the countdown, and its end grants the offer.
TEST_F(PlayThrough, AWatchedStandInVideoGrantsTheWarehouseOffer) {
    Start();
    ui::BeginPanel* begin = PastIntro(true);
    ASSERT_NE(begin, nullptr);
    Click(begin->btn库);
    auto* w = ui::UIManager::O().GetPanel<ui::仓库Panel>();
    ASSERT_NE(w, nullptr);
    ui::SimpleAdManager* ad = w->adM;
    EXPECT_EQ(ad->buttonText->text(), "请求中...");
    Frames(90);  // the stand-in's load takes a second
    ASSERT_TRUE(ad->AdReady());
    const int item = ad->rewardItem, amount = ad->rewardAmount;
    EXPECT_EQ(ad->buttonText->text(), "观看广告获得" + std::to_string(amount) + Item::Name(item));
    const int held = std::max(Item::GetNum(item), 0);

    Click(ad->watchAdButton);
    auto* v = ui::UIManager::O().GetPanel<ui::StandInVideoPanel>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->说明->text(), "桌面版没有广告：倒计时结束即可领取奖励");
    EXPECT_EQ(v->关闭->label()->text(), "提前关闭（不领取奖励）");
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(60 * 15 + 3);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::仓库Panel>(), nullptr) << "Esc waits while the video is up";
    EXPECT_EQ(v->关闭->label()->text(), "领取并关闭");
    EXPECT_EQ(Item::GetNum(item), held + amount);
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    EXPECT_EQ((*pd)->生涯->adNum, 1);
    EXPECT_EQ((*pd)->todayAd, 1);

    Click(v->关闭);
    Frames(70);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::StandInVideoPanel>(), nullptr);
    EXPECT_EQ(Item::GetNum(item), held + amount) << "one grant";
    EXPECT_TRUE(ad->冷却->text().starts_with("冷却")) << ad->冷却->text();
    EXPECT_TRUE(ad->AdReady()) << "the next video loaded";
}

// The roster by input alone: a level-up, a skill change, and the exit that sorts by level.
TEST_F(PlayThrough, TheRosterLevelsUpChangesASkillAndSortsOnExit) {
    Start();
    Random::Seed(19);
    DateTime second;
    {
        auto pd = LoadPlayerData();
        ASSERT_TRUE(pd && *pd);
        for (int k : {3, 1}) {
            Ref<Person> p = GetPerson(k, 6);
            (*pd)->persons->push_back(p);
        }
        second = (*pd)->persons->at(1)->id;
        (void)Item::Add(*pd, {精魂起始 + 1, 2000});
        ASSERT_TRUE(SavePlayerData(*pd));
    }
    ui::BeginPanel* begin = PastIntro();
    ASSERT_NE(begin, nullptr);
    Click(begin->btn将);
    Frames(30);
    auto* r = ui::UIManager::O().GetPanel<ui::将Panel>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->svLeft->content()->child_count(), 2u);
    auto* entry = dynamic_cast<ui::领袖条目*>(r->svLeft->content()->child(1));
    ASSERT_NE(entry, nullptr);
    Click(entry);
    ASSERT_EQ(r->当前p->id, second);
    Click(r->升级);
    EXPECT_EQ(r->当前p->lv, 2);
    EXPECT_TRUE(r->升级b);
    // A skill that is not the leader's own exclusive one.
    ui::技能条目1* pick = nullptr;
    widgets::Widget* list = r->svRight->content();
    for (size_t i = 0; i < list->child_count() && !pick; ++i)
        if (auto* e = dynamic_cast<ui::技能条目1*>(list->child(i)); e && e->jn && e->jn->id < 20000) pick = e;
    ASSERT_NE(pick, nullptr);
    const Ref<技能> old = pick->jn;
    Click(pick->更换);
    ASSERT_EQ(r->当前jn, old);
    const int cost = r->更换花费();
    const int before = Item::GetNum(精魂起始 + 1);
    Click(r->更换技能);
    EXPECT_EQ(Item::GetNum(精魂起始 + 1), before - cost);
    auto mid = LoadPlayerData();
    Ref<Person> stored = 存档领袖(**mid, second);
    ASSERT_NE(stored, nullptr);
    EXPECT_GE(Get技能lv(*stored), stored->lv + 2);
    Click(r->退出);
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    auto after = LoadPlayerData();
    ASSERT_TRUE(after && *after);
    ASSERT_EQ((*after)->persons.Count(), 2);
    EXPECT_EQ((*after)->persons->at(0)->id, second) << "the levelled leader first";
}

}  // namespace
}  // namespace fh::app
