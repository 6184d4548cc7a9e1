/*
 * Plays single sieges and checks what they leave behind in the city, the troop and both factions.
 * A test resets the world where it runs several cases, places a troop directly on its target city,
 * and calls 攻城处理 once without running frames. The outcome turns on h, the attackers' strength
 * divided by that of the defenders with their counted walls: from 1 upwards the city falls.
 * Strength coefficients are normally random, so most tests fix them through effect 89 to get exact
 * losses.
 */
#include <gtest/gtest.h>

#include "game/battle/troop_fixture.h"

namespace fh::test {
namespace {

class SiegeTest : public TroopWorld {
  protected:
    城* C = nullptr;
    兵* T = nullptr;
    城* home = nullptr;

    // A troop of faction 1 at a city of the owner; fixed coefficients when given (effect 89).
    void Setup(int n, float b, int owner, int m, float d, int walls, int 类型 = 0) {
        // A coefficient of 0 means that none is fixed, and the side then fights with its random
        // one.
        if (b > 0) Skill(1, 89, true, {b});
        if (d > 0) Skill(owner, 89, true, {d});
        // The troop's home lies away from the target and belongs to faction 1, so a retreating
        // troop or a beaten leader has a city to go to.
        home = City(0, 1, 10, {-10, 0});
        C = City(1, owner, m, {0, 0});
        C->S->城防 = walls;
        C->S->最大城防 = walls;
        C->S->类型 = 类型;
        G(owner).城数 = 1;
        G(1).城数 = 1;
        T = Troop(1, n, {0, 0}, home, C);
    }
};

TEST_F(SiegeTest, FallAndRepulseWithFixedCoefficients) {
    struct Case {
        int n, m, walls, 类型;
        bool falls;
        int garrison, wallsAfter, 荒废;
        int64_t killA, killD, deadA, deadD;
    };
    // In the first row h = 1000 / (250 + 250) = 2 and the attackers lose 1000 / 2. When the city
    // holds, garrison and counted walls each lose the share h. Desolation in the falling rows is
    // 1.5 times the 250 dead plus 300, and in the others the dead plus 5.
    const Case cases[] = {
        // h = 2: the attackers lose 500, the city keeps 500 and loses all counted walls
        {1000, 250, 250, 0, true, 500, 0, 375 + 300, 250, 500, 500, 250},
        // h = 0.5, m = 3000, a = 2000: the defenders lose 1500 and the walls 1000
        {2500, 3000, 2000, 0, false, 1500, 1000, 1500 + 5, 1500, 2500, 2500, 1500},
        // a pass counts up to twice its garrison as walls, times 1.4: h = 1900 / 3800
        {1900, 1000, 5000, 1, false, 500, 4000, 500 + 5, 500, 1900, 1900, 500},
        // walls above the garrison count only up to it: a = 250 of 900
        {1000, 250, 900, 0, true, 500, 650, 675, 250, 500, 500, 250},
    };
    for (const Case& c : cases) {
        // Clears kills, deaths and relations from the case before, as the expected numbers are
        // totals.
        Reset();
        Setup(c.n, 1, 2, c.m, 1, c.walls, c.类型);
        T->攻城处理(C);
        EXPECT_EQ(C->S->所属, c.falls ? 1 : 2) << c.n << " " << c.m;
        EXPECT_EQ(C->S->兵力, c.garrison) << c.n << " " << c.m;
        EXPECT_EQ(C->S->城防, c.wallsAfter) << c.n << " " << c.m;
        EXPECT_EQ(C->S->荒废, c.荒废) << c.n << " " << c.m;
        EXPECT_FLOAT_EQ(C->S->荒废t, c.falls ? -10.f : -5.f);
        EXPECT_EQ(G(1).kill, c.killA);
        EXPECT_EQ(G(2).kill, c.killD);
        EXPECT_EQ(G(1).dead, c.deadA);
        EXPECT_EQ(G(2).dead, c.deadD);
        // The troop is used up whether it wins or loses: the survivors of a victory become the
        // garrison.
        EXPECT_TRUE(T->S->dying);
        EXPECT_FALSE(InList(O->listB, T));
        if (c.falls) {
            EXPECT_EQ(C->S->新进兵力, c.garrison);
            EXPECT_FLOAT_EQ(C->S->新进t, 0);
        } else {
            EXPECT_EQ(G(2).关系->Get(1), -200);
        }
    }
}

TEST_F(SiegeTest, EmptyCityFallsWithoutABattle) {
    Setup(700, 0, 2, 0, 0, 3000);
    const uint64_t draws = Random::draws();
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 1);
    EXPECT_EQ(C->S->兵力, 700);
    EXPECT_EQ(C->S->新进兵力, 700);
    EXPECT_EQ(C->S->城防, 3000);
    EXPECT_FLOAT_EQ(C->S->荒废t, -10);
    EXPECT_EQ(G(1).kill + G(2).kill + G(1).dead + G(2).dead, 0);
    // An unchanged draw count shows that no coefficient was rolled, although none was fixed for
    // either side.
    EXPECT_EQ(Random::draws(), draws);
    EXPECT_TRUE(T->S->dying);
}

TEST_F(SiegeTest, NeutralCityCountsNoWallsAndItsLeadersFixesAreIgnored) {
    // A defence of 100 would hold the city easily if it were read, so its fall proves that fixes
    // of faction 0 are ignored.
    Skill(0, 89, true, {100});
    Skill(0, 93, true, {0.1f});
    Setup(1000, 1.5f, 0, 1000, 0, 5000);
    T->攻城处理(C);
    // d is the random 0.875 to 1.125, so h lies between 1.33 and 1.71.
    EXPECT_EQ(C->S->所属, 1);
    // The attackers lose 1000 / h, which is 1000 × d / 1.5: 750 men at d = 1.125 and 583 at d =
    // 0.875.
    EXPECT_GE(C->S->兵力, 1000 - 750);
    EXPECT_LE(C->S->兵力, 1000 - 583);
    EXPECT_EQ(C->S->城防, 5000);
}

TEST_F(SiegeTest, DesolationIsCappedAndComputedWithoutOverflow) {
    struct Case {
        int n, m, 人口, 荒废0, 荒废;
    };
    // The dead are multiplied by 20000 and divided by the population + 10000. With 10000 people
    // that is one point per man; with 2147000000 a million dead give only 9. The total stops at
    // 10000.
    const Case cases[] = {
        {2500, 3000, 10000, 9000, 10000},          // 9000 + 1505
        {1000000, 2000000, 10000, 0, 10000},       // 10^6 × 20000 does not fit 32 bits
        {1000000, 2000000, 2147000000, 0, 9 + 5},  // nor does the population + 10000
        {1000, 2000, 10000, 0, 1000 + 5},          // h = 0.5, q = 1000
    };
    for (const Case& c : cases) {
        Reset();
        Setup(c.n, 1, 2, c.m, 1, 0);
        C->S->人口 = c.人口;
        C->S->荒废 = c.荒废0;
        T->攻城处理(C);
        ASSERT_EQ(C->S->所属, 2);
        EXPECT_EQ(C->S->荒废, c.荒废) << c.m << " " << c.人口;
    }
}

TEST_F(SiegeTest, FortificationMultipliesTheDefenceByWholeHundreds) {
    struct Case {
        int 坚城, n;
        bool falls;
    };
    // d = (0.875 to 1.125) × (坚城 / 100 + 1), against 1 × n over 1000 men and no walls.
    const Case cases[] = {{0, 1500, true},    {99, 1500, true},  {100, 1500, false},
                          {199, 1500, false}, {199, 2500, true}, {200, 2500, false}};
    for (const Case& c : cases) {
        Reset();
        Setup(c.n, 1, 2, 1000, 0, 0);
        C->S->坚城 = c.坚城;
        T->攻城处理(C);
        EXPECT_EQ(C->S->所属 == 1, c.falls) << c.坚城 << " " << c.n;
    }
}

TEST_F(SiegeTest, NationalCelebrationStrengthensThePlayersCities) {
    for (int 庆典 : {0, 3}) {
        Reset();
        O->jc->当前庆典 = 庆典;
        Skill(2, 89, true, {1.2f});
        C = City(1, 1, 1000, {0, 0});
        T = Troop(2, 1000, {0, 0}, nullptr, C);
        T->攻城处理(C);
        // 1.2 beats 0.875 to 1.125 but not 1.275 to 1.525.
        EXPECT_EQ(C->S->所属, 庆典 == 3 ? 1 : 2) << 庆典;
    }
}

TEST_F(SiegeTest, WarCelebrationStrengthensThePlayersTroops) {
    Rng peek(7);
    peek.Value();                   // r_D
    const float rA = peek.Value();  // r_A
    // The defence is fixed at the attacker's predicted coefficient plus 0.125, so an equal force
    // loses by a little and wins only with the celebration's bonus. The prediction holds only
    // while the battle's generator starts from the same seed and draws in this order.
    const float d = rA * 0.25f + 0.875f + 0.125f;
    for (int 庆典 : {0, 2}) {
        Reset();
        O->jc->当前庆典 = 庆典;
        Setup(1000, 0, 2, 1000, d, 0);
        T->攻城处理(C);
        EXPECT_EQ(C->S->所属, 庆典 == 2 ? 1 : 2) << 庆典;
    }
}

TEST_F(SiegeTest, EmptyCityRuseSendsAStrongerAttackerHome) {
    Skill(2, 401, true, {2, 1.01f, 30});
    Setup(800, 1, 2, 500, 1, 0);
    T->攻城处理(C);
    EXPECT_FALSE(T->S->dying);
    EXPECT_EQ(T->S->兵力, 800);
    EXPECT_EQ(T->目标, home);
    EXPECT_EQ(T->出发, C);
    EXPECT_EQ(C->S->兵力, 500);
    // The third skill value becomes the rest time, which is what lets the second troop fight.
    EXPECT_EQ(O->st->Skill空城, 30);

    // While it rests, the next siege is fought.
    兵* again = Troop(1, 800, {0, 0}, home, C);
    again->攻城处理(C);
    EXPECT_TRUE(again->S->dying);
    EXPECT_EQ(C->S->所属, 1);
}

TEST_F(SiegeTest, RuseOnlyAgainstAStrongerAttacker) {
    struct Case {
        // The attacker must be strictly stronger: 500 against 500 is fought, 501 is sent home.
        int attackers;
        bool ruse;
    } cases[] = {{400, false}, {500, false}, {501, true}};  // a garrison of 500
    for (const auto& k : cases) {
        Reset();
        Skill(2, 401, true, {2, 1.01f, 30});
        Setup(k.attackers, 1, 2, 500, 1, 0);
        T->攻城处理(C);
        EXPECT_EQ(O->st->Skill空城, k.ruse ? 30 : 0) << k.attackers;
        EXPECT_EQ(T->目标 == home, k.ruse) << k.attackers;
        EXPECT_EQ(T->S->dying, !k.ruse) << k.attackers;
    }
}

TEST_F(SiegeTest, LeaderHealthOfBothSides) {
    // The attacker's leader: 500 + 500 against 1000: h = 1, the city falls and the leader enters it.
    Setup(500, 1, 2, 1000, 1, 0);
    G(1).行在 = T->S->id;
    G(1).王血 = 500;
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 1);
    // At h = 1 the attackers lose all 500 men and all the leader's health, yet the city still
    // changes hands, with an empty garrison.
    EXPECT_EQ(C->S->兵力, 500 - 500);
    EXPECT_EQ(G(1).王血, 0);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, C->S->id);

    // The defender's capital: h = 1000 / (500 + 1000).
    Reset();
    Setup(1000, 1, 2, 500, 1, 0);
    G(2).都城 = C->S->id;
    G(2).王血 = 1000;
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 2);
    // h is 2/3, so the garrison loses 333.3 and the leader 666.7, both cut down to whole numbers.
    EXPECT_EQ(C->S->兵力, 500 - 333);
    EXPECT_EQ(G(2).王血, 1000 - 666);
}

