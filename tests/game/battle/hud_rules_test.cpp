// The battle HUD's rules without a window: rewards, ranking, banners, hints, celebrations, trial bars,
// speed steps and dispatch settings.

#include "game/battle/hud_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/battle_hud.h"
#include "game/battle/battle_rules.h"
#include "game/battle/buildings.h"
#include "game/battle/troop_type.h"
#include "game/skills/skill_pool.h"
#include "manager_fixture.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {
namespace {

// Puts a HudRules component beside the manager and calls its handlers directly, as button presses
// would. Most tests then read the HUD's plain label, shown and size fields, so no drawing is
// needed.
class Hud : public manager_test::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // With troops and recruitment at 0, rankings and lists hold just the factions that a test
        // fills in.
        for (const auto& g : *o->listGx) {
            g->兵力 = 0;
            g->征兵 = 0;
        }
        hud = GameObject::Create("游戏Panel")->AddComponent<HudRules>();
        o->gaming = true;
    }
    // One frame of the battle clock and the HUD, dt seconds of real time at the current time scale.
    void Frame(float dt) {
        // The step is scaled as in the game, so at time scale 0 a frame of any length moves
        // neither the battle clock nor the HUD. The manager's step comes first, and the HUD then
        // sees the new time.
        Time::deltaTime = dt * Time::timeScale;
        o->游戏();
        hud->Update(Time::deltaTime);
    }
    // A skill with one effect and, when code > 0, one condition.
    static Ref<技能> Skill(int id, int lv, int code = 0, int x1 = 0) {
        auto j = New<技能>();
        j->id = id;
        j->lv = lv;
        j->效果s->push_back(New<效果>(1, true, std::vector<float>{0.1f}));
        // The last argument is -1, a value no case of HudBaseline expects in x2, so that test can
        // tell that taking the skill has set it.
        if (code > 0) j->条件s->push_back(New<条件>(code, true, x1, -1));
        return j;
    }
    // Puts a fixed offer in place of a drawn one, so a test knows which skill sits at which index.
    void Offer(std::vector<Ref<技能>> js) {
        o->lj = List<Ref<技能>>::New();
        for (auto& j : js) o->lj->push_back(j);
    }
    std::vector<int> LeaderIds() {
        std::vector<int> ids;
        for (const auto& j : *G(1).p->lj) ids.push_back(j->id);
        return ids;
    }

    HudRules* hud = nullptr;
};

TEST_F(Hud, RegistersAsTheLiveHudAndLeavesOnDestroy) {
    // The frame below is there to carry out the Destroy; with the manager disabled it runs no
    // battle step.
    o->enabled = false;
    EXPECT_EQ(HudRules::Current(), hud);
    EXPECT_EQ(o->hud, hud);
    Destroy(&hud->gameObject());
    scene_->Frame(0);
    EXPECT_EQ(HudRules::Current(), nullptr);
    EXPECT_EQ(o->hud, nullptr);
    // Without a HUD the calls do nothing and the reward check sees no offer on screen.
    hudcall::提示("x", 3);
    EXPECT_TRUE(hudcall::奖励隐藏());
    EXPECT_FALSE(hudcall::生成奖励());
}

// ---- Reward schedule ----

struct ScheduleCase {
    int taken;
    float delay;
    float due;
};

class HudSchedule : public Hud, public ::testing::WithParamInterface<ScheduleCase> {};

// Checks both sides of the due time, 0.05 s before and after. Frame(0) adds no time, so the battle
// clock stays at exactly the value set. Opening the offer pauses the battle and draws three
// skills.
TEST_P(HudSchedule, OfferOpensOnlyOnceTheBattleTimePassesItsDueTime) {
    const ScheduleCase& c = GetParam();
    o->jc->已选奖励 = c.taken;
    // Two paid refreshes already used make the next one cost 100 * (2 + 1) = 300, which the button
    // label must show.
    o->jc->已用将印刷新 = 2;
    o->st->奖励延迟 = c.delay;
    EXPECT_FLOAT_EQ(o->下个奖励时间(), c.due);
    o->st->回合时长 = c.due - 0.05f;
    Frame(0);
    EXPECT_FALSE(hud->奖励.shown);
    EXPECT_EQ(Time::timeScale, 1.f);
    o->st->回合时长 = c.due + 0.05f;
    Frame(0);
    EXPECT_TRUE(hud->奖励.shown);
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(hud->倍速显示.text, "倍速X0");
    EXPECT_EQ(hud->暂停.text, ">");
    ASSERT_EQ(o->lj.Count(), 3);
    for (const auto& item : hud->奖励s) EXPECT_FALSE(item.描述.empty());
    EXPECT_EQ(hud->将印刷新奖励.text, "刷新奖励\r\n花费300");
}

// The due time is 30 + 60 * offers taken + delay: two taken and a delay of 10 give 30 + 120 + 10 =
// 160.
INSTANTIATE_TEST_SUITE_P(Times, HudSchedule,
                         ::testing::Values(ScheduleCase{0, 0, 30}, ScheduleCase{1, 0, 90},
                                           ScheduleCase{2, 10, 160}, ScheduleCase{0, 25, 55}));

// The three skills stay in the manager's lj while the offer is open. Showing the box again must
// reuse them, or a re-created HUD would give a free redraw.
TEST_F(Hud, AnOpenOfferKeepsItsSkillsWhenShownAgain) {
    o->st->回合时长 = 31;
    Frame(0);
    ASSERT_EQ(o->lj.Count(), 3);
    const Ref<技能> first = (*o->lj)[0];
    hud->奖励.shown = false;  // a re-created HUD starts with the box hidden
    Frame(0);
    EXPECT_TRUE(hud->奖励.shown);
    EXPECT_EQ((*o->lj)[0], first);
}

// With frames of 1 s, the offers fall due after 30, 90 and 150 s. For an observer each one just
// raises the counter, hence 0, 1, 1, 2, 3 at the sampled seconds, and the time scale never drops
// to 0.
TEST_F(Hud, AnObserverCountsOffersWithoutPausing) {
    o->观察者 = true;
    o->player = 0;
    std::vector<int> counts;
    for (int s = 1; s <= 160; ++s) {
        Frame(1);
        EXPECT_EQ(Time::timeScale, 1.f);
        if (s == 29 || s == 31 || s == 89 || s == 91 || s == 151) counts.push_back(o->jc->已选奖励);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 3}));
    EXPECT_FALSE(hud->奖励.shown);
}

// The free refresh adds 10 to the delay, which also moves later offers: with one taken, the next
// is due at 30 + 60 + 10 = 100.
TEST_F(Hud, FreeRefreshDelaysTheNextOfferByTenSeconds) {
    o->st->回合时长 = 30.5f;
    Frame(0);
    ASSERT_TRUE(hud->奖励.shown);
    hud->刷新奖励();
    EXPECT_FLOAT_EQ(o->st->奖励延迟, 10);
    EXPECT_EQ(o->lj.Count(), 3);
    hud->选奖励(2);
    hud->确定奖励();
    EXPECT_FALSE(hud->奖励.shown);
    EXPECT_EQ(o->jc->已选奖励, 1);
    EXPECT_FLOAT_EQ(o->下个奖励时间(), 100);
}

