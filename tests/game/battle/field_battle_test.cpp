/*
 * Fights two troops in the open and checks who survives, with how many men, and what the battle
 * changes in both factions. Most tests give each leader a fixed coefficient, which removes chance,
 * and then call 野战处理. The ratio f of the two powers decides: above 1 the first troop wins and
 * loses its men divided by f, below 1 the second wins and loses its men times f. Later tests call
 * the coefficient and skill bonus functions directly, with small lambdas in place of a side's
 * skills. Tables that fight several battles reset the world before each row.
 */
#include <gtest/gtest.h>

#include "game/battle/troop_detail.h"
#include "game/battle/troop_fixture.h"

namespace fh::test {
namespace {

class FieldBattleTest : public TroopWorld {
  protected:
    兵* A = nullptr;
    兵* B = nullptr;
    // Two troops with fixed coefficients a and c (effect 89 of each leader).
    void Pair(int nA, float a, int nB, float c) {
        Skill(1, 89, true, {a});
        Skill(2, 89, true, {c});
        A = Troop(1, nA, {0, 0}, nullptr, nullptr);
        B = Troop(2, nB, {1, 0}, nullptr, nullptr);
    }
};

// With 1000 men at 3.2 against 800 at 1, f is 4 and the winner loses 1000 / 4 = 250. With 3
// against 4 the second side loses 0.75 × 4 = 3 and keeps one. One side's kills are the other
// side's dead, also for the winner's losses.
TEST_F(FieldBattleTest, OutcomesOfFixedCoefficients) {
    struct Case {
        int nA;
        float a;
        int nB;
        float c;
        int leftA, leftB;  // 0: dead
    };
    const Case cases[] = {
        {1000, 1, 1000, 1, 0, 0},      // f = 1: both die
        {1000, 3.2f, 800, 1, 750, 0},  // f = 4
        {200, 1, 400, 1, 0, 200},      // f = 0.5: B loses ⌈0.5 × 400⌉
        {1, 1.5f, 1, 1, 0, 0},         // the winner's loss is rounded up to a whole man
        {1000, 1, 400, 0.5f, 800, 0},  // f = 5
        {3, 1, 4, 1, 0, 1},            // f = 0.75: B keeps one man
    };
    for (const Case& c : cases) {
        Reset();
        Pair(c.nA, c.a, c.nB, c.c);
        A->野战处理(B);
        EXPECT_EQ(A->S->兵力, c.leftA) << c.nA << " " << c.a;
        EXPECT_EQ(B->S->兵力, c.leftB) << c.nA << " " << c.a;
        EXPECT_EQ(A->S->dying, c.leftA == 0);
        EXPECT_EQ(B->S->dying, c.leftB == 0);
        EXPECT_EQ(G(1).kill, c.nB - c.leftB);
        EXPECT_EQ(G(2).kill, c.nA - c.leftA);
        EXPECT_EQ(G(1).dead, c.nA - c.leftA);
        EXPECT_EQ(G(2).dead, c.nB - c.leftB);
    }
}

TEST_F(FieldBattleTest, AnExactTieKillsBothAndFiresNoTrigger) {
    // Each leader earns 1000 gold when its side wins (trigger 57); a tie pays nobody.
    struct Case {
        int nA, nB;
        int64_t goldA, goldB;
    } cases[] = {{1000, 1000, 0, 0}, {2000, 1000, 1000, 0}, {1000, 2000, 0, 1000}};
    for (const auto& k : cases) {
        Reset();
        Pair(k.nA, 1, k.nB, 1);
        // Added anew for each row, since Reset gives every row a new world. Both leaders get the
        // same reward, so the gold shows which side was treated as the winner.
        for (int side : {1, 2})
            G(side).p->lj->push_back(New<技能>(100, 0.f, New<效果>(102, false, std::vector<float>{1000, 1}),
                                               New<条件>(57, true, 0, 0)));
        A->野战处理(B);
        EXPECT_EQ(A->S->dying, k.nA <= k.nB) << k.nA << ":" << k.nB;
        EXPECT_EQ(B->S->dying, k.nB <= k.nA) << k.nA << ":" << k.nB;
        EXPECT_EQ(G(1).金, k.goldA) << k.nA << ":" << k.nB;
        EXPECT_EQ(G(2).金, k.goldB) << k.nA << ":" << k.nB;
    }
}

// A negative coefficient would make the enemy's loss negative and so add men to it. The lower
// limit of 0.01 keeps a small real loss of 10 men.
TEST_F(FieldBattleTest, NegativeCoefficientNeverGivesMenBack) {
    Pair(1000, -2, 500, 1);
    A->野战处理(B);
    // a is held at 0.01: f = 10 / 500 and B loses ⌈0.02 × 500⌉ = 10.
    EXPECT_TRUE(A->S->dying);
    EXPECT_EQ(B->S->兵力, 490);
    EXPECT_EQ(G(2).dead, 10);
    EXPECT_EQ(G(1).kill, 10);
}

TEST_F(FieldBattleTest, BothCoefficientsNegativeStillDecide) {
    Pair(1000, -1, 400, -3);
    A->野战处理(B);
    // Both at 0.01: f = 2.5.
    EXPECT_EQ(A->S->兵力, 600);
    EXPECT_TRUE(B->S->dying);
}

TEST_F(FieldBattleTest, ADyingTroopDoesNotFight) {
    Pair(1000, 4, 1000, 1);
    // Marks B as dying while it still has its men. The fight is then tried from both sides,
    // because either troop may be the one that starts it.
    B->兵消灭事件(0.45f);
    A->野战处理(B);
    B->野战处理(A);
    EXPECT_EQ(A->S->兵力, 1000);
    EXPECT_EQ(G(1).kill + G(2).kill, 0);
}

TEST_F(FieldBattleTest, RecoveryAndEnlistingOfTheWinner) {
    Pair(1000, 3.2f, 800, 1);
    // Effect 63 returns part of the winner's own loss, 0.5 × 250 = 125, and effect 64 enlists part
    // of the enemy's dead, 0.1 × 800 = 80.
    Skill(1, 63, true, {0.5f});
    Skill(1, 64, true, {0.1f});
    A->野战处理(B);
    // 750 + (int)(0.5 × 250 + 0.1 × 800)
    EXPECT_EQ(A->S->兵力, 750 + 205);
}

TEST_F(FieldBattleTest, NoRecoveryForAWinnerThatDied) {
    Pair(1, 1.5f, 1, 1);
    // Five times the one man lost would bring the troop back to 5, so the recovery has to be
    // skipped once the winner's loss has killed it.
    Skill(1, 63, true, {5.f});
    A->野战处理(B);
    EXPECT_TRUE(A->S->dying);
    EXPECT_EQ(A->S->兵力, 0);
}

TEST_F(FieldBattleTest, GoldPerEnemyKilledAndOwnLoss) {
    Pair(1000, 3.2f, 800, 1);
    Skill(1, 66, true, {2.f});
    Skill(2, 65, true, {0.5f});
    A->野战处理(B);
    EXPECT_EQ(G(1).金, 2 * 800);
    EXPECT_EQ(G(2).金, 400);
}

TEST_F(FieldBattleTest, LeaderHealthAddsToPowerAndIsSpent) {
    Pair(1000, 1, 1000, 1);
    // The leader's health counts only for the troop it travels with, which is named by the troop's
    // id. Here 1000 men and 1000 health make a power of 2000.
    G(1).行在 = A->S->id;
    G(1).王血 = 1000;
    G(1).王血max = 1000;
    A->野战处理(B);
    // f = 2000 / 1000: A loses 500 and the leader half its health.
    EXPECT_EQ(A->S->兵力, 500);
    EXPECT_EQ(G(1).王血, 500);
    EXPECT_TRUE(B->S->dying);
}

// Even with the leader's 500 the power is 1500 against 3000, so the side loses. The leader's
// health drops to 0, it leaves the troop, and the capital is city 0, the one city its faction has.
TEST_F(FieldBattleTest, ALosingLeaderIsStruckDown) {
    Pair(1000, 1, 1000, 3);
    City(0, 1, 10, {5, 0});
    G(1).行在 = A->S->id;
    G(1).王血 = 500;
    A->野战处理(B);
    EXPECT_TRUE(A->S->dying);
    EXPECT_EQ(G(1).王血, 0);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, 0);
}

// Without effect 402 the power would be 5000 against 300 and A would win easily. Faction 2 has one
// city fewer, which meets the gap of 1 in the first value, so A is destroyed and B loses nobody.
// The third value becomes the running cooldown.
TEST_F(FieldBattleTest, StratagemOfTheSmallerFaction) {
    Pair(1000, 5, 300, 1);
    Skill(2, 402, true, {1, 1.01f, 30});
    G(1).城数 = 3;
    G(2).城数 = 2;
    A->野战处理(B);
    EXPECT_TRUE(A->S->dying);
    EXPECT_EQ(B->S->兵力, 300);
    EXPECT_EQ(G(2).kill, 1000);
    EXPECT_EQ(O->st->Skill秒杀, 30);
}

TEST_F(FieldBattleTest, StratagemRestsWhileItsCooldownRuns) {
    Pair(1000, 5, 300, 1);
    Skill(2, 402, true, {1, 1.01f, 30});
    G(1).城数 = 3;
    G(2).城数 = 2;
    // Any time left blocks the stratagem, so the battle goes by power: f = 5000 / 250 = 20, and
    // the winner loses 1000 / 20 = 50.
    O->st->Skill秒杀 = 1;
    B->S->兵力 = 250;
    A->野战处理(B);
    EXPECT_TRUE(B->S->dying);
    EXPECT_EQ(A->S->兵力, 1000 - 50);
}

TEST_F(FieldBattleTest, StratagemNeedsTheCityGap) {
    Pair(1000, 5, 300, 1);
    // The gap asked for is 2 and the real one is 1. A stratagem that does not happen must not
    // start its cooldown either.
    Skill(2, 402, true, {2, 1.01f, 30});
    G(1).城数 = 3;
    G(2).城数 = 2;
    A->野战处理(B);
    EXPECT_TRUE(B->S->dying);
    EXPECT_EQ(O->st->Skill秒杀, 0);
}

// Type factors still apply on top of a fixed coefficient. Losses round up: at f = 2.4 a troop of
// 2000 loses 833.3, counted as 834, and keeps 1166; at f = 2.2 it loses 910 and keeps 1090.
TEST_F(FieldBattleTest, TroopTypesFieldFactorCountersAndAdvantage) {
    struct Case {
        float 野战A;
        float 克制x;  // A's counter against B's tag "骑"
        float 优势, 优势max;
        int nA, nB;
        int leftA;
    };
    const Case cases[] = {
        {2, 1, 0, 0, 1000, 1000, 500},         // f = 2
        {1, 1.5f, 0, 0, 1000, 1000, 333},      // ⌈666.7⌉ lost
        {1, 1, 0.5f, 0.2f, 2000, 1000, 1166},  // advantage 0.5 held at 0.2: f = 2.4
        {1, 1, 0.1f, 5, 2000, 1000, 1090},     // advantage 0.1: f = 2.2
    };
    for (const Case& c : cases) {
        Reset();
        O->mode->禁止兵种 = false;
        O->listBZ[1] = 兵种(1, "甲", 1, c.野战A, 1);
        O->listBZ[1].优势 = c.优势;
        O->listBZ[1].优势max = c.优势max;
        O->listBZ[1].克制关系 = {克制("骑", c.克制x)};
        O->listBZ[2] = 兵种(2, "乙", 1, 1, 1, {"骑"});
        Skill(1, 89, true, {1});
        Skill(2, 89, true, {1});
        兵* a = Troop(1, c.nA, {0, 0}, nullptr, nullptr, 1);
        兵* b = Troop(2, c.nB, {1, 0}, nullptr, nullptr, 2);
        a->野战处理(b);
        EXPECT_EQ(a->S->兵力, c.leftA) << c.野战A << " " << c.克制x << " " << c.优势;
        EXPECT_TRUE(b->S->dying);
        // Encounters are filed under the enemy's troop type with its strength before the battle,
        // not with the men it lost.
        EXPECT_EQ((*G(1).迎敌)[2], c.nB);
        EXPECT_EQ((*G(2).迎敌)[1], c.nA);
    }
}

// Were the field factor of 3 applied, f would be 6 and the loss 167. With troop types off f is 2,
// the loss is 500, and no encounter is recorded.
TEST_F(FieldBattleTest, TroopTypesOffLeaveNoTrace) {
    O->listBZ[1] = 兵种(1, "甲", 1, 3, 1);
    Pair(1000, 1, 500, 1);
    A->S->兵种 = 1;
    A->野战处理(B);
    EXPECT_EQ(A->S->兵力, 500);
    for (int e : *G(1).迎敌) EXPECT_EQ(e, 0);
}

// A chance of 1.3 makes the critical hit certain. Effect 85 turns the 0.3 above 1 into extra
// damage at half its size, 0.15, which is added to the usual multiplier of 1.5. The base
// coefficient without bonuses is 0.875.
TEST_F(FieldBattleTest, CriticalHitWithExcessChance) {
    Skill(1, 85, true, {0.5f});
    troop_detail::一方 X{1, true, [](int code) { return code == 61 ? 1.3f : 0.f; }};
    troop_detail::一方 Y{2, true, [](int) { return 0.f; }};
    const troop_detail::系数 k = troop_detail::战斗系数(X, Y, 0, 54, 0);
    EXPECT_TRUE(k.暴击);
    EXPECT_NEAR(k.v, 0.875f * (1.5f + 0.15f), 1e-5f);
}

TEST_F(FieldBattleTest, CriticalMultiplierOfBothSides) {
    // Nothing here answers code 61; the certain critical hit comes from the enemy's value of 2 for
    // code 87. The enemy's code 88 then halves the damage.
    troop_detail::一方 X{1, true, [](int code) { return code == 62 ? 0.5f : code == 54 ? 0.125f : 0.f; }};
    troop_detail::一方 Y{2, true, [](int code) { return code == 87 ? 2.f : code == 88 ? -0.5f : 0.f; }};
    const troop_detail::系数 k = troop_detail::战斗系数(X, Y, 1, 54, 0.25f);
    EXPECT_TRUE(k.暴击);
    // (1 × 0.25 + 0.875 + 0.125 + 0.25) × (0.5 + 1.5) × (−0.5 + 1)
    EXPECT_NEAR(k.v, 1.5f, 1e-5f);
}

// Effect 89 sets 5, but effect 93 on the enemy's side holds it at 2. The unchanged draw count
// matters because one extra draw would shift every later random result.
TEST_F(FieldBattleTest, FixedCoefficientSkipsTheRollButNotTheCap) {
    Skill(1, 89, true, {5});
    Skill(2, 93, true, {2});
    troop_detail::一方 X{1, true, [](int code) { return code == 61 ? 5.f : 0.f; }};
    troop_detail::一方 Y{2, true, [](int) { return 0.f; }};
    const uint64_t draws = Random::draws();
    const troop_detail::系数 k = troop_detail::战斗系数(X, Y, 0.5f, 54, 0);
    EXPECT_FALSE(k.暴击);
    EXPECT_FLOAT_EQ(k.v, 2);
    EXPECT_EQ(Random::draws(), draws);  // no critical roll
}

// Here the fix comes from the opponent's leader. Two values make a range to draw from, so several
// draws are checked against its ends.
TEST_F(FieldBattleTest, EnemysFixOfOurCoefficientAndARange) {
    Skill(2, 90, true, {0.25f, 0.75f});
    troop_detail::一方 X{1, true, [](int) { return 0.f; }};
    troop_detail::一方 Y{2, true, [](int) { return 0.f; }};
    for (int i = 0; i < 20; ++i) {
        const troop_detail::系数 k = troop_detail::战斗系数(X, Y, 1, 54, 0);
        EXPECT_GE(k.v, 0.25f);
        EXPECT_LE(k.v, 0.75f);
    }
}

// Bonuses of the same code add up, 0.3 + 0.2, and the sum cannot fall below -1. A command value of
// 20 adds 0.2, one hundredth per point. A faction that does not exist gives 0 and is not an error.
TEST_F(FieldBattleTest, SkillPowerIsTheBuffedNetBonus) {
    Skill(1, 54, true, {0.3f});
    Skill(1, 54, true, {0.2f});
    Skill(1, 54, false, {7.f});  // a flat effect does not count here
    EXPECT_NEAR(兵::技能战力(54, 1, 2, nullptr, nullptr, nullptr, nullptr), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(兵::技能战力(54, 2, 1, nullptr, nullptr, nullptr, nullptr), 0);
    Skill(3, 54, true, {-3.f});
    EXPECT_FLOAT_EQ(兵::技能战力(54, 3, 1, nullptr, nullptr, nullptr, nullptr), -1);
    // Command (attribute 1) adds to codes 51 and 56 only.
    (*G(1).p->属性)[1] = 20;
    EXPECT_NEAR(兵::技能战力(51, 1, 2, nullptr, nullptr, nullptr, nullptr), 0.2f, 1e-6f);
    EXPECT_NEAR(兵::技能战力(54, 1, 2, nullptr, nullptr, nullptr, nullptr), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(兵::技能战力(54, 99, 1, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(FieldBattleTest, CityBuffsMultiplyTheBonusOfTheFirstCity) {
    Skill(2, 53, true, {0.25f});
    城* c = City(0, 2, 100, {0, 0});
    EXPECT_FLOAT_EQ(兵::技能战力(53, 2, 1, nullptr, nullptr, c, nullptr), 0.25f);
    c->S->buffs->push_back(New<城buffX>());
    // Without the timed buffs' system the factor is 1.
    EXPECT_FLOAT_EQ(兵::技能战力(53, 2, 1, nullptr, nullptr, c, nullptr), 0.25f);
    struct Twice : AreaHooks {
        float Buff技能结算xs(const 城&, int) const override { return 2; }
    } twice;
    Hooks().区域 = &twice;
    EXPECT_FLOAT_EQ(兵::技能战力(53, 2, 1, nullptr, nullptr, c, nullptr), 0.5f);
    // Only the first city counts.
    EXPECT_FLOAT_EQ(兵::技能战力(53, 2, 1, nullptr, nullptr, nullptr, c), 0.25f);
    // The hook points at a local object that ends with this test, so it must be taken out before
    // the function returns.
    ResetHooks();
}

}  // namespace
}  // namespace fh::test