TEST_F(SiegeTest, ALeaderLostInAFailedSiegeMovesToTheNearestCity) {
    Setup(100, 1, 2, 1000, 1, 0);
    G(1).行在 = T->S->id;
    G(1).王血 = 300;
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 2);
    EXPECT_EQ(G(1).王血, 0);
    EXPECT_EQ(G(1).行在, -1);
    // Leader health counts as strength, but 100 + 300 against 1000 still fails, and home is the
    // only city faction 1 has left.
    EXPECT_EQ(G(1).都城, home->S->id);
}

TEST_F(SiegeTest, RecoveryGoesToTheSideThatKeepsTheCity) {
    Setup(2500, 1, 2, 3000, 1, 2000);
    Skill(2, 63, true, {0.5f});
    Skill(2, 64, true, {0.1f});
    T->攻城处理(C);
    // Effect 63 returns half of the side's own 1500 dead and effect 64 a tenth of the 2500 enemy
    // dead. In the second half the attackers get 250 and 50 in the same way.
    EXPECT_EQ(C->S->兵力, 1500 + 750 + 250);

    Reset();
    Setup(1000, 1, 2, 250, 1, 250);
    Skill(1, 63, true, {0.5f});
    Skill(1, 64, true, {0.2f});
    T->攻城处理(C);
    EXPECT_EQ(C->S->兵力, 500 + 50 + 250);
}