// The box is opened by hand and 选奖励 is never called, so there is no picked index to confirm. The
// offer must stay open and uncounted.
TEST_F(Hud, ConfirmWithoutAPickDoesNothing) {
    Offer({Skill(100, 1), Skill(101, 1), Skill(102, 1)});
    hud->奖励.shown = true;
    hud->确定奖励();
    EXPECT_TRUE(hud->奖励.shown);
    EXPECT_EQ(o->lj.Count(), 3);
    EXPECT_EQ(o->jc->已选奖励, 0);
}

// Item 1 pays for the refreshes, and the price grows by 100 each time: 350 - 100 = 250, then 250 -
// 200 = 50. The third would cost 300, so it is refused: the skills, the stock and the count of
// refreshes stay as they are.
TEST_F(Hud, PaidRefreshCostsMoreEachTimeAndRefusesWhenShort) {
    // The stock of items is kept in the player profile, so one must be saved before an item can be
    // added.
    ASSERT_TRUE(SavePlayerData(New<PlayerData>()));
    ASSERT_TRUE(Item::Add(nullptr, {1, 350}));
    o->st->回合时长 = 30.5f;
    Frame(0);
    hud->将印刷新奖励b();
    EXPECT_EQ(Item::GetNum(1), 250);
    EXPECT_EQ(hud->将印刷新奖励.text, "刷新奖励\r\n花费200");
    hud->将印刷新奖励b();
    EXPECT_EQ(Item::GetNum(1), 50);
    EXPECT_EQ(hud->将印刷新奖励.text, "刷新奖励\r\n花费300");
    const Ref<技能> kept = (*o->lj)[0];
    hud->将印刷新奖励b();
    EXPECT_EQ(hud->将印刷新奖励.text, "刷新奖励\r\n将印不足");
    EXPECT_EQ(Item::GetNum(1), 50);
    EXPECT_EQ((*o->lj)[0], kept);
    EXPECT_EQ(o->jc->已用将印刷新, 2);
    EXPECT_FLOAT_EQ(o->st->奖励延迟, 0);  // paid refreshes do not move the schedule
    // Taking a reward sets the count of paid refreshes back to 0, so the price starts again at 100
    // with the next offer.
    hud->叠加奖励(0);
    EXPECT_EQ(o->jc->已用将印刷新, 0);
}

// ---- Taking an offer ----

struct TakeCase {
    const char* name;
    int id;
    int lv;
    std::vector<int> ids;  // the leader's skills afterwards
    int lvOfTaken;         // level of the leader's skill with that id afterwards
};

class HudTake : public Hud, public ::testing::WithParamInterface<TakeCase> {};

// The leader holds a passive skill, 100, and an active one, 3001. The case's skill sits in the
// middle of the offer, so taking the wrong index would show in the resulting ids.
TEST_P(HudTake, GivesTheSkillToTheLeader) {
    const TakeCase& c = GetParam();
    G(1).p->lj->clear();
    G(1).p->lj->push_back(Skill(100, 1));
    G(1).p->lj->push_back(Skill(3001, 1));
    // Speed step 5 stands for a time scale of 3. Taking the reward must end the pause by returning
    // to the player's chosen step, not to normal speed.
    o->set->倍速级 = 5;
    Time::timeScale = 0;
    Offer({Skill(7, 1), Skill(c.id, c.lv), Skill(8, 1)});
    hud->叠加奖励(1);
    EXPECT_EQ(LeaderIds(), c.ids);
    for (const auto& j : *G(1).p->lj)
        if (j->id == c.id) {
            EXPECT_EQ(j->lv, c.lvOfTaken);
        }
    EXPECT_EQ(G(1).p->mode, 3);
    EXPECT_EQ(o->jc->已选奖励, 1);
    EXPECT_EQ(o->lj.Count(), 0);
    EXPECT_EQ(Time::timeScale, 3.f);
    EXPECT_EQ(hud->倍速显示.text, "倍速×3");
}

// A leader has one active skill at a time, so 3005 takes the place of 3001. A skill with an id
// already held replaces the old one where it stands, here raising level 1 to 5, and a new passive
// goes to the end.
INSTANTIATE_TEST_SUITE_P(Cases, HudTake,
                         ::testing::Values(TakeCase{"active_replaces_held_active", 3005, 2, {100, 3005}, 2},
                                           TakeCase{"same_id_replaces", 100, 5, {100, 3001}, 5},
                                           TakeCase{"new_passive_appended", 200, 1, {100, 3001, 200}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hud, AnActiveSkillIsAppendedWhenNoneIsHeldAndShowsTheSkillButton) {
    G(1).p->lj->clear();
    Offer({Skill(3002, 1), Skill(7, 1), Skill(8, 1)});
    hud->叠加奖励(0);
    EXPECT_EQ(LeaderIds(), (std::vector<int>{3002}));
    EXPECT_TRUE(hud->技能btn.shown);
}

// The reward pays 500 at once and is dropped. It still counts as a skill gained, so the held skill
// adds its 30: 1000 + 500 + 30 = 1530. The offer is used up like any other.
TEST_F(Hud, AnImmediateRewardActsAndIsNotKept) {
    G(1).p->lj->clear();
    G(1).金 = 1000;
    auto j = New<技能>();
    j->id = 500;
    j->效果s->push_back(New<效果>(102, false, std::vector<float>{500, 1}));
    j->条件s->push_back(New<条件>(54, true, 0, 0));
    // A held skill that acts when a skill is gained.
    auto gained = New<技能>();
    gained->id = 600;
    gained->效果s->push_back(New<效果>(102, false, std::vector<float>{30, 1}));
    gained->条件s->push_back(New<条件>(62, true, 0, 0));
    G(1).p->lj->push_back(gained);
    Offer({j, Skill(7, 1), Skill(8, 1)});
    hud->叠加奖励(0);
    EXPECT_EQ(LeaderIds(), (std::vector<int>{600}));
    EXPECT_EQ(G(1).金, 1530);
    EXPECT_EQ(o->jc->已选奖励, 1);
    EXPECT_EQ(o->lj.Count(), 0);
}

struct BaselineCase {
    int code;
    int x1;
    int expected;
};

class HudBaseline : public Hud, public ::testing::WithParamInterface<BaselineCase> {};

// A kept skill that watches a running total must start from the present total, or it would be
// credited with progress made before it was taken. The start value is stored in the condition's
// x2.
TEST_P(HudBaseline, KeptRewardStartsItsCounterFromNow) {
    const BaselineCase& c = GetParam();
    G(1).kill = 25999;
    G(1).dead = 30000;
    G(1).攻破 = 4;
    G(1).有效暴击 = 9;
    o->jc->庆典次数 = 6;
    o->jc->已选奖励 = 2;
    Offer({Skill(300, 1, c.code, c.x1), Skill(7, 1), Skill(8, 1)});
    hud->叠加奖励(0);
    ASSERT_EQ(LeaderIds().back(), 300);
    EXPECT_EQ((*G(1).p->lj->back()->条件s)[0]->x2, c.expected);
}

// Kills and losses count in whole ten-thousands, rounded down: 25999 gives 2 and 30000 gives 3.
// The other totals are taken as they are, and the count of offers is 2, its value before this one
// is added. An x1 without a counter starts at 0.
INSTANTIATE_TEST_SUITE_P(Counters, HudBaseline,
                         ::testing::Values(BaselineCase{23, 1, 2}, BaselineCase{23, 2, 3},
                                           BaselineCase{23, 3, 4}, BaselineCase{23, 8, 9},
                                           BaselineCase{23, 7, 0}, BaselineCase{25, 1, 2},
                                           BaselineCase{25, 2, 6}, BaselineCase{25, 9, 0}));

// Valid indexes for this offer are 0 to 2; both neighbours and a far value must leave the offer
// open and uncounted.
TEST_F(Hud, TakingAnOfferOutsideTheListDoesNothing) {
    Offer({Skill(100, 1), Skill(101, 1), Skill(102, 1)});
    for (int n : {-1, 3, 99}) hud->叠加奖励(n);
    EXPECT_EQ(o->lj.Count(), 3);
    EXPECT_EQ(o->jc->已选奖励, 0);
}

// ---- Ranking ----

TEST_F(Hud, RankingByRecruitmentWithTiesInIdOrder) {
    // Each row is faction, 兵力, 征兵. Faction 0 is left out in spite of its 900, and so is faction 2,
    // which has recruitment but no troops. The rest sort by 征兵 downwards: 4 with 70, then 1, 3 and
    // 5 with 50 each, by id.
    const int rows[][3] = {{0, 9000, 900}, {1, 10, 50}, {2, 0, 99}, {3, 5, 50}, {4, 1, 70}, {5, 3, 50}};
    for (const auto& r : rows) {
        G(r[0]).兵力 = r[1];
        G(r[0]).征兵 = r[2];
    }
    // Repeated runs must give the same list: it is rebuilt instead of appended to, and ties do not
    // change places.
    for (int k = 0; k < 3; ++k) {
        hud->势力强弱统计();
        std::vector<std::pair<int, int>> got;
        for (const int2& e : o->势力强弱) got.emplace_back(e.i1, e.i2);
        EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{4, 70}, {1, 50}, {3, 50}, {5, 50}}));
    }
    EXPECT_FALSE(hud->svLeft.shown);
    EXPECT_TRUE(hud->统计s.empty());
}

