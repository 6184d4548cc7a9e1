// The battle clock: accumulators, one step of each kind a frame, months, years, rewards and labels.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "manager_fixture.h"

namespace fh {
namespace {

class Clock : public manager_test::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        o->gaming = true;
    }
    // One clock step with this frame time.
    void Frame(float dt) {
        Time::deltaTime = dt;
        o->游戏();
    }
};

TEST_F(Clock, ALongFrameIsWorkedOffOneStepPerFrame) {
    o->st->t每秒 = 0.3f;
    Frame(2.5f);
    EXPECT_NEAR(o->st->t每秒, 1.8f, 1e-5);
    Frame(0);
    EXPECT_NEAR(o->st->t每秒, 0.8f, 1e-5);
    Frame(0);
    EXPECT_NEAR(o->st->t每秒, 0.8f, 1e-5);
    // The half-second and month accumulators step at most once a frame too.
    o->st->t5 = 0;
    o->st->t每月 = 0;
    Frame(11);
    EXPECT_NEAR(o->st->t5, 10.5f, 1e-4);
    EXPECT_NEAR(o->st->t每月, 6, 1e-4);
}

TEST_F(Clock, TheYearRunsAfterSixtySecondsNotAtThem) {
    o->st->回合时长 = 60;
    o->每年处理();
    EXPECT_EQ(o->st->t经年, 0);
    o->st->回合时长 = 60.1f;
    o->每年处理();
    EXPECT_EQ(o->st->t经年, 1);
    EXPECT_EQ(o->st->t本图, 60);
    o->每年处理();
    EXPECT_EQ(o->st->t经年, 1);
}

TEST_F(Clock, NoTimeAccumulatesWhilePausedButABacklogIsWorkedOff) {
    Time::timeScale = 0;
    o->st->t每秒 = 1.5f;
    Frame(0);
    EXPECT_EQ(o->st->回合时长, 0);
    EXPECT_EQ(o->st->经验时长, 0);
    EXPECT_NEAR(o->st->t每秒, 0.5f, 1e-6);
    // Played time is real time: at double speed a second of game time is half a second played.
    Time::timeScale = 2;
    Frame(1);
    EXPECT_FLOAT_EQ(o->st->回合时长, 1);
    EXPECT_FLOAT_EQ(o->st->经验时长, 0.5f);
}

TEST_F(Clock, NoTimeAccumulatesAfterTheDecision) {
    o->success = true;
    Frame(1);
    EXPECT_EQ(o->st->回合时长, 0);
    EXPECT_EQ(o->st->t每秒, 0);
}

TEST_F(Clock, AnObserverCountsOffersThatStaySixtySecondsApart) {
    o->观察者 = true;
    o->player = 0;
    EXPECT_FLOAT_EQ(o->下个奖励时间(), 30);
    o->st->回合时长 = 30.5f;
    Frame(0);
    EXPECT_EQ(o->jc->已选奖励, 1);
    EXPECT_FLOAT_EQ(o->下个奖励时间(), 90);
    Frame(0);
    EXPECT_EQ(o->jc->已选奖励, 1);
    o->st->奖励延迟 = -60;
    Frame(0);
    EXPECT_EQ(o->jc->已选奖励, 2);
}

TEST_F(Clock, MonthlyLeaderHealthAndDecays) {
    struct Case {
        int 王血, 勇武, want;
    } cases[] = {
        {0, 10, 1},       // a fallen leader with a maximum comes back at 1
        {500, 10, 600},   // a tenth of the maximum a month
        {950, 10, 1000},  // never above the maximum
        {0, 0, 0},        // no maximum: stays
    };
    for (const auto& k : cases) {
        国x& g = G(2);
        g.兵力 = 100;
        g.王血 = k.王血;
        (*g.p->属性)[0] = k.勇武;
        *g.迎敌 = {7, -7, 0, 0, 0, 0};
        g.烈度 = 1;
        g.技能cd = 12;
        o->mode->禁止兵种 = false;
        o->st->t每月 = 5.5f;
        o->每月处理();
        EXPECT_EQ(g.王血max, k.勇武 * 100);
        EXPECT_EQ(g.王血, k.want) << k.王血 << " " << k.勇武;
        EXPECT_EQ(*g.迎敌, (std::vector<int>{5, -5, 0, 0, 0, 0}));
        EXPECT_NEAR(g.烈度, 0.917f, 1e-6);
        EXPECT_FLOAT_EQ(g.技能cd, 7);
    }
    EXPECT_NEAR(o->st->t每月, 0.5f, 1e-5);
}

