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

    Click(level->选人);
    Frames(30);
    auto* pick = ui::UIManager::O().GetPanel<ui::选人Panel>();
    ASSERT_NE(pick, nullptr);
    ui::领袖条目* entry = nullptr;
    for (size_t i = 0; i < pick->svLeft->content()->child_count() && !entry; ++i)
        entry = dynamic_cast<ui::领袖条目*>(pick->svLeft->content()->child(i));
    ASSERT_NE(entry, nullptr) << "the roster lists the profile's leader";
    Click(entry->btnSelf);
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
