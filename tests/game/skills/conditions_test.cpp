/*
 * Pins down what a skill condition is worth in a battle of known numbers: 0 when it fails, 1 when
 * it holds, or an amount that scales the skill. SetUp gives two factions a city and a troop each,
 * and V chooses by bit mask which of them a condition may see. A long table checks the codes
 * against that state, then smaller tests change a number or two and ask again at the edges. The
 * last tests take whole skills, where the values are multiplied, searched by code and given
 * counter baselines. Changing a number in SetUp moves expected values in several tables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/skills/live_fixture.h"
#include "game/skills/skill_live.h"

namespace fh {
namespace {

using live_test::LiveBattle;

// Bits for V: a set bit passes the fixture's object of that name, a clear bit passes null. They
// combine with |, so B | C2 is the player's troop against the other faction's city.
enum Ctx { C = 1, C2 = 2, B = 4, B2 = 8, BD = 16 };

// A battle in a known state: faction 1 (the player) against faction 2.
struct Conditions : ::testing::Test {
    // Its constructor puts the battle into 全局::O and its destructor clears it again, so a test can
    // work with only one of these at a time.
    LiveBattle w;
    城* c = nullptr;
    城* c2 = nullptr;
    兵* b = nullptr;
    兵* b2 = nullptr;
    // The 4 is what code 8 compares with x1: 4 gives 1, 5 gives 0.
    Building bd{4, 1};

    void SetUp() override {
        c = w.City(1, 3500);
        c2 = w.City(2, 2000);
        b = w.Troop(1, 1, 4500);
        b2 = w.Troop(2, 2, 3000);
        国x& g = w.G(1);
        g.城数 = 5;
        g.kill = 123456;
        g.dead = 20000;
        g.攻破 = 4;
        g.沦陷 = 2;
        g.金 = 40000;
        g.兵力 = 9000;
        g.人口 = 50000;
        g.bl_num = 3;
        g.有效暴击 = 7;
        g.都城 = c->S->id;
        g.行在 = b->S->id;
        // Faction 2 is an ally and an opponent at once. Code 23 with x1 = 7 counts it as an ally,
        // while the lead and strength codes measure the player against it.
        g.同盟 = List<int>::New({2});
        g.p->属性 = Arr<int>::New({10, 20, 30, 40, 50, 60});
        国x& e = w.G(2);
        e.城数 = 2;
        e.兵力 = 100;
        e.都城 = c2->S->id;
        e.行在 = b2->S->id;
        c->S->人口 = 25000;
        c->S->荒废 = 2550;
        c->S->Bds = List<Ref<Building>>::New({New<Building>(5, 1), New<Building>(3, 0), New<Building>(2, 1)});
        b->S->speed = 1.5f;
        b->S->地形状态 = 2;
        b2->S->speed = 0.75f;
        b2->S->地形状态 = 0;
        w.o->st->回合时长 = 37.5f;
        w.o->st->庆典t = 10;
        w.o->jc->当前庆典 = 1;
        w.o->jc->已选奖励 = 4;
        w.o->jc->庆典次数 = 2;
        w.o->jc->技能次数 = 6;
    }

    // Evaluates one condition for faction 所属. A 所属2 of 0 stands for no second faction, so codes
    // that compare two factions, such as 13 and 14, give 0 unless a row names one.
    float V(条件 t, int ctx, int 所属2 = 0, int 兵种 = -1, int 所属 = 1) {
        return 满足(t, 所属, 所属2, ctx & C ? c : nullptr, ctx & C2 ? c2 : nullptr, ctx & B ? b : nullptr,
                    ctx & B2 ? b2 : nullptr, ctx & BD ? &bd : nullptr, 兵种);
    }
};

// One row of the table: the condition's four values, the objects it may see, the second faction
// and the expected result.
struct Case {
    int id;
    bool 正;
    int x1, x2;
    int ctx;
    int 所属2;
    float want;
};

// Amounts are capped by x1 in the normal form and are the distance to x1 in the inverted one. Code
// 1 with 5 cities gives 3 for x1 = 3, and inverted 7 - 5 = 2 for x1 = 7, never below 0. Code 2
// reads 回合时长 / 5 = 7.5 the same way, so x1 = 10 gives 7.5 and inverted 2.5.
TEST_F(Conditions, ValuesByCode) {
    // Inverting is not a plain negation. Where the object a code needs is absent, or x1 is outside
    // its choices, both forms give 0: code 43 inverted with only C2, code 40 with x1 = 4, code 124
    // with x1 = 5. Code 3 includes its edge in both forms, so both give 1 at 5 cities.
    const bool N = true, I = false;  // normal and inverted form
    // Some values of x1 and x2 have a meaning of their own. In codes 11 and 12 an x1 of -1 accepts
    // a 地形状态 other than 0, so it holds for b with 2 and fails for b2 with 0. In code 23 x2 is a
    // baseline to subtract: 123456 kills count as 12 and give 2 after a baseline of 10, while x1 =
    // 6 and 7 ignore it. In code 81 x2 picks the stock and x1 the power, or the root when
    // inverted, so 40000 gives 200.
    const Case cases[] = {
        {0, N, 0, 0, 0, 0, 1},
        {0, I, 0, 0, 0, 0, 1},
        {1, N, 3, 0, 0, 0, 3},
        {1, I, 7, 0, 0, 0, 2},
        {1, I, -2, 0, 0, 0, 0},
        {1, N, -2, 0, 0, 0, -2},
        {2, N, 10, 0, 0, 0, 7.5f},
        {2, I, 10, 0, 0, 0, 2.5f},
        {2, N, 5, 0, 0, 0, 5},
        {3, N, 5, 0, 0, 0, 1},
        {3, I, 5, 0, 0, 0, 1},
        {3, N, 6, 0, 0, 0, 0},
        {3, I, 6, 0, 0, 0, 1},
        {4, N, 7, 0, 0, 0, 1},
        {4, I, 7, 0, 0, 0, 0},
        {5, N, 0, 1, 0, 0, 12},
        {5, I, 10, -5, 0, 0, 20},
        {6, N, 0, 0, 0, 0, 0.2f},
        {7, N, 5, 0, C, 0, 1},
        {7, N, 3, 0, C, 0, 0},
        {7, N, 5, 0, 0, 0, 0},
        {8, N, 4, 0, BD, 0, 1},
        {8, N, 5, 0, BD, 0, 0},
        {8, N, 4, 0, 0, 0, 0},
        {11, N, 2, 0, B, 0, 1},
        {11, N, -1, 0, B, 0, 1},
        {11, N, 3, 0, B, 0, 0},
        {11, N, 2, 0, 0, 0, 0},
        {12, N, -1, 0, B2, 0, 0},
        {12, N, 0, 0, B2, 0, 1},
        {13, N, 99, 0, 0, 2, 3},
        {13, N, 2, 0, 0, 2, 2},
        {13, I, 99, 0, 0, 2, 0},
        {13, N, 99, 0, 0, 0, 0},
        {14, N, 3, 0, 0, 2, 1},
        {14, N, 4, 0, 0, 2, 0},
        {14, I, 1, 0, 0, 2, 0},
        {15, N, 1, 2, B | B2, 0, 1},
        {15, N, 1, 1, B | B2, 0, 0},
        {15, N, 1, 2, B, 0, 0},
        {16, N, -1, 2, B, 0, 1},
        {16, N, 2, 2, B, 0, 0},
        {17, N, 1, 0, B | B2, 0, 1},
        {17, N, 1, 0, B, 0, 0},
        {18, N, 1, 0, B, 0, 1},
        {18, N, 1, 0, 0, 0, 0},
        {19, N, 2, 0, B2, 0, 1},
        {20, N, 2, 0, B, 0, 1},
        {20, N, 2, 0, 0, 0, 0},
        {23, N, 1, 10, 0, 0, 2},
        {23, N, 2, 0, 0, 0, 2},
        {23, N, 3, 1, 0, 0, 3},
        {23, N, 4, 0, 0, 0, 2},
        {23, N, 5, 0, 0, 0, 4},
        {23, N, 5, 9, 0, 0, -5},
        {23, N, 6, 99, 0, 0, 3},
        {23, N, 7, 99, 0, 0, 1},
        {23, N, 8, 2, 0, 0, 5},
        {23, N, 9, 0, 0, 0, 0},
        {24, N, 1, 0, C, 0, 3},
        {24, N, 2, 0, C, 0, 2},
        {24, N, 3, 0, C, 0, 2},
        {24, N, 4, 0, C, 0, 25},
        {24, N, 5, 0, C, 0, 0},
        {24, N, 1, 0, 0, 0, 0},
        {25, N, 1, 3, 0, 0, 4},
        {25, N, 2, 1, 0, 0, 2},
        {25, N, 3, 2, 0, 0, 4},
        {25, N, 4, 0, 0, 0, 0},
        {26, N, 1, 0, 0, 0, 10},
        {26, N, 6, 0, 0, 0, 60},
        {26, N, 0, 0, 0, 0, 0},
        {26, N, 7, 0, 0, 0, 0},
        {27, N, 1, 0, B, 0, 4},
        {27, N, 2, 0, B, 0, 1.5f},
        {27, N, 3, 0, B, 0, 0.5f},
        {27, N, 4, 0, B, 0, 0},
        {27, N, 1, 0, 0, 0, 0},
        {29, N, 1, 0, C2, 0, 2},
        {29, N, 1, 0, C, 0, 0},
        {32, N, 2, 0, C2 | B2, 0, 1},
        {32, N, 2, 0, B2, 0, 1},
        {32, N, 3, 0, C2, 0, 0},
        {32, N, 2, 0, C | B, 0, 0},
        {40, N, 0, 0, 0, 0, 1},
        {40, I, 0, 0, 0, 0, 0},
        {40, N, 1, 0, 0, 0, 1},
        {40, N, 2, 0, 0, 0, 0},
        {40, I, 2, 0, 0, 0, 1},
        {40, I, 1, 0, 0, 0, 0},
        {40, N, 4, 0, 0, 0, 0},
        {40, I, 4, 0, 0, 0, 0},
        {40, I, -1, 0, 0, 0, 0},
        {41, N, 0, 0, B, 0, 1},
        {41, I, 0, 0, B, 0, 0},
        {41, N, 0, 0, 0, 0, 0},
        {42, N, 0, 0, B2, 2, 1},
        {42, N, 0, 0, B2, 0, 0},
        {42, I, 0, 0, B2, 2, 0},
        {43, N, 0, 0, C, 0, 1},
        {43, I, 0, 0, C, 0, 0},
        {43, I, 0, 0, C2, 0, 0},
        {44, N, 0, 0, C2, 2, 1},
        {44, I, 0, 0, C2, 2, 0},
        {44, N, 0, 0, C2, 0, 0},
        {50, N, 0, 0, 0, 0, 1},
        {57, I, 0, 0, 0, 0, 1},
        {62, N, 0, 0, 0, 0, 1},
        {66, N, 0, 0, 0, 0, 0},
        {70, N, 0, 0, B | B2, 0, 1},
        {70, I, 0, 0, B | B2, 0, 0},
        {70, N, 0, 0, C | C2, 0, 1},
        {70, N, 0, 0, B | C2, 0, 1},
        {70, N, 0, 0, B, 0, 0},
        {71, N, 2, 0, B | B2, 0, 1.5f},
        {71, I, 2, 0, B | B2, 0, 2.0f / 3.0f},
        {71, N, 1, 0, B | B2, 0, 2},
        {71, I, 1, 0, B | B2, 0, 0.5f},
        {71, N, 1, 0, B | C2, 0, 0},
        {71, N, 3, 0, B | B2, 0, 0},
        {72, N, 50, 0, 0, 0, 123456.0f / 20000 + 0.5f},
        {72, I, 50, 0, 0, 0, 0.5f - 123456.0f / 20000},
        {81, I, 2, 1, 0, 0, 200},
        {81, N, 1, 2, 0, 0, 9000},
        {81, N, 1, 3, 0, 0, 50000},
        {81, N, 2, 4, 0, 0, 0},
        {99, N, 100, 0, 0, 0, 1},
        {99, N, 0, 0, 0, 0, 0},
        {124, N, 1, 3000, C, 0, 1},
        {124, I, 1, 3000, C, 0, 0},
        {124, N, 2, 25000, C, 0, 0},
        {124, N, 4, 25, C, 0, 1},
        {124, N, 3, 2, C, 0, 0},
        {124, I, 3, 2, C, 0, 1},
        {124, N, 5, 0, C, 0, 0},
        {124, I, 5, 0, C, 0, 0},
        {124, N, 1, 0, 0, 0, 0},
        {9, N, 0, 0, 0, 0, 0},
        {100, N, 0, 0, 0, 0, 0},
        {125, N, 0, 0, 0, 0, 0},
        {-1, N, 0, 0, 0, 0, 0},
    };
    // The trace names the row, since the values alone don't tell which of the many cases failed.
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << k.id << (k.正 ? "" : " inverted") << " x1=" << k.x1
                                          << " x2=" << k.x2 << " ctx=" << k.ctx);
        EXPECT_FLOAT_EQ(V(条件(k.id, k.正, k.x1, k.x2), k.ctx, k.所属2), k.want);
    }
}

// Code 21 reads only the 兵种 argument, which is why no object is passed; -1 stands for none and
// doesn't match.
TEST_F(Conditions, BarracksTypeReadsTheArgument) {
    EXPECT_EQ(V(条件(21, true, 3, 0), 0, 0, 3), 1);
    EXPECT_EQ(V(条件(21, true, 3, 0), 0, 0, -1), 0);
}

// Choices 1 to 3 each stand for one situation and 4 to 6 for two of them: 4 is either siege, 5
// attack or field, 6 defence or field. The situation is told by exactly which objects are present,
// so an extra city or troop gives 0, and the inverted form reads the same as the normal one.
TEST_F(Conditions, SituationTable) {
    // x1 = 1..6 for siege attack, siege defence and field battle.
    const struct {
        int ctx;
        float want[6];
    } rows[] = {
        {B | C2, {1, 0, 0, 1, 1, 0}},     {C | B2, {0, 1, 0, 1, 0, 1}},      {B | B2, {0, 0, 1, 0, 1, 1}},
        {B | C2 | C, {0, 0, 0, 0, 0, 0}}, {B | B2 | C2, {0, 0, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0, 0}},
        // A capital's effect firing in a field battle: its city and both troops, no enemy city.
        {C | B | B2, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows)
        for (int x1 = 1; x1 <= 6; ++x1) {
            SCOPED_TRACE(::testing::Message() << "ctx " << r.ctx << " x1 " << x1);
            EXPECT_EQ(V(条件(22, true, x1, 0), r.ctx), r.want[x1 - 1]);
            EXPECT_EQ(V(条件(22, false, x1, 0), r.ctx), r.want[x1 - 1]);
        }
    EXPECT_EQ(V(条件(22, true, 7, 0), B | C2), 0);
    EXPECT_EQ(V(条件(22, true, 0, 0), B | C2), 0);
}

// An x1 of 99 lifts the cap out of the way, so the result is the bare city count and shows whose
// it is: 5 for faction 1, then 2 once the player is faction 2.
TEST_F(Conditions, FactionZeroIsThePlayer) {
    EXPECT_EQ(V(条件(1, true, 99, 0), 0, 0, -1, 0), 5);
    w.o->player = 2;
    EXPECT_EQ(V(条件(1, true, 99, 0), 0, 0, -1, 0), 2);
    // The counters need a faction id of at least 1.
    EXPECT_EQ(V(条件(23, true, 3, 0), 0, 0, -1, 0), 0);
}

// Code 0 looks at no faction and so still gives 1 for the unknown id 9.
TEST_F(Conditions, UnknownFactionGivesZero) {
    EXPECT_EQ(V(条件(1, true, 3, 0), 0, 0, -1, 9), 0);
    EXPECT_EQ(V(条件(13, true, 3, 0), 0, 9), 0);
    EXPECT_EQ(V(条件(0, true, 0, 0), 0, 0, -1, 9), 1);
}

TEST_F(Conditions, ThresholdsAtTheirEdges) {
    // 35 / 5 is exactly 7, and code 4 includes the edge in both forms.
    w.o->st->回合时长 = 35;
    EXPECT_EQ(V(条件(4, true, 7, 0), 0), 1);
    EXPECT_EQ(V(条件(4, false, 7, 0), 0), 1);
    // Strength is compared strictly, unlike the thresholds above: equal troops satisfy neither
    // form.
    b2->S->兵力 = b->S->兵力;
    EXPECT_EQ(V(条件(70, true, 0, 0), B | B2), 0);
    EXPECT_EQ(V(条件(70, false, 0, 0), B | B2), 0);
    // Code 6 is one divided by the city count, 0.2 for 5 cities. Without cities it gives 1 and
    // code 5 gives 0, so neither divides by zero.
    w.G(1).城数 = 0;
    EXPECT_EQ(V(条件(6, true, 0, 0), 0), 1);
    EXPECT_EQ(V(条件(5, true, 0, 0), 0), 0);
}

// The normal form measures the player's lead and the inverted one the other faction's, here 5 - 2
// = 3. The side that is behind reads 0 and not a negative number, which would turn a skill's
// product around.
TEST_F(Conditions, CityLeadBothWays) {
    w.G(1).城数 = 2;
    w.G(2).城数 = 5;
    EXPECT_EQ(V(条件(13, false, 99, 0), 0, 2), 3);
    EXPECT_EQ(V(条件(13, true, 99, 0), 0, 2), 0);
    EXPECT_EQ(V(条件(14, false, 3, 0), 0, 2), 1);
    w.G(2).城数 = 2;
    EXPECT_EQ(V(条件(13, true, 99, 0), 0, 2), 0);
    EXPECT_EQ(V(条件(13, false, 99, 0), 0, 2), 0);
}

TEST_F(Conditions, ClosenessOfCityCounts) {
    const struct {
        int n, other, x1, x2;
        float want;
    } cases[] = {
        {10, 12, 1, 2, 1}, {4, 12, 1, 2, 0}, {5, 5, 0, 0, 1},
        {3, 7, 0, 0, 1},   {3, 7, 0, 1, 0},  {8, 9, 1, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.n << " vs " << k.other << " x1 " << k.x1 << " x2 " << k.x2);
        w.G(1).城数 = k.n;
        w.G(2).城数 = k.other;
        EXPECT_EQ(V(条件(110, true, k.x1, k.x2), 0, 2), k.want);
        // The same numbers without a second faction: there is nothing to be close to, so the
        // result is 0 even where the row expects 1.
        EXPECT_EQ(V(条件(110, true, k.x1, k.x2), 0, 0), 0);
    }
}

TEST_F(Conditions, AlliesWithoutSoldiersDoNotCount) {
    // With the 100 soldiers from SetUp the same condition reads 1.
    w.G(2).兵力 = 0;
    EXPECT_EQ(V(条件(23, true, 7, 0), 0), 0);
}

TEST_F(Conditions, DegenerateDivisorsAndPowersAreFinite) {
    // With no dead the ratio of kills to dead counts as 0 and only x1 / 100 = 0.5 is left, in both
    // forms.
    w.G(1).dead = 0;
    EXPECT_FLOAT_EQ(V(条件(72, true, 50, 0), 0), 0.5f);
    EXPECT_FLOAT_EQ(V(条件(72, false, 50, 0), 0), 0.5f);
    b2->S->兵力 = 0;
    b2->S->speed = 0;
    EXPECT_EQ(V(条件(71, true, 2, 0), B | B2), 0);
    EXPECT_EQ(V(条件(71, true, 1, 0), B | B2), 0);
    // Inverted, the zero speed is the dividend, 0 / 1.5, so this 0 is an ordinary quotient and not
    // the guard against a zero divisor.
    EXPECT_FLOAT_EQ(V(条件(71, false, 1, 0), B | B2), 0);
    EXPECT_EQ(V(条件(81, false, 0, 1), 0), 0);
    EXPECT_EQ(V(条件(81, true, 12, 1), 0), 0);  // 40000^12 overflows a float
    w.G(1).金 = -100;
    EXPECT_EQ(V(条件(81, false, 2, 1), 0), 0);  // no square root of a debt
    // The power 0 is 1 for a negative stock too, so a debt gives 0 only where a root is asked for.
    EXPECT_EQ(V(条件(81, true, 0, 1), 0), 1);
}

// The result may not be remembered between calls: 400 evaluations take 400 draws. A 50 percent
// chance gives about 200 hits with a spread of 10, so the bounds lie five spreads away, and the
// seed set by LiveBattle makes the run repeatable.
TEST_F(Conditions, ChanceRollsEveryTime) {
    auto j = LiveBattle::Skill(1, true, {0.1f}, {条件(99, true, 50, 0)});
    int on = 0;
    const uint64_t before = Random::draws();
    for (int i = 0; i < 400; ++i) on += 满足(*j, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1) > 0;
    EXPECT_EQ(Random::draws() - before, 400u);
    EXPECT_GT(on, 150);
    EXPECT_LT(on, 250);
}

// The factors are 3 (5 cities capped at 3), 7.5 and 1. A skill without conditions gives the empty
// product 1, so it works at full strength.
TEST_F(Conditions, SkillMultiplierIsTheProduct) {
    auto j =
        LiveBattle::Skill(1, true, {0.1f}, {条件(1, true, 3, 0), 条件(2, true, 10, 0), 条件(57, true, 0, 0)});
    EXPECT_FLOAT_EQ(满足(*j, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1), 3 * 7.5f);
    auto none = LiveBattle::Skill(1, true, {0.1f});
    EXPECT_EQ(满足(*none, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1), 1);
    // A missing list counts as an empty one, and the call also puts an empty list into the skill.
    // Evaluating a skill can therefore change it.
    none->条件s = nullptr;
    EXPECT_EQ(满足(*none, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1), 1);
    ASSERT_TRUE(none->条件s);
    EXPECT_TRUE(none->条件s->empty());
}

// The first condition already makes the product 0, yet both chances behind it are drawn. Stopping
// early would shift every later draw from the same seed.
TEST_F(Conditions, ZeroDoesNotStopTheRolls) {
    auto j = LiveBattle::Skill(1, true, {0.1f},
                               {条件(66, true, 0, 0), 条件(99, true, 50, 0), 条件(99, true, 50, 0)});
    const uint64_t before = Random::draws();
    EXPECT_EQ(满足(*j, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1), 0);
    EXPECT_EQ(Random::draws() - before, 2u);
}

// Asks whether a code is present, not whether its condition holds. The faction form searches the
// leader's skills; it skips null entries and answers false for a null list.
TEST_F(Conditions, CarriesCode) {
    auto j = LiveBattle::Skill(1, true, {0.1f}, {条件(3, true, 3, 0), 条件(57, true, 0, 0)});
    EXPECT_TRUE(检测条件(*j, 57));
    EXPECT_FALSE(检测条件(*j, 56));
    EXPECT_FALSE(检测条件(w.G(1), 57));
    w.G(1).p->lj->push_back(nullptr);
    w.G(1).p->lj->push_back(j);
    EXPECT_TRUE(检测条件(w.G(1), 57));
    w.G(2).p->lj = nullptr;
    EXPECT_FALSE(检测条件(w.G(2), 57));
}

// 设置计数基线 writes the present count into x2, so that the condition counts from now on. Kills give
// 123456 / 10000 = 12. Code 23 with x1 = 7 is no running count and has its x2 of 3 reset to 0, and
// code 1, which is no counter, keeps its 8.
TEST_F(Conditions, CounterBaselines) {
    auto j = LiveBattle::Skill(1, true, {0.1f},
                               {条件(23, true, 1, 0), 条件(23, true, 5, 0), 条件(23, true, 7, 3),
                                条件(25, true, 3, 0), 条件(25, true, 1, 0), 条件(1, true, 3, 8)});
    设置计数基线(*j, 1);
    const int want[] = {12, 4, 0, 6, 4, 8};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ((*j->条件s)[i]->x2, want[i]) << i;
    // Right after taking it, a counter condition with a baseline reads 0.
    EXPECT_EQ(V(*(*j->条件s)[0], 0), 0);
    EXPECT_EQ(V(*(*j->条件s)[3], 0), 0);
    // 153456 kills count as 15, and 15 - 12 leaves 3.
    w.G(1).kill += 30000;
    EXPECT_EQ(V(*(*j->条件s)[0], 0), 3);
}

}  // namespace
}  // namespace fh