TEST_F(Hud, LegacyListHeightIsCapped) {
    o->set->旧统计 = true;
    // A row takes 70: three rows make 210, while ten would make 700 and are held at 450. The cap
    // limits the height, not the number of rows.
    for (auto [n, h] : {std::pair{3, 210.f}, std::pair{10, 450.f}}) {
        for (int id = 1; id < o->listGx.Count(); ++id) {
            G(id).兵力 = id <= n ? 100 : 0;
            G(id).暴露 = true;
        }
        hud->势力强弱统计();
        EXPECT_TRUE(hud->svLeft.shown);
        EXPECT_EQ(hud->统计s.size(), static_cast<size_t>(n));
        EXPECT_FLOAT_EQ(hud->svLeftsize.y, h);
    }
}

TEST_F(Hud, LegacyListTexts) {
    o->set->旧统计 = true;
    G(2).兵力 = 1200;
    G(2).征兵 = 300;
    G(2).暴露 = true;
    G(2).城数 = 4;
    G(2).人口 = 5000;
    G(2).Add关系(1, -250, 1000);
    G(3).兵力 = 1;
    // The faction has troops, but as it is not exposed it must not get a row, which is why each
    // mode expects a single entry.
    G(3).暴露 = false;  // not known to the player
    const std::string name = o->G(2)->nameX;
    const std::string 兵力 = Tool::显示(int64_t{1200});
    const std::pair<int, std::string> cases[] = {
        {0, name + ": " + 兵力 + " +" + Tool::显示(300) + "/月"},
        {1, name + ": " + Tool::显示(4) + "城 " + Tool::显示(int64_t{5000}) + "人"},
        {2, name + ": -2 敌对"},
    };
    for (const auto& [mode, text] : cases) {
        hud->统计b(mode);
        ASSERT_EQ(hud->统计s.size(), 1u);
        EXPECT_EQ(hud->统计s[0].text, text) << mode;
        EXPECT_EQ(hud->统计s[0].底色, o->G(2)->color);
    }
}

// ---- Victory and defeat ----

