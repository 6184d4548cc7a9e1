// The faction screen's rules: world shares, the attitude toward an alliance, the gift's price and gift.

#include "game/battle/diplomacy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/battle/faction.h"
#include "game/skills/skill_codes.h"
#include "manager_fixture.h"

namespace fh {
namespace {

using Diplomacy = manager_test::ManagerTest;

TEST(DiplomacyShares, WholePercentsOfTheWorldTotals) {
    constexpr int64_t kBig = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t x, T;
        int troops, recruits;
    } cases[] = {
        {200, 800, 24, 24},            // 200 × 100 div 801
        {25000, 100000, 25, 24},       // 25000 div 100 div 10; recruits: 25000 div 101 div 10
        {999, 999, 99, 99},            // the last small total
        {1000, 1000, 100, 50},         // the first large one: 1000 div 1 div 10; div 2 div 10
        {0, 0, 0, 0},                  // an empty world
        {5, -1, 0, 0},                 // a damaged total leaves nothing to divide by
        {kBig, 10, 0x7fffffff, 0x7fffffff},  // saturates
        {100, kBig, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(兵力占比(c.x, c.T), c.troops) << c.x << " of " << c.T;
        EXPECT_EQ(征兵占比(c.x, c.T), c.recruits) << c.x << " of " << c.T;
    }
}

TEST_F(Diplomacy, AttitudeWeighsRelationAlliesAndStrength) {
    const std::vector<int2> three{{2, 900}, {1, 800}, {3, 700}};
    struct Case {
        const char* what;
        std::vector<int2> ranking;
        int relation;
        int64_t P, G;          // the player's and the faction's troops
        int allies;            // the player's allies with soldiers
        int want;
    } cases[] = {
        {"two ranked", {{2, 900}, {1, 800}}, 9000, 1000, 1000, 0, -10000},
        {"player strongest", {{1, 900}, {2, 800}, {3, 700}}, 9000, 1000, 1000, 0, -10000},
        // 5000 − 1000 + (int)(3000 − 1000 / 1010 × 3000) = 4000 + 29
        {"equal strength", three, 5000, 1000, 1000, 0, 4029},
        {"player without troops", three, 5000, 0, 1000, 0, 1000},  // − (3000 − 0)
        {"faction without troops", three, 0, 1000, 0, 0, 2000},     // + (3000 − 0)
        {"one ally", three, 5000, 1000, 1000, 1, 1029},
        {"two allies", three, 5000, 1000, 1000, 2, -1971},
    };
    for (const Case& c : cases) {
        o->势力强弱 = c.ranking;
        G(2).关系->Clear();
        G(2).关系->Set(1, c.relation);
        G(1).兵力 = c.P;
        G(2).兵力 = c.G;
        G(1).同盟->clear();
        for (int i = 0; i < c.allies; ++i) {
            G(4 + i).兵力 = 100;
            G(1).同盟->push_back(4 + i);
        }
        EXPECT_EQ(结盟态度(*o, 2), c.want) << c.what;
    }
    // An ally without soldiers weighs nothing; a faction id outside the list has no attitude.
    o->势力强弱 = three;
    G(1).同盟->clear();
    G(6).兵力 = 0;
    G(1).同盟->push_back(6);
    G(1).兵力 = G(2).兵力 = 1000;
    EXPECT_EQ(结盟态度(*o, 2), 4029);
    EXPECT_EQ(结盟态度(*o, 9999), -10000);
    EXPECT_EQ(结盟态度(*o, -1), -10000);
}

TEST_F(Diplomacy, GiftPriceGrowsWithTimeDifficultyAndPopulation) {
    struct Case {
        float 时长;
        int 难度;
        int64_t 人口;
        int want;
    } cases[] = {
        {3000, 10, 2500000, 10000},  // (1 + 1) × (2.0 × 2500)
        {0, 0, 2500000, 2000},       // 1 × 0.8 × 2500
        {0, 0, 999, 0},              // the population is counted in whole thousands
        {1500, 5, 100000, 210},      // 1.5 × (1.4 × 100)
        {1e30f, 10, std::numeric_limits<int64_t>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        o->st->回合时长 = c.时长;
        o->难度 = c.难度;
        G(2).人口 = c.人口;
        EXPECT_EQ(礼物花费(*o, G(2)), c.want) << c.时长 << " " << c.难度 << " " << c.人口;
    }
}

TEST_F(Diplomacy, AGiftMovesTheGoldAndRaisesTheRelationUpToTheCap) {
    struct Case {
        const char* what;
        int64_t gold;
        int cost, start;
        float effect84;  // 0: the player's leader has none
        bool paid;
        int relation;
    } cases[] = {
        {"plain", 5000, 1000, 0, 0, true, 500},
        {"all the gold", 1000, 1000, 0, 0, true, 500},
        {"short of gold", 999, 1000, 0, 0, false, 0},
        {"near the cap", 5000, 1000, 9800, 0, true, 10000},
        {"effect 84 +50%", 5000, 1000, -2000, 0.5f, true, -1250},
        {"a free gift", 0, 0, 0, 0, true, 500},
        {"a damaged price", 5000, -10, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        G(1).p->lj->clear();
        if (c.effect84 != 0) Give(1, 5001, 效果码::赠礼效果, true, {c.effect84});
        G(1).金 = c.gold;
        G(2).金 = 0;
        G(2).关系->Clear();
        if (c.start != 0) G(2).关系->Set(1, c.start);
        EXPECT_EQ(送礼(*o, 2, c.cost), c.paid) << c.what;
        EXPECT_EQ(G(1).金, c.paid ? c.gold - c.cost : c.gold) << c.what;
        EXPECT_EQ(G(2).金, c.paid ? c.cost : 0) << c.what;
        EXPECT_EQ(Get关系(G(2), 1), c.relation) << c.what;
    }
    // No gift to oneself, to the neutral faction or to an id outside the list.
    G(1).金 = 5000;
    for (int n : {1, 0, 9999}) {
        EXPECT_FALSE(送礼(*o, n, 100)) << n;
        EXPECT_EQ(G(1).金, 5000) << n;
    }
}

}  // namespace
}  // namespace fh