TEST_F(SiegeTest, GoldPerLoss) {
    Setup(2500, 1, 2, 3000, 1, 2000);
    Skill(1, 66, true, {1.f});
    Skill(2, 65, true, {2.f});
    T->攻城处理(C);
    // Both amounts rest on the 1500 dead defenders: effect 66 pays the attacker 1 for each enemy
    // killed, effect 65 pays the defender 2 for each man lost.
    EXPECT_EQ(G(1).金, 1500);
    EXPECT_EQ(G(2).金, 3000);
}

TEST_F(SiegeTest, ADyingTroopBesiegesNothing) {
    Setup(5000, 1, 2, 100, 1, 0);
    // 5000 men would take a garrison of 100 easily, so the unchanged city shows that the siege was
    // refused.
    T->兵消灭事件(0.45f);
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 2);
    EXPECT_EQ(C->S->兵力, 100);
    EXPECT_EQ(G(1).kill + G(2).kill, 0);
}

TEST_F(SiegeTest, TrialDoorCaptureFinishesTheSiegeBeforeTheNextStage) {
    O->战役模式 = 3;
    Skill(41, 89, true, {1});
    Skill(2, 89, true, {1});
    C = City(1, 2, 250, {0, 0});
    C->S->doorX = -3;
    C->S->城防 = 250;
    G(2).城数 = 1;
    T = Troop(41, 1000, {0, 0}, nullptr, C);
    G(41).行在 = T->S->id;
    G(41).王血 = 100;
    T->攻城处理(C);
    EXPECT_EQ(C->S->所属, 41);
    // h = (1000 + 100) / (250 + 250): the attackers lose (int)(1000 / 2.2).
    EXPECT_EQ(C->S->兵力, 1000 - 454);
    // The leader loses the same share as the troop: 100 / 2.2 is 45.45, cut down to 45.
    EXPECT_EQ(G(41).王血, 100 - 45);
    EXPECT_EQ(C->S->城防, 0);
    EXPECT_FLOAT_EQ(C->S->荒废t, -10);
    EXPECT_TRUE(T->S->dying);
    EXPECT_EQ(G(41).行在, -1);
    EXPECT_EQ(G(41).都城, C->S->id);
}

}  // namespace
}  // namespace fh::test