TEST_F(Hud, VictoryBanner) {
    o->mapName = "官渡";
    o->st->回合时长 = 95.7f;
    o->难度 = 0;
    hud->奖励.shown = true;
    hud->教程.shown = true;
    Time::timeScale = 0;
    hud->胜利处理("魏");
    EXPECT_EQ(hud->胜利.text, "魏胜利\r\n官渡\r\n95s  士伍难度");
    EXPECT_EQ(hud->胜利1.text, hud->胜利.text);
    EXPECT_EQ(hud->胜利.color, (Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(hud->胜利1.color, (Color{0.6f, 0.6f, 0.6f, 1}));
    EXPECT_TRUE(hud->胜利.shown && hud->胜利1.shown);
    EXPECT_FALSE(hud->奖励.shown);
    EXPECT_FALSE(hud->教程.shown);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(o->t, 1.f);
    EXPECT_TRUE(o->success);
    EXPECT_FALSE(o->fail);
}

TEST_F(Hud, DefeatBannerAndNoSecondDecision) {
    o->mapName = "赤壁";
    o->st->回合时长 = 12.2f;
    hud->失败处理();
    EXPECT_EQ(hud->胜利.text, "失败\r\n赤壁\r\n12s  士伍难度");
    EXPECT_EQ(hud->胜利.color, (Color{0.6f, 0.6f, 0.6f, 1}));
    EXPECT_EQ(hud->胜利1.color, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(o->fail);
    // A countdown under way. A victory reported now must change neither the flags nor the banner,
    // and must not set t back to 1.
    o->t = 3;
    hud->胜利处理("魏");
    EXPECT_FALSE(o->success);
    EXPECT_EQ(hud->胜利.text, "失败\r\n赤壁\r\n12s  士伍难度");
    EXPECT_EQ(o->t, 3.f);
}

TEST_F(Hud, TrialDefeatUsesTheTrialsBanner) {
    o->战役模式 = 3;
    o->mapName = "试炼";
    o->难度 = 2;
    o->st->回合时长 = 40;
    hud->失败处理();
    // Trials have their own banner wording and their own difficulty names, chosen by the two
    // flags.
    EXPECT_EQ(hud->胜利.text, "天道试炼失败\r\n试炼\r\n40s  " + 难度等级::难度名(2, true, true));
    EXPECT_TRUE(o->fail);
}

// The hudcall functions still settle the battle when no HUD exists, and the first decision holds
// there too: the victory after the defeat is ignored.
TEST_F(Hud, WithoutAHudTheBattleIsStillDecidedOnce) {
    o->enabled = false;
    Destroy(&hud->gameObject());
    scene_->Frame(0);
    hudcall::失败处理();
    EXPECT_TRUE(o->fail);
    hudcall::胜利处理("魏");
    EXPECT_FALSE(o->success);
}

// ---- Trial bars ----

struct TrialCase {
    int 难度;
    int kills;
    int elim;
    float time;
    float progress;
    float bar;
    bool success;
    bool fail;
    const char* banner;
};

class HudTrial : public Hud, public ::testing::WithParamInterface<TrialCase> {};

// Sets the trial's counters and clock directly and lets one call of 进度更改 work out both bars and
// decide the battle.
TEST_P(HudTrial, Bars) {
    const TrialCase& c = GetParam();
    o->战役模式 = 3;
    o->mapName = "试炼";
    o->难度 = c.难度;
    o->jc->胜利进度b = c.kills;
    o->jc->胜利进度s = c.elim;
    o->st->回合时长 = c.time;
    hud->进度更改();
    EXPECT_FLOAT_EQ(hud->进度size.x, c.progress);
    EXPECT_FLOAT_EQ(hud->进度tsize.x, c.bar);
    EXPECT_EQ(o->success, c.success);
    EXPECT_EQ(o->fail, c.fail);
    // An empty banner marks a case without a decision. Only the start of the text is compared, as
    // the map name and time follow it.
    if (c.banner[0]) {
        EXPECT_EQ(hud->胜利.text.rfind(c.banner, 0), 0u) << hud->胜利.text;
    }
}

// At difficulty 0 each elim is worth 125, so 7 give 875 and 8 reach 1000 and win, while ten
// million kills alone stop at 500. The time bar is the share of 900 s on the same scale, rounded
// down: 10 s gives 11 and 899 s gives 998. Past 900 s the trial is lost, unless the progress is
// already full, since victory is judged first.
INSTANTIATE_TEST_SUITE_P(Cases, HudTrial,
                         ::testing::Values(TrialCase{0, 0, 8, 10, 1000, 11, true, false, "天道试炼胜利"},
                                           TrialCase{0, 0, 7, 10, 875, 11, false, false, ""},
                                           TrialCase{0, 10000000, 0, 10, 500, 11, false, false, ""},
                                           TrialCase{1, 1000, 2, 0, 202, 0, false, false, ""},
                                           TrialCase{0, 0, 0, 899, 0, 998, false, false, ""},
                                           TrialCase{0, 0, 0, 900.1f, 0, 1000, false, true, "天道试炼超时"},
                                           TrialCase{0, 0, 8, 900.1f, 1000, 1000, true, false,
                                                     "天道试炼胜利"},
                                           TrialCase{-9, 0, 1, 0, 50000, 0, true, false, "天道试炼胜利"}));

// ---- Hints ----

TEST_F(Hud, HintsExpireInGameTimeAndStandStillWhilePaused) {
    o->enabled = false;  // the HUD alone, without the battle clock
    hud->提示("a", 3);
    hud->提示("b", 20);
    ASSERT_EQ(hud->提示s.size(), 2u);
    // A hint lives for at least 10 s: the 3 asked for is raised, while the 20 of the second one
    // stands.
    EXPECT_FLOAT_EQ(hud->提示s[0].life, 10);
    // Frames of 0.25 s of real time.
    Time::timeScale = 0;
    for (int i = 0; i < 400; ++i) scene_->Frame(0.25f);
    EXPECT_EQ(hud->提示s.size(), 2u);
    Time::timeScale = 2;
    for (int i = 0; i < 19; ++i) scene_->Frame(0.25f);  // 9.5 s of game time
    EXPECT_EQ(hud->提示s.size(), 2u);
    for (int i = 0; i < 2; ++i) scene_->Frame(0.25f);  // 10.5 s
    ASSERT_EQ(hud->提示s.size(), 1u);
    EXPECT_EQ(hud->提示s[0].text, "b");
    for (int i = 0; i < 18; ++i) scene_->Frame(0.25f);  // 19.5 s
    EXPECT_EQ(hud->提示s.size(), 1u);
    for (int i = 0; i < 2; ++i) scene_->Frame(0.25f);  // 20.5 s
    EXPECT_TRUE(hud->提示s.empty());
}

// ---- Celebrations ----

struct PriceCase {
    const char* name;
    int count;
    float add83;  // 0: no effect 83
    float pct82;  // 0: no effect 82
    int64_t price;
};

class HudPrice : public Hud, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(HudPrice, CelebrationPrice) {
    const PriceCase& c = GetParam();
    G(1).p->lj->clear();
    if (c.add83 != 0) Give(1, 10, 83, false, {c.add83});
    if (c.pct82 != 0) Give(1, 11, 82, true, {c.pct82});
    o->jc->庆典次数 = c.count;
    EXPECT_EQ(庆典花费(), c.price);
}

// The price is 1000 * base^count * factor. The base is 2 plus effect 83, held between 1.1 and 10:
// with -5 and a count of 2 it is 1000 * 1.1 * 1.1 = 1210, with +50 it is 1000 * 10 * 10 = 100000.
// The factor is 1 plus effect 82 but at least 0.1, so -0.95 gives 100. A result too large for
// int64_t becomes INT64_MAX instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudPrice,
    ::testing::Values(PriceCase{"first", 0, 0, 0, 1000}, PriceCase{"second", 1, 0, 0, 2000},
                      PriceCase{"third", 2, 0, 0, 4000}, PriceCase{"base_floor", 2, -5, 0, 1210},
                      PriceCase{"factor_floor", 0, 0, -0.95f, 100}, PriceCase{"base_cap", 2, 50, 0, 100000},
                      PriceCase{"plus_twenty_caps_base", 1, 20, 0, 10000},
                      PriceCase{"huge_count_saturates", 100, 50, 0, INT64_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// The count of 5 would double the price to 32000 for a leader without such effects; without a
// leader it does not enter.
TEST_F(Hud, WithoutALeaderACelebrationCostsAThousand) {
    G(1).p = nullptr;
    o->jc->庆典次数 = 5;
    EXPECT_EQ(庆典花费(), 1000);
}

TEST_F(Hud, BoughtCelebrationPaysCountsAndLabels) {
    G(1).p->lj->clear();
    Give(1, 10, 1, true, {0.1f});  // a leader with skills, none of them about celebrations
    G(1).金 = 5000;
    o->jc->庆典次数 = 1;
    hud->庆典bk.shown = true;
    // The arguments are the kind, whether it is free, and the seconds it lasts. With one
    // celebration behind it the price is 2000, so 5000 gold becomes 3000.
    hud->庆典后处理(1, false, 15);
    EXPECT_EQ(G(1).金, 3000);
    EXPECT_EQ(o->jc->庆典次数, 2);
    EXPECT_EQ(o->jc->当前庆典, 1);
    EXPECT_EQ(o->jc->操作次数, 1);
    EXPECT_FLOAT_EQ(o->st->庆典t, 15);
    EXPECT_FALSE(hud->庆典bk.shown);
    EXPECT_EQ(hud->庆典.text, "丰收庆典\r\n剩余15秒");
    // The next costs 4000: too much, nothing changes.
    hud->庆典后处理(2, false, 15);
    EXPECT_EQ(G(1).金, 3000);
    EXPECT_EQ(o->jc->当前庆典, 1);
    // A free one replaces the running one and still counts.
    hud->庆典后处理(2, true, 7.5f);
    EXPECT_EQ(G(1).金, 3000);
    EXPECT_EQ(o->jc->庆典次数, 3);
    EXPECT_EQ(o->jc->当前庆典, 2);
    EXPECT_EQ(hud->庆典.text, "战争庆典\r\n剩余7.5秒");
}

// Kind 3 acts at the moment it starts, not over its 15 s, and touches the player's own cities
// alone.
TEST_F(Hud, NationalCelebrationCutsDesolationOfPlayerCities) {
    城* mine = City(1);
    城* theirs = City(2);
    mine->S->荒废 = 600;
    theirs->S->荒废 = 600;
    hud->庆典后处理(3, true, 15);
    EXPECT_EQ(mine->S->荒废, 0);
    EXPECT_EQ(theirs->S->荒废, 600);
}

TEST_F(Hud, CelebrationRefusedWithoutAFactionOrAKind) {
    // Player 0 stands for no faction, and kinds 0 and 4 lie just outside the valid 1 to 3. Even a
    // free celebration must then leave the count alone.
    for (auto [player, kind] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 4}}) {
        o->player = player;
        hud->庆典后处理(kind, true, 15);
        EXPECT_EQ(o->jc->庆典次数, 0);
    }
}

TEST_F(Hud, CelebrationLabelAndCountdownEnd) {
    o->st->庆典t = 0;
    o->jc->当前庆典 = 2;
    o->jc->庆典次数 = 1;
    // With no time left the update ends the running kind and the label turns to the price of the
    // next one, 2000 after one celebration.
    hud->更新庆典();
    EXPECT_EQ(o->jc->当前庆典, 0);
    EXPECT_EQ(hud->庆典.text, "庆典\r\n花费" + Tool::显示(int64_t{2000}) + "金");
    o->st->庆典t = 4.5f;
    o->jc->当前庆典 = 3;
    hud->更新庆典();
    EXPECT_EQ(hud->庆典.text, "国家庆典\r\n剩余4.5秒");
    // The button toggles the choice box, but refuses to open it while a celebration is running.
    hud->庆典b();
    EXPECT_FALSE(hud->庆典bk.shown);  // not while one runs
    o->st->庆典t = 0;
    hud->庆典b();
    EXPECT_TRUE(hud->庆典bk.shown);
    hud->庆典b();
    EXPECT_FALSE(hud->庆典bk.shown);
}

// ---- Policy ----

TEST_F(Hud, PolicyCyclesOnlyOnOwnCities) {
    城* mine = City(1);
    城* theirs = City(2);
    o->所选城 = mine;
    const char* labels[] = {"政策——人口", "政策——筑城", "政策——征兵"};
    for (const char* l : labels) {
        hud->政策b();
        EXPECT_EQ(hud->政策.text, l);
    }
    // On another faction's city the button changes neither the policy nor the label, so the label
    // still shows the last own city until 对应政策 reads the selected one.
    o->所选城 = theirs;
    theirs->S->政策 = 2;
    hud->政策b();
    EXPECT_EQ(theirs->S->政策, 2);
    EXPECT_EQ(hud->政策.text, "政策——征兵");
    hud->对应政策();  // as on selecting it
    EXPECT_EQ(hud->政策.text, "政策——筑城");
}

TEST_F(Hud, PolicyOfANeutralOrAnOutOfRangeCityStays) {
    struct Case {
        int owner, policy;
        const char* label;  // after selecting and pressing
    };
    // A neutral city's policy is shown but a press does not change it. Values such as 7 and -1
    // have no label, so the preset text stays, and the press must not turn them into a valid
    // policy.
    for (const Case& c : {Case{0, 1, "政策——人口"}, Case{1, 7, "政策——征兵"}, Case{1, -1, "政策——征兵"}}) {
        城* city = City(c.owner);
        city->S->政策 = c.policy;
        o->所选城 = city;
        hud->政策.text = "政策——征兵";
        hud->对应政策();
        hud->政策b();
        EXPECT_EQ(city->S->政策, c.policy) << c.owner << " " << c.policy;
        EXPECT_EQ(hud->政策.text, c.label) << c.owner << " " << c.policy;
    }
}

// ---- Buildings and camps ----

// A city of owner with its eight slots, the kinds in `built` standing.
城* Built(城* c, std::initializer_list<int> built) {
    // The slots have to exist before a level can be set. Kinds count from 1 and slots from 0, so
    // kind 3 stands in slot 2.
    建筑规则::初始(*c, 1);
    for (int k : built) (*c->S->Bds)[static_cast<size_t>(k - 1)]->level = 1;
    return c;
}

// The limit is the number of buildings a city must stay below: at 1 the city that already has one
// is passed over, at 10 it is served. Cities are tried in list order, and one that is too dear
// does not stop those after it.
TEST_F(Hud, OneKeyBuildTakesThePlayersCitiesInOrderWithinTheLimit) {
    struct Case {
        const char* name;
        int v;  // the selector's value
        int64_t gold;
        std::vector<bool> bought;  // per city: kinds {}, {1}, {}, {3}
    };
    for (const Case& c : {Case{"limit 1", 1, 100000, {true, false, true, false}},
                          Case{"limit 10", 10, 100000, {true, true, true, false}},
                          // 2500, then 5000 missed, then the cheaper third still bought
                          Case{"gold runs out", 10, 5000, {true, false, true, false}}}) {
        o->listC.clear();
        std::vector<城*> cs{Built(City(1), {}), Built(City(1), {1}), Built(City(1), {}), Built(City(1), {3})};
        Built(City(2), {});
        G(1).金 = c.gold;
        G(2).金 = 100000;
        // 建筑max调 adds to the present value, so the selector is put to 0 first to arrive at exactly
        // c.v.
        hud->建筑max = 0;
        hud->建筑max调(c.v);
        hud->一键建筑b(3);
        for (size_t i = 0; i < cs.size(); ++i)
            EXPECT_EQ((*cs[i]->S->Bds)[2]->level == 1, c.bought[i] || i == 3) << c.name << " city " << i;
        EXPECT_EQ((*o->listC.back()->S->Bds)[2]->level, 0) << c.name;
        EXPECT_EQ(G(2).金, 100000);
        // No hint either way.
        EXPECT_TRUE(hud->提示s.empty()) << c.name;
    }
    // Large steps both ways show that the selector is held between 1 and 10.
    hud->建筑max调(100);
    EXPECT_EQ(hud->建筑max, 10);
    hud->建筑max调(-100);
    EXPECT_EQ(hud->建筑max, 1);
}

TEST_F(Hud, ABuildingEntryBuysOnlyOnThePlayersSelectedCity) {
    城* mine = City(1);
    城* theirs = Built(City(2), {});
    G(1).金 = G(2).金 = 100000;
    o->所选城 = mine;
    hud->显示建筑(*mine);  // no slots yet: made now
    ASSERT_EQ(hud->建筑s.Count(), 8);
    // The entry number is a slot counted from 0, unlike the argument of 一键建筑b, which is a kind
    // counted from 1. The city's first building costs 2500.
    hud->建筑条目b(4);
    EXPECT_EQ((*mine->S->Bds)[4]->level, 1);
    EXPECT_EQ(G(1).金, 100000 - 2500);
    hud->建筑条目b(4);  // built: nothing
    EXPECT_EQ(G(1).金, 100000 - 2500);
    // The HUD lists the slots of a foreign city too, so the owner has to be checked at the
    // purchase and not when the list is shown.
    o->所选城 = theirs;
    hud->显示建筑(*theirs);
    hud->建筑条目b(0);
    EXPECT_EQ((*theirs->S->Bds)[0]->level, 0);
    EXPECT_EQ(G(2).金, 100000);
}

TEST_F(Hud, BuildingTextsAndTheGranaryByPopulationModel) {
    EXPECT_EQ(HudRules::建筑名(3), "军营");
    EXPECT_EQ(HudRules::建筑名(99), "");
    // The text of entry 2 depends on the population model, where models 1 and 3 share one. Numbers
    // outside the list give an empty string instead of reading past the table.
    for (auto [mode, text] : {std::pair{0, "缓慢增加兵力上限和城防"}, std::pair{1, "人口上限+50%"},
                              std::pair{2, "人口基础增长 +50%"}, std::pair{3, "人口上限+50%"}}) {
        o->mode->人口mode = mode;
        EXPECT_EQ(HudRules::建筑说明(2), text) << mode;
    }
    EXPECT_EQ(HudRules::建筑说明(-1), "");
    const bool was = o->set->建筑描述;
    hud->建筑描述b();
    EXPECT_EQ(o->set->建筑描述, !was);
}

TEST_F(Hud, CampsArePaidByThePlayerOnlyForItsOwnCity) {
    o->mode->禁止兵种 = false;
    struct Case {
        const char* name;
        int owner;  // of the city when pressed
        int64_t gold;
        int n, was;
        bool switched;
    };
    // The box is opened while the city is the player's, and the owner changes before the camp is
    // pressed, so the press must check ownership again. One gold short of 5000 is refused with a
    // hint. Choosing the camp already held is still charged.
    for (const Case& c : {Case{"own", 1, 8000, 1, 0, true}, Case{"short", 1, 4999, 2, 0, false},
                          Case{"the held camp again", 1, 5000, 3, 3, true},
                          Case{"lost meanwhile", 2, 20000, 5, 0, false},
                          Case{"allied", 3, 20000, 5, 0, false}}) {
        城* city = City(1);
        city->S->兵种 = c.was;
        o->所选城 = city;
        hud->兵种bk.shown = false;
        hud->兵种b();
        EXPECT_TRUE(hud->兵种bk.shown) << c.name;
        city->S->所属 = c.owner;
        for (int g : {1, 2, 3}) G(g).金 = c.gold;
        hud->兵种营b(c.n);
        EXPECT_EQ(city->S->兵种, c.switched ? c.n : c.was) << c.name;
        EXPECT_EQ(G(1).金, c.switched ? c.gold - 兵种::兵种cost[static_cast<size_t>(c.n)] : c.gold) << c.name;
        // A new owner's gold must stay untouched as well: neither side pays for a refused camp.
        EXPECT_EQ(G(c.owner).金, c.owner == 1 ? G(1).金 : c.gold) << c.name;
        if (c.switched) EXPECT_EQ(hud->兵种.text, std::string(文字::兵种[static_cast<size_t>(c.n)]) + "营");
        if (std::string(c.name) == "short") EXPECT_EQ(hud->提示s.back().text, "黄金不足");
    }
    // Without a selected city the box stays shut and no entries are made.
    o->所选城 = nullptr;
    hud->兵种bk.shown = false;
    hud->兵种b();
    EXPECT_FALSE(hud->兵种bk.shown);
    EXPECT_EQ(hud->兵种营城, nullptr);
    // Forbidden troop types: nothing at all.
    o->mode->禁止兵种 = true;
    o->所选城 = City(1);
    hud->兵种b();
    EXPECT_FALSE(hud->兵种bk.shown);
}

// ---- Speed and dispatch ----

TEST_F(Hud, SpeedSteps) {
    o->set->倍速级 = 0;
    hud->倍速复位();
    hud->减速();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    EXPECT_EQ(hud->倍速显示.text, "倍速X0.2");
    for (int i = 0; i < 9; ++i) hud->加速();
    EXPECT_FLOAT_EQ(Time::timeScale, 4);
    EXPECT_EQ(o->set->倍速级, 6);
    hud->暂停b();
    EXPECT_EQ(Time::timeScale, 0.f);
    hud->减速();  // a step button always sets the time scale
    EXPECT_FLOAT_EQ(Time::timeScale, 3);
    hud->暂停b();
    hud->暂停b();
    EXPECT_FLOAT_EQ(Time::timeScale, 3);
    EXPECT_EQ(hud->倍速显示.text, "倍速×3");
    EXPECT_EQ(hud->暂停.text, "||");
    o->set->倍速级 = 42;  // a damaged setting
    // A step outside the range is held to the highest one instead of being used as an index.
    hud->倍速复位();
    EXPECT_FLOAT_EQ(Time::timeScale, 4);
}

// Each button moves to the next step and wraps at the end. A value that is none of the steps goes
// to a fixed one: 0.3 to 1, 0.6 to 0 and 7 to 10. These cases come last, so the labels checked at
// the end show them.
TEST_F(Hud, DispatchSettingsCycle) {
    const std::vector<std::pair<float, float>> 比例{
        {1, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}, {0.3f, 1}};
    for (auto [from, to] : 比例) {
        o->出兵比例 = from;
        hud->出兵比例b();
        EXPECT_FLOAT_EQ(o->出兵比例, to);
    }
    const std::vector<std::pair<float, float>> 守军{{0, 0.25f}, {0.75f, 0}, {0.6f, 0}};
    for (auto [from, to] : 守军) {
        o->最低守军 = from;
        hud->最低守军b();
        EXPECT_FLOAT_EQ(o->最低守军, to);
    }
    const std::vector<std::pair<float, float>> 间隔{{3, 5}, {5, 10}, {10, 3}, {7, 10}};
    for (auto [from, to] : 间隔) {
        o->出兵间隔 = from;
        hud->出兵间隔b();
        EXPECT_FLOAT_EQ(o->出兵间隔, to);
    }
    EXPECT_EQ(hud->出兵比例.text, "出兵比例 100%");
    EXPECT_EQ(hud->最低守军.text, "最低守军 0%");
    EXPECT_EQ(hud->出兵间隔.text, "出兵间隔 10s");
}

TEST_F(Hud, RouteModeAndLeaderMarchLabels) {
    o->路线模式 = false;
    o->领袖亲征 = false;
    // Route mode and single mode each keep their own flag for the leader's march. The two start
    // out different here, so the label shows which one is read, and the button must change the
    // route flag alone.
    o->领袖路线亲征 = true;
    hud->路线模式b();
    EXPECT_EQ(hud->路线模式.text, "路线模式");
    EXPECT_TRUE(hud->最低守军.shown && hud->出兵间隔.shown);
    EXPECT_FALSE(hud->出兵比例.shown || hud->撤回出兵.shown);
    EXPECT_EQ(hud->领袖亲征.text, "领袖\r\n亲征");
    hud->领袖亲征b();
    EXPECT_FALSE(o->领袖路线亲征);
    EXPECT_FALSE(o->领袖亲征);
    EXPECT_EQ(hud->领袖亲征.text, "领袖\r\n坐镇");
    hud->路线模式b();
    EXPECT_EQ(hud->路线模式.text, "单次模式");
    EXPECT_TRUE(hud->出兵比例.shown && hud->撤回出兵.shown);
}

TEST_F(Hud, FactionChoiceNeedsATappedCity) {
    o->gaming = false;
    o->select = true;
    hud->右下按钮调节();
    EXPECT_TRUE(hud->选择国家.shown && hud->观察者.shown);
    EXPECT_FALSE(hud->路线模式.shown);
    // No city has been tapped yet, so confirming must leave the game in the choosing state.
    hud->选择国家b();
    EXPECT_FALSE(o->gaming);
    EXPECT_TRUE(o->select);
    hud->地图选国(3);
    EXPECT_EQ(hud->选择国家.text, "选择" + o->G(3)->nameX);
}

TEST_F(Hud, HidingTheHudKeepsCityInformationOut) {
    hud->时间b();
    EXPECT_TRUE(hud->隐藏);
    EXPECT_FALSE(hud->右下.shown || hud->庆典.shown || hud->地图按钮.shown);
    std::string info = "城";
    // False tells the caller that the text was not taken, which is what happens while the HUD is
    // hidden; the same call succeeds once it is back.
    EXPECT_FALSE(hudcall::城市信息("步兵营", &info));
    hud->时间b();
    EXPECT_FALSE(hud->隐藏);
    EXPECT_TRUE(hud->右下.shown && hud->庆典.shown);
    EXPECT_TRUE(hudcall::城市信息("步兵营", &info));
    EXPECT_EQ(hud->城市信息.text, "城");
    EXPECT_TRUE(hud->右上.shown);
    hud->清理();
    EXPECT_FALSE(hud->右上.shown);
    EXPECT_TRUE(hud->城市信息.text.empty());
    EXPECT_FLOAT_EQ(hud->城市信息size.x, 0);
}

// The lines advance with each press. On the last one the index returns to 0 and the box closes, so
// a later start begins with the first line.
TEST_F(Hud, TutorialShowsOnMap101AndWrapsOnTheLastLine) {
    o->当前战役->id = 5;
    hud->判断教程();
    EXPECT_FALSE(hud->教程.shown);
    o->当前战役->id = 101;
    o->教程id = 0;
    hud->判断教程();
    EXPECT_TRUE(hud->教程.shown);
    EXPECT_EQ(hud->教程.text, std::string(文字::教程[0]));
    hud->教程b();
    EXPECT_EQ(o->教程id, 1);
    EXPECT_EQ(hud->教程.text, std::string(文字::教程[1]));
    o->教程id = static_cast<int>(文字::教程.size()) - 1;
    hud->教程b();
    EXPECT_EQ(o->教程id, 0);
    EXPECT_FALSE(hud->教程.shown);
}

TEST_F(Hud, ClockLabel) {
    o->难度 = 1;
    EXPECT_EQ(hud->时间文字(), o->Get时间() + "  " + 难度等级::难度名(1, false, false));
    o->战役模式 = 3;
    // Trials show their level counted from 1, so difficulty 1 reads as 2.
    EXPECT_EQ(hud->时间文字(), o->Get时间() + "  2重");
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

// ---- Active skill ----

class HudCast : public Hud {
  protected:
    // An active skill with the header l = {visual, life, interval, wind-up} and a gold payload.
    Ref<技能> Active(std::vector<float> head) {
        // Clears the other skills, so that this one sits alone and no held effect alters the
        // cooldown or the gold. The first effect carries just the header; the second is what the
        // cast applies.
        G(1).p->lj->clear();
        auto j = New<技能>();
        j->id = 3001;
        j->效果s->push_back(New<效果>(0, false, std::move(head)));
        j->效果s->push_back(New<效果>(102, false, std::vector<float>{200, 1}));
        G(1).p->lj->push_back(j);
        return j;
    }
};

// The cooldown is tested with a city selected and the missing city with the cooldown at 0, so each
// hint has a single cause. Neither press may count as a cast.
TEST_F(HudCast, CooldownAndMissingTargetOnlyHint) {
    Active({-1, 0, 1, 0});
    o->st->cd = List<float>::New({5.f});
    o->所选城 = City(2);
    hud->技能b();
    ASSERT_EQ(hud->提示s.size(), 1u);
    EXPECT_EQ(hud->提示s.back().text, "技能正在冷却");
    (*o->st->cd)[0] = 0;
    o->所选城 = nullptr;
    hud->技能b();
    EXPECT_EQ(hud->提示s.back().text, "需要先选取目标城市");
    EXPECT_EQ(G(1).sk_num, 0);
    EXPECT_EQ(o->jc->技能次数, 0);
}

// A life and a wind-up of 0 make the cast instant: the 200 gold arrives at once and the city gets
// no buff.
TEST_F(HudCast, InstantCastAppliesThePayloadOnceAndStartsTheCooldown) {
    Active({-1, 0, 1, 0});
    o->st->cd = List<float>::New({0.f});
    城* c = o->所选城 = City(2);
    G(1).金 = 1000;
    hud->技能b();
    EXPECT_EQ(G(1).金, 1200);
    EXPECT_TRUE(!c->S->buffs || c->S->buffs->empty());
    EXPECT_EQ(G(1).sk_num, 1);
    EXPECT_EQ(o->jc->技能次数, 1);
    const float d = 1.2f * G(1).属性x(3, true) + 100;
    EXPECT_FLOAT_EQ((*o->st->cd)[0], 3000 / std::max(1.f, d));
    ASSERT_FALSE(hud->提示s.empty());
    EXPECT_EQ(hud->提示s.back().text.rfind(o->G(1)->nameX + "释放", 0), 0u);
}

// 玩家施放 holds the casting rules apart from the HUD. The second call is stopped by the cooldown the
// first one started, so the gold stays at 1200.
TEST_F(HudCast, ThePlayersCastIsTheSameWithoutAHud) {
    o->enabled = false;
    Destroy(&hud->gameObject());
    scene_->Frame(0);
    ASSERT_EQ(o->hud, nullptr);
    Active({-1, 0, 1, 0});
    o->st->cd = List<float>::New({0.f});
    o->所选城 = City(2);
    G(1).金 = 1000;
    玩家施放();
    EXPECT_EQ(G(1).金, 1200);
    EXPECT_EQ(o->jc->技能次数, 1);
    EXPECT_FLOAT_EQ((*o->st->cd)[0], 3000 / std::max(1.f, 1.2f * G(1).属性x(3, true) + 100));
    玩家施放();
    EXPECT_EQ(G(1).金, 1200) << "cooling down";
}

TEST_F(HudCast, CooldownFollowsIntelligenceAndTheHasteSum) {
    struct Case {
        int 智力;
        float haste;  // percentage of effect 42, 0 for none
        float cd;
    };
    // The cooldown is 3000 / max(1, 1.2 * intelligence + 100 + 100 * haste). Intelligence 50 gives
    // 3000 / 160 = 18.75. A haste of -2 would make the divisor -100, so the floor of 1 holds it at
    // 3000 s.
    for (const Case& c : {Case{0, 0, 30}, Case{50, 0, 18.75f}, Case{0, -2, 3000}}) {
        Active({-1, 0, 1, 0});
        if (c.haste != 0) Give(1, 20, 42, true, {c.haste});
        (*G(1).p->属性)[3] = c.智力;
        o->st->cd = List<float>::New({0.f});
        o->所选城 = City(2);
        const int ops = o->jc->操作次数;
        hud->技能b();
        EXPECT_FLOAT_EQ((*o->st->cd)[0], c.cd) << c.智力 << " " << c.haste;
        EXPECT_EQ(o->jc->操作次数, ops + 1);
        EXPECT_TRUE(hud->技能btn.shown);
        EXPECT_EQ(hud->技能按钮.skill, 3001);
    }
}

TEST_F(HudCast, TheButtonCountsDownInGameTimeWhileTheBattleRuns) {
    Active({-1, 0, 1, 0});
    hud->技能按钮显示();
    ASSERT_TRUE(hud->技能btn.shown);
    EXPECT_EQ(hud->技能按钮.图标, "Skill/pic/" + 技能池::主动()[1].name.str());
    struct Case {
        float left;
        const char* text;
    };
    // A half rounds to the even neighbour, so 2.5 shows as 2 and 3.5 as 4. The cover is the share
    // of the full 30 s still to wait.
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}}) {
        o->st->cd = List<float>::New({c.left});
        hud->Update(0);
        EXPECT_EQ(hud->技能按钮.cd, c.text);
        EXPECT_FLOAT_EQ(hud->技能按钮.遮挡, c.left / 30);
    }
    // The cooldown stands still while no battle is running, so the 3.5 s survive a whole second.
    o->gaming = false;
    hud->Update(1);
    EXPECT_FLOAT_EQ((*o->st->cd)[0], 3.5f);
    o->gaming = true;
    hud->Update(1);
    EXPECT_FLOAT_EQ((*o->st->cd)[0], 2.5f);
    hud->Update(3);  // below 0: stored as 0, ready
    EXPECT_EQ((*o->st->cd)[0], 0.f);
    EXPECT_EQ(hud->技能按钮.cd, "");
    EXPECT_EQ(hud->技能按钮.遮挡, 0.f);
    // Ready again: the next press casts.
    o->所选城 = City(2);
    hud->技能b();
    EXPECT_EQ(G(1).sk_num, 1);
}

// A refused press does not count as an operation, and it does not bring the hidden button back.
TEST_F(HudCast, APressThatFailsAHintLeavesTheCountersAndTheButton) {
    Active({-1, 0, 1, 0});
    o->st->cd = List<float>::New({5.f});
    o->所选城 = City(2);
    hud->技能btn.shown = false;
    hud->技能b();
    EXPECT_EQ(o->jc->操作次数, 0);
    EXPECT_FALSE(hud->技能btn.shown);
}

// Either a life or a wind-up above 0 turns the cast into a buff on the city, so no gold is paid
// yet. The buff takes its life and wind-up from the header and keeps the payload as its single
// effect.
TEST_F(HudCast, LastingCastBecomesATimedBuff) {
    for (auto head : {std::vector<float>{-1, 10, 1, 0}, std::vector<float>{-1, 0, 1, 2}}) {
        auto j = Active(head);
        城* c = City(2);
        G(1).金 = 1000;
        技能br(*j, *c, G(1));
        EXPECT_EQ(G(1).金, 1000);
        ASSERT_TRUE(c->S->buffs);
        ASSERT_EQ(c->S->buffs->size(), 1u);
        const auto& b = *c->S->buffs->front();
        EXPECT_EQ(b.释放者, 1);
        EXPECT_FLOAT_EQ(b.life, head[1]);
        EXPECT_FLOAT_EQ(b.前摇, head[3]);
        EXPECT_EQ(b.xg.Count(), 1);
    }
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

// The price afterwards shows that the count was raised without a HUD: one celebration makes the
// next cost 2000.
TEST_F(Hud, ACelebrationFromASkillRunsWithoutAHud) {
    o->enabled = false;
    Destroy(&hud->gameObject());
    scene_->Frame(0);
    G(1).金 = 0;
    hudcall::庆典后处理(2, true, 15);
    EXPECT_EQ(o->jc->当前庆典, 2);
    EXPECT_EQ(o->jc->庆典次数, 1);
    EXPECT_EQ(庆典花费(), 2000);
}

// The flat price of 1000 is still paid and the kind is set, but the running time is 0 instead of
// the 15 s asked for.
TEST_F(Hud, WithoutALeaderACelebrationLastsNoTime) {
    G(1).p = nullptr;
    G(1).金 = 1000;
    hud->庆典后处理(1, false, 15);
    EXPECT_EQ(G(1).金, 0);
    EXPECT_EQ(o->jc->当前庆典, 1);
    EXPECT_FLOAT_EQ(o->st->庆典t, 0);
}

// Leaving keeps the HUD object alive but cuts it off from the hudcall functions, so its first hint
// is dropped, not queued. 显示 connects it again.
TEST_F(Hud, ALeftHudGetsNoCallsUntilShownAgain) {
    hud->退出();
    EXPECT_EQ(Time::timeScale, 1.f);
    hudcall::提示("a", 3);
    EXPECT_TRUE(hudcall::奖励隐藏());
    EXPECT_FALSE(hudcall::生成奖励());
    EXPECT_TRUE(hud->提示s.empty());
    hudcall::显示();
    hudcall::提示("b", 3);
    ASSERT_EQ(hud->提示s.size(), 1u);
    EXPECT_EQ(hud->提示s[0].text, "b");
}

}  // namespace
}  // namespace fh

