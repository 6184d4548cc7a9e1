// Hostile values a damaged save or map can hold, each at the extreme of its range at the rule that
// reads it: the rule holds the value at the end of the range instead of overflowing. The sanitizer build
// runs these too and fails on any overflow left.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/battle/city_ai.h"
#include "game/battle/faction.h"
#include "game/battle/troop_fixture.h"
#include "records/map_record.h"

namespace fh::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

using ExtremesTest = TroopWorld;

// Each row puts one counter at an end of its range and then pushes it further. The second row
// starts at 5 and adds the whole range, so the overflow comes from the amount and not from the old
// value.
TEST_F(ExtremesTest, FactionCountersStayAtTheEndsOfTheirRange) {
    struct Case {
        const char* name;
        std::function<void(国x&)> act;
        std::function<void(const 国x&)> check;
    };
    const std::vector<Case> cases{
        {"kills at the top",
         [](国x& g) {
             g.kill = kMax64;
             g.AddKill(1000, 2);
         },
         [](const 国x& g) { EXPECT_EQ(g.kill, kMax64); }},
        {"a kill of the whole range",
         [](国x& g) {
             g.kill = 5;
             g.AddKill(kMax64, 2);
         },
         [](const 国x& g) { EXPECT_EQ(g.kill, kMax64); }},
        {"deaths at the top",
         [](国x& g) {
             g.dead = kMax64;
             g.AddDead(kMax64);
         },
         [](const 国x& g) { EXPECT_EQ(g.dead, kMax64); }},
        {"negative kills at the bottom",
         [](国x& g) {
             g.kill = kMin64;
             g.AddKill(-1, 2);
         },
         [](const 国x& g) { EXPECT_EQ(g.kill, kMin64); }},
        {"gold at the top",
         [](国x& g) {
             g.金 = kMax64;
             全局::O->金change(1, g.id, false);
         },
         [](const 国x& g) { EXPECT_EQ(g.金, kMax64); }},
        {"gold at the bottom",
         [](国x& g) {
             g.金 = kMin64;
             全局::O->金change(kMin64, g.id, false);
         },
         [](const 国x& g) { EXPECT_EQ(g.金, kMin64); }},
        {"attributes 2 and 3 at the top",
         [](国x& g) { *g.p->属性 = {0, 0, kMax, kMax, 0, 0}; },
         [](const 国x& g) { EXPECT_FLOAT_EQ(g.属性x(2, false), 2.f * static_cast<float>(kMax)); }},
        {"attributes 2 and 3 at the bottom",
         [](国x& g) { *g.p->属性 = {0, 0, kMin, -kMax, 0, 0}; },
         [](const 国x& g) { EXPECT_FLOAT_EQ(g.属性x(2, false), 2.f * static_cast<float>(kMin)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        国x& g = G(2);
        // A new leader with six zero attributes per row, because the attribute rows write through
        // g.p->属性 and need the list to exist.
        g.p = New<Person>();
        g.p->属性 = Arr<int>::Zeros(6);
        k.act(g);
        k.check(g);
    }
}

// The kill count has 64 bits and the progress only 32. Starting one below the top, a kill of
// kMax64 must end exactly at kMax and not wrap when it is narrowed.
TEST_F(ExtremesTest, TrialProgressFromAHugeKillStaysAtTheTop) {
    O->战役模式 = 3;
    O->jc->胜利进度b = kMax - 1;
    G(1).AddKill(kMax64, 2);
    EXPECT_EQ(O->jc->胜利进度b, kMax);
}

TEST_F(ExtremesTest, CaptureAndEliminationCountsStayAtTheTop) {
    城* c = City(0, 2, 100, {0, 0});
    City(1, 2, 100, {5, 0});  // faction 2 keeps a city
    G(2).城数 = 2;
    G(1).攻破 = kMax;
    G(2).沦陷 = kMax;
    c->变更所属(1);
    // Shows that the capture took place, so the counters below stayed put because they were held
    // and not because nothing happened.
    EXPECT_EQ(c->S->所属, 1);
    EXPECT_EQ(G(1).攻破, kMax);
    EXPECT_EQ(G(2).沦陷, kMax);

    // Faction 3 has no city and no troop left; its killer has eliminated the whole range already.
    G(3).城数 = 0;
    G(3).凶手id = 1;
    G(1).灭国 = kMax;
    // The true result confirms that the elimination was carried out, which would otherwise add one
    // to its killer's count.
    EXPECT_TRUE(O->灭国检测(3));
    EXPECT_EQ(G(1).灭国, kMax);
}

// 125 is two years of 60 plus one month of 5. The year becomes 2147483647 + 2, which no longer
// fits in an int, and one month past the first reads as the second.
TEST_F(ExtremesTest, TheYearOfAMapStartingAtTheTopIsStillWritten) {
    O->当前战役 = New<战役>();
    O->当前战役->起始时间 = kMax;
    O->st->回合时长 = 125;
    EXPECT_EQ(O->Get时间(), "2147483649年2月");
}

// Every comparison with a not-a-number value is false, so a plain countdown check might never end
// for it. The lowest count has no expected value here; that row only has to run through both calls
// without overflowing.
TEST_F(ExtremesTest, NewcomerCountsAndTimersOutOfRangeDoNotStopACity) {
    struct Case {
        const char* name;
        int 新进兵力;
        float 新进t;
    };
    const Case cases[] = {
        {"lowest newcomer count", kMin, 0},
        {"timer not a number", 500, std::nanf("")},
        {"timer at minus infinity", 500, -std::numeric_limits<float>::infinity()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        O->st->回合时长 = 100;
        城* c = City(0, 2, 5000, {0, 0});
        City(1, 3, 10, {3, 0});
        c->S->实际max = 1000;
        c->S->新进兵力 = k.新进兵力;
        c->S->新进t = k.新进t;
        c->S->出兵冷却ai = 20;
        // The computer's decision and the city update are both run, since each may read the
        // newcomer fields. The checks follow after both.
        城ai::决策(*c, 1.f / 60);
        c->Update(1.f / 60);
        if (k.新进兵力 > 0) {
            // The newcomers count as settled at once instead of never.
            EXPECT_EQ(c->S->新进兵力, 0);
            EXPECT_EQ(c->S->新进t, 0.f);
        }
    }
}

// Strength and leader health enter the siege together, so each is tried at the bottom alone and
// then both at once.
TEST_F(ExtremesTest, ASiegeWithTheLowestStrengthsAndLeaderHealth) {
    struct Case {
        const char* name;
        int troop, garrison, health;
    };
    const Case cases[] = {
        {"troop at the bottom", kMin, 1000, 100},
        {"capital health at the bottom", 1000, 900, kMin},
        {"both", kMin, 1000, kMin},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // Encounters are recorded in 迎敌 only while troop types are allowed, and the last check
        // reads that list.
        O->mode->禁止兵种 = false;
        城* home = City(0, 1, 10, {-10, 0});
        城* c = City(1, 2, k.garrison, {0, 0});
        G(1).城数 = G(2).城数 = 1;
        G(2).都城 = 1;
        G(2).王血 = k.health;
        G(2).迎敌 = List<int>::New({kMax, kMax, kMax, kMax, kMax, kMax});
        兵* t = Troop(1, k.troop, {0, 0}, home, c);
        // This places the attacker's leader with the troop, so that its health takes part as well
        // as that of the leader in the defended capital.
        G(1).行在 = t->S->id;
        G(1).王血 = k.health;
        t->攻城处理(c);
        EXPECT_TRUE(t->S->dying);
        // A positive troop cannot push the full counter past kMax. A troop of kMin men is added as
        // it is: kMax + kMin = -1, which fits.
        EXPECT_EQ((*G(2).迎敌)[0], k.troop > 0 ? kMax : kMax + int64_t{k.troop});
    }
}

// The first troop takes the last id, kMax. The second cannot go higher and gets the same number,
// so ids are no longer unique once the top is reached.
TEST_F(ExtremesTest, TroopIdsStopAtTheTopOfTheRange) {
    O->jc->maxId = kMax - 1;
    兵* a = Troop(1, 100, {0, 0}, nullptr, nullptr);
    兵* b = Troop(1, 100, {1, 0}, nullptr, nullptr);
    EXPECT_EQ(a->S->id, kMax);
    EXPECT_EQ(b->S->id, kMax);
    EXPECT_EQ(O->jc->maxId, kMax);
}

}  // namespace
}  // namespace fh::test
