/*
 * Checks the shrinking circle of the 逃杀模式 setting: how it is fitted to the active cities, how it
 * shrinks and drifts each frame, which cities it warns or poisons, and how a load restores it. 复原
 * fits the circle and counts the cities inside, 每帧 moves it by the battle clock, and 影响 applies it
 * to the cities; Load ends with that same effect. The tests work on the default circle that the
 * battle's hook points to, so they set the mode and places with 布置 before using it.
 */
#include "game/battle/poison_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"

namespace fh {
namespace {

struct 点 {
    float x, y;
};

// The test map with only the given cities active, at the given places, and the circle's period set.
class PoisonCircle : public ::testing::Test {
  protected:
    // Places go to listC by index, so at[i] is where c(i) stands. Cities past the end of the list
    // are switched off but keep their old position and flags.
    void 布置(int 模式, const std::vector<点>& at) {
        o().mode->逃杀模式 = 模式;
        for (size_t i = 0; i < o().listC.size(); ++i) {
            城* c = o().listC[i];
            c->gameObject().SetActive(i < at.size());
            if (i < at.size()) c->gameObject().SetPosition({at[i].x, at[i].y, 0});
        }
    }
    全局& o() { return b.o(); }
    城& c(int i) { return *o().listC[static_cast<size_t>(i)]; }
    毒圈& p = 默认毒圈();
    fixture::试验战场 b;
};

TEST_F(PoisonCircle, ResetFitsTheActiveCitiesAndShrinksAtItsPeriod) {
    布置(120, {{0, 0}, {60, 80}, {30, 10}});
    c(3).S->毒圈 = true;  // an inactive city keeps what it had
    p.复原();
    EXPECT_FLOAT_EQ(p.初始大小, 56.f);
    EXPECT_FLOAT_EQ(p.大小(), 56.f);
    EXPECT_EQ(p.中心().x, 30.f);
    EXPECT_EQ(p.中心().y, 40.f);
    EXPECT_EQ(p.圈内城市, 3);
    EXPECT_EQ(p.轮数, 0);
    EXPECT_TRUE(p.显示());
    // The first target lies within half the size of the centre.
    EXPECT_LE(std::abs(p.目标中心.x - 30.f), 28.f);
    EXPECT_LE(std::abs(p.目标中心.y - 40.f), 28.f);
    EXPECT_TRUE(c(3).S->毒圈);
    o().gaming = true;
    o().st->回合时长 = 0;
    p.每帧(1.f);
    EXPECT_NEAR(p.大小(), 55.6f, 1e-4);
    ASSERT_NE(p.圈(), nullptr);
    EXPECT_NEAR(p.圈()->localScale().x, 55.6f, 1e-4);
}

TEST_F(PoisonCircle, TheCentreDriftsByTheStepAndLandsOnTheTarget) {
    布置(120, {{0, 0}, {60, 80}, {30, 10}});
    p.复原();
    o().gaming = true;
    o().st->回合时长 = 0;
    // The centre starts at y = 40, so one step brings it to 40.4.
    p.目标中心 = {30, 50};  // 10 away; a step of 0.4
    p.每帧(1.f);
    EXPECT_NEAR(p.中心().y, 40.4f, 1e-4);
    // The remaining 0.1 is shorter than a step, so the centre must land on 40.5 exactly instead of
    // passing it and swinging back.
    p.目标中心 = {30.f, 40.5f};
    p.每帧(1.f);
    EXPECT_EQ(p.中心().y, 40.5f);
}

TEST_F(PoisonCircle, TheTargetIsRedrawnEachQuarterPeriod) {
    布置(120, {{0, 0}, {60, 80}});
    p.复原();
    o().gaming = true;
    struct Case {
        float t;
        int 轮数;
    };
    // Rounds 0..3 at 0, 30, 60, 90 seconds: at most one redraw a frame.
    for (Case k :
         std::vector<Case>{{0.f, 0}, {0.5f, 1}, {0.5f, 1}, {30.f, 1}, {30.5f, 2}, {100.f, 3}, {100.f, 4}}) {
        o().st->回合时长 = k.t;
        p.每帧(0.f);
        EXPECT_EQ(p.轮数, k.轮数) << k.t;
    }
}

TEST_F(PoisonCircle, NoShrinkWithOneCityInsideOrOutsideABattle) {
    布置(120, {{0, 0}, {60, 80}});
    p.复原();
    o().gaming = false;
    p.每帧(1.f);
    EXPECT_FLOAT_EQ(p.大小(), 56.f);
    o().gaming = true;
    // With one city left inside there is nothing more to decide, so the circle keeps its size even
    // while the battle runs.
    p.圈内城市 = 1;
    p.每帧(1.f);
    EXPECT_FLOAT_EQ(p.大小(), 56.f);
}

TEST_F(PoisonCircle, EffectTable) {
    struct Case {
        int 模式;
        float s;
        float d;
        bool 毒;
        bool 警报;
    };
    // Band min(600 / period, s / 4): 1 at 600 with size 20, 0.5 at size 2, 5 at 120.
    const std::vector<Case> cases = {
        {600, 20, 18.9f, false, false}, {600, 20, 19.1f, false, true}, {600, 20, 20.f, false, true},
        {600, 20, 20.1f, true, true},   {600, 2, 1.4f, false, false},  {600, 2, 1.6f, false, true},
        {120, 20, 14.9f, false, false}, {120, 20, 15.1f, false, true}, {120, 20, 25.f, true, true},
    };
    for (const Case& k : cases) {
        布置(k.模式, {{0, 0}, {0, k.d}});
        c(0).S->荒废 = 0;
        c(1).S->荒废 = 0;
        p.复原();
        // City 1 is poisoned beyond s and warned beyond s minus the band. For 120 and 20 the band
        // is 5, so 14.9 is quiet, 15.1 warns and 25 is poisoned. At exactly 20 a city still counts
        // as inside.
        p.Load(0, 0, k.s);
        EXPECT_EQ(c(1).S->毒圈, k.毒) << k.模式 << " " << k.s << " " << k.d;
        EXPECT_EQ(c(1).S->毒圈警报, k.警报) << k.模式 << " " << k.s << " " << k.d;
        // Poison also puts 荒废 at 10000 at once; a warning alone leaves it untouched.
        EXPECT_EQ(c(1).S->荒废, k.毒 ? 10000 : 0) << k.d;
        EXPECT_EQ(p.圈内城市, k.毒 ? 1 : 2);
        EXPECT_FALSE(c(0).S->毒圈);
    }
}

TEST_F(PoisonCircle, TheLastCityInsideIsNeverPoisonedAndTheListOrderDecides) {
    // All three outside a circle of size 1: the first two in list order fall, one is left.
    布置(120, {{10, 0}, {20, 0}, {30, 0}});
    p.复原();
    p.Load(0, 0, 1);
    EXPECT_TRUE(c(0).S->毒圈);
    EXPECT_TRUE(c(1).S->毒圈);
    EXPECT_FALSE(c(2).S->毒圈);
    EXPECT_EQ(p.圈内城市, 1);
    // Load has already applied the circle once. Applying it again must still spare the last city,
    // though it stands 30 away from a circle of size 1.
    p.影响();
    EXPECT_FALSE(c(2).S->毒圈);
}

TEST_F(PoisonCircle, AnInactiveCityIsNeitherCountedNorPoisoned) {
    布置(120, {{0, 0}, {1, 0}});
    // Far outside the circle, so only being inactive keeps this city from being poisoned.
    c(2).gameObject().SetPosition({500, 0, 0});
    c(2).S->毒圈 = false;
    p.复原();
    EXPECT_EQ(p.圈内城市, 2);
    p.影响();
    EXPECT_FALSE(c(2).S->毒圈);
    EXPECT_EQ(c(2).S->荒废, 0);
}

TEST_F(PoisonCircle, SwitchedOffTheCircleDoesNothing) {
    布置(0, {{0, 0}, {50, 0}});
    p.复原();
    EXPECT_FALSE(p.显示());
    EXPECT_FALSE(p.圈() && p.圈()->activeSelf());
    const float s = p.大小();
    // With the mode at 0 a load must change neither the size nor the cities, although city 1 lies
    // 50 away from the requested circle of size 1.
    p.Load(0, 0, 1);
    p.影响();
    EXPECT_EQ(p.大小(), s);
    EXPECT_FALSE(c(1).S->毒圈);
    EXPECT_FALSE(c(1).S->毒圈警报);
}

TEST_F(PoisonCircle, MapCentreIsTheBoxOfTheActiveCities) {
    布置(0, {{-10, 4}, {30, -6}, {0, 0}});
    // The middle of the extremes, not the average: x runs from -10 to 30 and gives 10, where the
    // mean would be about 6.7. With no active city the result falls back to the origin.
    const Vec3 m = p.地图中心();
    EXPECT_EQ(m.x, 10.f);
    EXPECT_EQ(m.y, -1.f);
    for (城* x : o().listC) x->gameObject().SetActive(false);
    EXPECT_EQ(p.地图中心().x, 0.f);
    EXPECT_EQ(p.地图中心().y, 0.f);
}

TEST_F(PoisonCircle, LoadRestoresTheCircleAtItsOwnBattlesPace) {
    布置(120, {{0, 0}, {60, 80}, {30, 10}});
    p.复原();
    c(2).S->毒圈 = true;  // a load recomputes from the restored circle
    p.初始大小 = 999;     // a later set-up's values
    p.轮数 = 0;
    o().st->回合时长 = 45;
    p.Load(30, 40, 20);
    EXPECT_EQ(p.中心().x, 30.f);
    EXPECT_FLOAT_EQ(p.大小(), 20.f);
    // The starting size is worked out again from the active cities and not taken from the 999 left
    // behind, since only centre and current size are passed in.
    EXPECT_FLOAT_EQ(p.初始大小, 56.f);
    EXPECT_EQ(p.轮数, 2);  // 45 s is past the first quarter (30 s), not the second (60 s)
    EXPECT_FALSE(c(2).S->毒圈);
    EXPECT_TRUE(c(0).S->毒圈);  // 50 away
    EXPECT_TRUE(p.显示());
}

TEST_F(PoisonCircle, ALoadOnAQuarterBoundaryRedrawsOnlyOnceTimePassesIt) {
    布置(120, {{0, 0}, {60, 80}});
    struct Case {
        float t;
        int 轮数;
    } cases[] = {{0, 0}, {30, 1}, {60, 2}};
    for (const auto& k : cases) {
        p.复原();
        o().gaming = true;
        o().st->回合时长 = k.t;
        p.Load(30, 40, 100);
        EXPECT_EQ(p.轮数, k.轮数) << k.t;
        // The draw counter shows that the boundary frame uses no random number; an extra draw
        // would shift every later random result of the loaded battle.
        const uint64_t draws = Random::draws();
        p.每帧(0.f);
        EXPECT_EQ(p.轮数, k.轮数) << k.t;
        EXPECT_EQ(Random::draws(), draws) << k.t;
        o().st->回合时长 = k.t + 0.01f;
        p.每帧(0.f);
        EXPECT_EQ(p.轮数, k.轮数 + 1) << k.t;
    }
}

TEST_F(PoisonCircle, ADamagedSaveCircleFallsBackToTheMap) {
    布置(120, {{0, 0}, {60, 80}});
    p.复原();
    // Comparisons with NaN are false and infinity exceeds any distance, so such values would break
    // the inside test. The circle is fitted anew instead, which gives 56.
    p.Load(NAN, 0, INFINITY);
    EXPECT_FLOAT_EQ(p.大小(), 56.f);
    EXPECT_FALSE(c(0).S->毒圈);
    EXPECT_FALSE(c(1).S->毒圈);
}

TEST_F(PoisonCircle, HidingAndTheDefaultHook) {
    布置(120, {{0, 0}, {60, 80}});
    p.复原();
    ASSERT_NE(p.圈(), nullptr);
    EXPECT_TRUE(p.圈()->activeSelf());
    p.隐藏圈();
    EXPECT_FALSE(p.圈()->activeSelf());
    EXPECT_EQ(Hooks().毒圈, &默认毒圈());
}

TEST(PoisonCircleBattle, AWatchedBattleWithTheCircleEndsWithAWinner) {
    fixture::选项 opt;
    opt.战役模式 = 0;
    opt.seed = 5;
    fixture::试验战场 b(fixture::试验地图(), opt);
    全局& o = b.o();
    o.mode->逃杀模式 = 120;
    o.观察者开局();
    ASSERT_TRUE(默认毒圈().显示());
    const float start = 默认毒圈().大小();
    int winner = -1;
    // At 60 frames a second this allows 24,000 frames, the 400 s checked at the end.
    for (int f = 0; f < 60 * 400 && winner <= 0; ++f) {
        b.帧(1);
        winner = o.判断统一();
    }
    EXPECT_GT(winner, 0);
    EXPECT_LT(默认毒圈().大小(), start);
    EXPECT_LE(o.st->回合时长, 400.f);
}

}  // namespace
}  // namespace fh