namespace fh {
namespace {

TEST_F(Hud, LeavingButtonsDoNothingOnceTheBattleHasEnded) {
    // A t above 0 means that the end countdown is running. Leaving the battle now would cut it
    // short, so both buttons refuse and the battle state stays.
    o->t = 1;
    EXPECT_FALSE(hud->地图按钮b());
    o->所选城 = City(2);
    EXPECT_FALSE(hud->城市势力信息b());
    EXPECT_TRUE(o->gaming);
    o->t = 0;
    o->所选城 = City(0);
    EXPECT_FALSE(hud->城市势力信息b());  // a neutral city
    o->所选城 = City(2);
    EXPECT_TRUE(hud->城市势力信息b());
    EXPECT_FALSE(o->gaming);
    EXPECT_FALSE(hud->gameObject().activeSelf());
}

// A press only records the wish; the panels change in the next frame, so the frame that handled
// the press still sees them as they were.
TEST_F(Hud, CollapseAndExpandWaitOneFrame) {
    o->enabled = false;
    hud->收起城市b();
    EXPECT_TRUE(o->set->隐藏城市);
    hud->Update(0);  // the frame of the press
    EXPECT_TRUE(hud->右上显示.shown);
    scene_->Frame(0.1f);
    EXPECT_FALSE(hud->右上显示.shown);
    EXPECT_TRUE(hud->展开城市.shown);
    hud->展开城市b();
    EXPECT_FALSE(o->set->隐藏城市);
    scene_->Frame(0.1f);
    EXPECT_FALSE(hud->展开城市.shown);
    EXPECT_FALSE(hud->右上显示.shown);  // no selected city to show
}

// Opening the statistics uses the same pause as the pause button, so the speed label and the
// button sign must change along with the time scale.
TEST_F(Hud, StatisticsButtonPauses) {
    hud->统计按钮b();
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(hud->倍速显示.text, "倍速X0");
    EXPECT_EQ(hud->暂停.text, ">");
}

}  // namespace
}  // namespace fh