TEST_F(Clock, AFactionWithoutSoldiersGetsNoMonthlyStepAndForbiddenTypesKeepTheirCounters) {
    G(2).兵力 = 0;
    G(2).技能cd = 12;
    G(3).兵力 = 5;
    *G(3).迎敌 = {7, 0, 0, 0, 0, 0};
    o->每月处理();
    EXPECT_FLOAT_EQ(G(2).技能cd, 12);
    EXPECT_EQ((*G(3).迎敌)[0], 7);  // troop types are off by default
    // One statistics point a month.
    EXPECT_EQ(o->sj->S.Count(), 1);
}

TEST_F(Clock, StatisticsSumCitiesAndTroopsAndRankByRecruitmentThenId) {
    o->set->旧统计 = true;
    City(2, 100)->S->征兵速率 = 30;
    City(2, 50)->S->征兵速率 = 10;
    City(3, 70)->S->征兵速率 = 40;
    City(4, 0)->S->征兵速率 = 99;  // no soldiers: not ranked
    City(0, 500);
    城* off = City(5, 900);
    off->S->禁用 = true;
    Troop(4, 0);
    Troop(6, 20);
    o->统计();
    EXPECT_EQ(G(2).兵力, 150);
    EXPECT_EQ(G(2).城数, 2);
    EXPECT_EQ(G(2).征兵, 40);
    EXPECT_EQ(G(5).城数, 0);
    EXPECT_EQ(G(0).兵力, 500);
    EXPECT_EQ(G(6).兵力, 20);
    EXPECT_EQ(o->总兵力, 240);  // neutral cities are left out
    EXPECT_EQ(o->总城数, 4);
    ASSERT_EQ(o->势力强弱.size(), 3u);
    EXPECT_EQ(o->势力强弱[0].i1, 2);
    EXPECT_EQ(o->势力强弱[1].i1, 3);
    EXPECT_EQ(o->势力强弱[2].i1, 6);
    EXPECT_EQ(o->势力强弱[0].i2, 40);
}

TEST_F(Clock, SumsOfHugeCitiesSaturate) {
    City(2, 1)->S->征兵速率 = 2000000000;
    City(2, 1)->S->征兵速率 = 2000000000;
    o->统计();
    EXPECT_EQ(G(2).征兵, 2147483647);
}

TEST_F(Clock, TheCelebrationCountsDownAndEnds) {
    o->jc->当前庆典 = 2;
    o->st->庆典t = 1.5f;
    o->st->t每秒 = 1.2f;
    o->每秒处理();
    EXPECT_FLOAT_EQ(o->st->庆典t, 0.5f);
    EXPECT_EQ(o->jc->当前庆典, 2);
    o->每秒处理();
    EXPECT_EQ(o->st->庆典t, 0);
    EXPECT_EQ(o->jc->当前庆典, 0);
}

TEST_F(Clock, SkillCountdownsStopAtZero) {
    o->st->Skill空城 = 1;
    o->st->Skill秒杀 = 0;
    o->每秒处理();
    o->每秒处理();
    EXPECT_EQ(o->st->Skill空城, 0);
    EXPECT_EQ(o->st->Skill秒杀, 0);
}

TEST_F(Clock, TimeLabels) {
    o->当前战役->起始时间 = 190;
    o->st->回合时长 = 125.5f;
    EXPECT_EQ(o->Get时间(), "192年2月");
    o->mode->时间显示模式 = 1;
    EXPECT_EQ(o->Get时间(), "第26月");
    o->mode->时间显示模式 = 2;
    EXPECT_EQ(o->Get时间(), "下个奖励就绪");
    o->st->回合时长 = 20.5f;
    EXPECT_EQ(o->Get时间(), "下个奖励10秒");
    EXPECT_EQ(全局::Get时间(0), "0年1月");
    EXPECT_EQ(全局::Get时间(179), "2年12月");
}

TEST_F(Clock, GoldChangeOfIdZeroIsThePlayers) {
    o->金change(500, 0, true);
    o->金change(-200, -3, false);
    o->金change(70, 4, false);
    EXPECT_EQ(G(1).金, 300);
    EXPECT_EQ(G(4).金, 70);
    o->金change(5, 99, false);  // no such faction: nothing
}

TEST_F(Clock, ARandomPlayerCityOrNone) {
    EXPECT_EQ(o->随机玩家城(), nullptr);
    City(2);
    城* a = City(1);
    城* b = City(1);
    for (int i = 0; i < 20; ++i) {
        城* c = o->随机玩家城();
        EXPECT_TRUE(c == a || c == b);
    }
}

TEST_F(Clock, AMonthlyPointRecordsThePlayerFaction) {
    o->st->回合时长 = 59.9f;
    // Free conquest starts the series before the faction is picked: the point follows the pick.
    o->sj->player = 0;
    o->player = 1;
    G(1).金 = 1234;
    G(1).kill = 9;
    G(0).金 = 77;
    数据串Add(*o->sj);
    ASSERT_EQ(o->sj->S.Count(), 1);
    const 数据线& p = *(*o->sj->S)[0];
    EXPECT_EQ(p.t, 59);
    EXPECT_EQ(p.金, 1234);
    EXPECT_EQ(p.kill, 9);
}

TEST_F(Clock, ComputerLeadersGrowEachYearAndThePlayerDoesNot) {
    o->难度 = 10;  // free conquest's top row: 4 points a year
    G(1).兵力 = G(2).兵力 = 100;
    o->势力强弱 = {int2(1, 5), int2(2, 3)};
    o->st->回合时长 = 61;
    o->每年处理();
    auto sum = [](const Person& p) {
        int s = 0;
        for (int v : *p.属性) s += v;
        return s;
    };
    EXPECT_EQ(sum(*G(1).p), 0);
    EXPECT_EQ(sum(*G(2).p), 4);
    EXPECT_EQ(o->st->t经年, 1);
}

TEST_F(Clock, TheTrialStrengthensHiddenCapitalsAndRaidsWithoutWeakeningThem) {
    // The troop template of the scene, unless the troop code registered its own.
    const bool own = !Templates::Has("兵");
    if (own) Templates::Register("兵", [](GameObject& g) { g.AddComponent<兵>(); });
    o->兵表 = GameObject::Create("兵表");
    o->战役模式 = 3;
    o->player = 41;
    o->难度 = 2;
    城* capital = City(2, 1000, 0, 0);
    城* mine = City(41, 10, 5, 0);
    城* other = City(3, 1000, 9, 0);
    G(2).都城 = capital->S->id;
    G(3).都城 = other->S->id;
    G(3).暴露 = true;  // seen factions get nothing
    Give(2, 1266, 266, true, {1});
    o->势力强弱 = {int2(2, 5), int2(3, 4)};
    o->st->回合时长 = 61;
    o->每年处理();
    EXPECT_EQ(capital->S->兵力, 1000 + 3000);
    EXPECT_EQ(other->S->兵力, 1000);
    ASSERT_EQ(o->listB.size(), 1u);
    const 兵& raid = *o->listB[0];
    EXPECT_EQ(raid.目标, mine);
    EXPECT_EQ(raid.S->兵力, 4000);
    EXPECT_TRUE(raid.S->入侵);
    EXPECT_FLOAT_EQ(raid.S->life, 400);
    if (own) Templates::Unregister("兵");
}

TEST_F(Clock, ALeaderWhoseTroopIsGoneMovesToTheFirstCity) {
    G(2).兵力 = 10;
    G(2).都城 = -1;
    G(2).行在 = 77;
    City(3);
    城* first = City(2);
    City(2);
    o->每月处理();
    EXPECT_EQ(G(2).都城, first->S->id);
    EXPECT_EQ(G(2).行在, -1);
    // A faction without cities keeps its values.
    G(4).兵力 = 10;
    G(4).都城 = -1;
    G(4).行在 = 78;
    o->每月处理();
    EXPECT_EQ(G(4).行在, 78);
    EXPECT_EQ(G(4).都城, -1);
}

}  // namespace
}  // namespace fh
