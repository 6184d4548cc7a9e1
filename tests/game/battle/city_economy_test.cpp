/*
 * Drives the two economy steps of a city, 产率计算 and 城t5, and checks what they leave in the city's S
 * record and in the owner's gold. 产率计算 turns population, desolation, buildings, skills, policy and
 * owner into rates and caps; 城t5 then applies a tenth of the stored rates to garrison, people,
 * walls and gold. Since the tick works from stored rates, many tests set them by hand and call 城t5
 * alone, while the runs of a whole minute call 产率计算 first. Expected values rely on integer
 * division, so a changed order of multiplying and dividing can break them.
 */
#include <climits>
#include <cmath>

#include "game/battle/city_fixture.h"

namespace fh::city_test {
namespace {

using EconomyTest = CityTest;

// ---- Rates ----

struct RateCase {
    // Ends up in the test's name through the generator below the table, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    int owner = 1;
    int mode = 0;  // ModeX.人口mode
    int 人口 = 100000;
    int 人口上限 = 500000;
    int 荒废 = 0;
    int 政策 = 0;
    // True by default, so 政策 counts only in rows that switch this off: policyOff sets 政策 to 1 and
    // still gets the plain mode 0 rates.
    bool 禁止政策 = true;
    int 兵力 = 0;
    int 基础max = 100000;
    bool 毒圈 = false;
    // Expected results. They have no defaults, so a row that left one out would silently expect 0.
    int 税金, 征兵速率, 人口增长, 实际max;
};

// Each row gets a fresh fixture, so no rates carry over from one row to the next.
class RateTable : public EconomyTest, public ::testing::WithParamInterface<RateCase> {};

// Copies the row into the mode and the city, computes the rates once and compares four results. In
// row mode0, 100000 people give 100000 / 1000 = 100 tax and 100000 / 200 = 500 conscription, and
// the growth of 500 less those 500 leaves 0.
TEST_P(RateTable, RatesFollowTheSteps) {
    const RateCase& k = GetParam();
    o->mode->人口mode = k.mode;
    o->mode->禁止政策 = k.禁止政策;
    城* c = City(k.owner, k.兵力);
    c->S->人口 = k.人口;
    c->S->人口上限 = k.人口上限;
    c->S->荒废 = k.荒废;
    c->S->政策 = k.政策;
    c->S->基础max = k.基础max;
    // Both caps start equal, so policy 0 sees a full garrison at 100000 and one short of full at
    // 99999. The full city gets the figures of policy 1 (250 and 950), the other keeps the plain
    // 500 and 0.
    c->S->实际max = k.基础max;
    c->S->毒圈 = k.毒圈;
    c->产率计算();
    EXPECT_EQ(c->S->税金, k.税金);
    EXPECT_EQ(c->S->征兵速率, k.征兵速率);
    EXPECT_EQ(c->S->人口增长, k.人口增长);
    EXPECT_EQ(c->S->实际max, k.实际max);
}

// Mode 0 grows 人口/200 and conscription takes 人口/200 of it; mode 1 grows (cap − 人口) × (人口/100) / cap;
// mode 2 grows cap / 500. Desolation b cuts tax by 2b, conscription by b and growth by 2b (above 5000 the
// growth is a loss in proportion to the population).
INSTANTIATE_TEST_SUITE_P(
    City, RateTable,
    ::testing::Values(
        RateCase{
            .name = "neutral", .owner = 0, .税金 = 0, .征兵速率 = 100, .人口增长 = 500, .实际max = 50000},
        RateCase{
            .name = "poisoned", .毒圈 = true, .税金 = 0, .征兵速率 = 0, .人口增长 = 0, .实际max = 100000},
        RateCase{.name = "mode0", .税金 = 100, .征兵速率 = 500, .人口增长 = 0, .实际max = 100000},
        RateCase{
            .name = "mode1", .mode = 1, .税金 = 100, .征兵速率 = 500, .人口增长 = 300, .实际max = 100000},
        RateCase{.name = "mode1AtCap",
                 .mode = 1,
                 .人口 = 500000,
                 .税金 = 500,
                 .征兵速率 = 2500,
                 .人口增长 = -2500,
                 .实际max = 100000},
        RateCase{
            .name = "mode2", .mode = 2, .税金 = 100, .征兵速率 = 500, .人口增长 = 500, .实际max = 100000},
        RateCase{.name = "mode0Huge",
                 .人口 = 10000000,
                 .税金 = 10000,
                 .征兵速率 = 50000,
                 .人口增长 = -50000,
                 .实际max = 100000},
        RateCase{.name = "desolation2500",
                 .荒废 = 2500,
                 .税金 = 50,
                 .征兵速率 = 375,
                 .人口增长 = -125,
                 .实际max = 100000},
        RateCase{.name = "desolation5000",
                 .荒废 = 5000,
                 .税金 = 0,
                 .征兵速率 = 250,
                 .人口增长 = -250,
                 .实际max = 100000},
        RateCase{.name = "desolation7500",
                 .荒废 = 7500,
                 .税金 = 0,
                 .征兵速率 = 125,
                 .人口增长 = -375,
                 .实际max = 100000},
        RateCase{.name = "desolationAboveMax",
                 .荒废 = 20000,
                 .税金 = 0,
                 .征兵速率 = 0,
                 .人口增长 = -500,
                 .实际max = 100000},
        RateCase{
            .name = "tinyCity", .人口 = 1000, .税金 = 1, .征兵速率 = 0, .人口增长 = 5, .实际max = 100000},
        RateCase{.name = "policy1",
                 .政策 = 1,
                 .禁止政策 = false,
                 .税金 = 100,
                 .征兵速率 = 250,
                 .人口增长 = 950,
                 .实际max = 100000},
        RateCase{.name = "policy0Full",
                 .政策 = 0,
                 .禁止政策 = false,
                 .兵力 = 100000,
                 .税金 = 100,
                 .征兵速率 = 250,
                 .人口增长 = 950,
                 .实际max = 100000},
        RateCase{.name = "policy0NotFull",
                 .政策 = 0,
                 .禁止政策 = false,
                 .兵力 = 99999,
                 .税金 = 100,
                 .征兵速率 = 500,
                 .人口增长 = 0,
                 .实际max = 100000},
        RateCase{.name = "policy2",
                 .政策 = 2,
                 .禁止政策 = false,
                 .税金 = 100,
                 .征兵速率 = 250,
                 .人口增长 = 250,
                 .实际max = 100000},
        RateCase{.name = "policyOff",
                 .政策 = 1,
                 .禁止政策 = true,
                 .税金 = 100,
                 .征兵速率 = 500,
                 .人口增长 = 0,
                 .实际max = 100000},
        RateCase{.name = "troopCapLimit",
                 .基础max = 20000000,
                 .税金 = 100,
                 .征兵速率 = 500,
                 .人口增长 = 0,
                 .实际max = 9000000}),
    [](const auto& info) { return std::string(info.param.name); });

// The halved garrison cap and the missing tax are covered by the table's neutral row. Here a base
// wall regeneration of 300 becomes 0 for the neutral owner, while the population cap passes
// through unhalved.
TEST_F(EconomyTest, NeutralCityHasHalfItsCapNoTaxAndNoWallRegeneration) {
    城* c = City(0);
    c->S->基础城防回复 = 300;
    c->S->人口上限 = 123456;
    c->产率计算();
    EXPECT_EQ(c->S->实际城防回复, 0);
    EXPECT_EQ(c->S->实际人口上限, 123456);
}

// The percentages act on the gross rates, and the conscription comes off the growth last: 1500 −
// 625 = 875. Taking it off before the ×1.5 would give a different number.
TEST_F(EconomyTest, BuildingsMarketIrrigationDrillGround) {
    o->mode->人口mode = 2;
    城* c = City(2);
    c->S->人口 = 100000;
    Build(c, {1, 4, 8});
    c->产率计算();
    EXPECT_EQ(c->S->税金, 150);             // 100 × 1.5
    EXPECT_EQ(c->S->征兵速率, 625);         // 500 × 1.25
    EXPECT_EQ(c->S->人口增长, 1500 - 625);  // 1000 × 1.5, less the conscription
}

// Percentages for one rate are summed before they multiply: 1 + 0.4 + 0.1 gives 150 tax, where
// compounding 1.4 × 1.1 would give 154. Flat effects are added on top, 500 + 100 = 600 recruits,
// and that raised figure is what the growth loses.
TEST_F(EconomyTest, SkillsAndAttributesScaleTheRates) {
    o->mode->人口mode = 2;
    城* c = City(2);
    c->S->人口 = 100000;
    c->S->基础城防回复 = 100;
    c->S->基础max = 100000;
    G(2).p->属性 = Arr<int>::New({0, 0, 0, 0, 10, 0});  // 内政 10: +10 % growth and tax
    Give(2, 5, true, {0.4f});                           // tax +40 %
    Give(2, 1, false, {100});                           // conscription +100 flat
    Give(2, 57, true, {1});                             // walls ×2
    Give(2, 2, false, {-60000});                        // flat troops off the cap
    c->产率计算();
    EXPECT_EQ(c->S->税金, 150);  // 100 × (1 + 0.4 + 0.1)
    EXPECT_EQ(c->S->实际城防回复, 200);
    EXPECT_EQ(c->S->实际max, 40000);
    EXPECT_EQ(c->S->征兵速率, 600);
    EXPECT_EQ(c->S->人口增长, 1100 - 600);
}

// The factor would be 1 − 3 = −2 and the tax −200, which would take gold from the owner on every
// tick; it stops at 0 instead.
TEST_F(EconomyTest, NegativePercentSumsClampTheFactorAtZero) {
    城* c = City(2);
    c->S->人口 = 100000;
    Give(2, 5, true, {-3});
    c->产率计算();
    EXPECT_EQ(c->S->税金, 0);
}

// The factor touches conscription but not the gross growth. With 500 of each, conscription drops
// to 250 and the growth keeps 500 − 250 = 250, so a lower rate leaves more people in the city.
TEST_F(EconomyTest, SizeTaxScalesTaxAndConscription) {
    o->mode->人口mode = 0;
    城* c = City(2);
    c->S->人口 = 100000;
    G(2).规模税率 = 0.5f;
    c->产率计算();
    EXPECT_EQ(c->S->税金, 50);
    EXPECT_EQ(c->S->征兵速率, 250);
    EXPECT_EQ(c->S->人口增长, 250);
}

// Faction 1 is the fixture's player, so only its city may react. Celebration 1 raises tax and
// gross growth by half and leaves conscription at 500; celebration 3 doubles the wall
// regeneration.
TEST_F(EconomyTest, PlayerCelebrations) {
    o->mode->人口mode = 2;
    城* mine = City(1);
    城* theirs = City(2);
    for (城* c : {mine, theirs}) {
        c->S->人口 = 100000;
        c->S->基础城防回复 = 100;
    }
    o->jc->当前庆典 = 1;
    mine->产率计算();
    theirs->产率计算();
    EXPECT_EQ(mine->S->税金, 150);
    EXPECT_EQ(mine->S->人口增长, 1500 - 500);
    EXPECT_EQ(theirs->S->税金, 100);
    o->jc->当前庆典 = 3;
    mine->产率计算();
    theirs->产率计算();
    EXPECT_EQ(mine->S->实际城防回复, 200);
    EXPECT_EQ(theirs->S->实际城防回复, 100);
}

// The growth is 800 / 200 = 4 and the limit leaves no recruits to subtract from it. The capital's
// 150 recruits arrive after that subtraction, so they cost the city no growth.
TEST_F(EconomyTest, CapitalBonusComesAfterTheConscriptionLimit) {
    o->mode->人口mode = 0;
    城* c = City(2);
    c->S->人口 = 800;  // fewer than 1000 people raise no soldiers
    G(2).都城 = c->S->id;
    G(2).p->属性 = Arr<int>::New({0, 0, 0, 0, 0, 10});
    c->产率计算();
    EXPECT_EQ(c->S->征兵速率, 150);
    EXPECT_EQ(c->S->人口增长, 4);  // not reduced by the capital's bonus
}

// An unseen faction's rates are computed while the growth is still 0 and then stay frozen, even
// when the population rises to 400000. Once the faction is seen, the next call catches up: 400000
// / 200 = 2000.
TEST_F(EconomyTest, UnseenFactionKeepsItsFirstRates) {
    城* c = City(2);
    c->S->人口 = 100000;
    G(2).暴露 = false;
    c->产率计算();  // growth was 0: computed once
    const int 征兵 = c->S->征兵速率;
    c->S->人口 = 400000;
    c->产率计算();
    EXPECT_EQ(c->S->征兵速率, 征兵);
    G(2).暴露 = true;
    c->产率计算();
    EXPECT_EQ(c->S->征兵速率, 2000);
}

// Huge cities and skills push the 32-bit rates past their range: they saturate instead of wrapping.
TEST_F(EconomyTest, HugeCitySaturatesItsRates) {
    // In mode 2 the growth starts at 2000000000 / 500 = 4000000 and skill 3 multiplies it by
    // 10001, far above INT_MAX. The tax, 99999 × 100001, is past it as well.
    o->mode->人口mode = 2;
    o->mode->禁止政策 = false;
    城* c = City(2);
    c->S->人口 = 99999999;
    c->S->人口上限 = 2000000000;
    c->S->政策 = 1;
    c->S->荒废 = 0;
    Give(2, 3, true, {10000});
    Give(2, 5, true, {100000});
    c->产率计算();
    EXPECT_EQ(c->S->税金, INT_MAX);
    EXPECT_GT(c->S->人口增长, 0);
    // The growth saturates first and loses the conscription afterwards, so the stored value lies
    // below INT_MAX by exactly that amount.
    EXPECT_EQ(c->S->人口增长, INT_MAX - c->S->征兵速率);
    // One tick: the population stays at its limit and the gold grows by a tenth of the tax.
    const int64_t gold = G(2).金;
    // The population is already at 99999999, the ceiling outside mode 1, so even this growth must
    // not move it. Gold is read as a 64-bit value, and the tick adds 214748364.
    c->城t5();
    EXPECT_EQ(c->S->人口, 99999999);
    EXPECT_EQ(G(2).金 - gold, INT_MAX / 10);
}

// The result is −60000: a city well below its cap still shrinks when conscription takes more than
// the logistic growth gives.
TEST_F(EconomyTest, LogisticGrowthDoesNotOverflow) {
    o->mode->人口mode = 1;
    城* c = City(2);
    c->S->人口 = 60000000;
    c->S->人口上限 = 100000000;
    c->产率计算();
    // (100000000 − 60000000) × 600000 / 100000000, a product past 32 bits, less 300000 conscription.
    EXPECT_EQ(c->S->人口增长, 240000 - 300000);
}

// The cap is the divisor of the logistic formula, so 0 needs its own branch. Growth is then 0, and
// only the conscription of 5000 / 200 = 25 remains, as −25.
TEST_F(EconomyTest, ZeroPopulationCapGivesNoGrowth) {
    o->mode->人口mode = 1;
    城* c = City(2);
    c->S->人口 = 5000;
    c->S->人口上限 = 0;
    c->产率计算();
    EXPECT_EQ(c->S->人口增长, -c->S->征兵速率);
}

// ---- The half-second tick ----

TEST_F(EconomyTest, ConscriptionBeyondTheCapSpillsIntoThePopulation) {
    // A tenth of 500 is 50 recruits. Ten of them fill the garrison from 990 to 1000 and the other
    // 40 join the people, on top of the tick's fixed +5. No recruit is lost.
    城* c = City(2, 990);
    c->S->实际max = 1000;
    c->S->征兵速率 = 500;
    c->S->人口增长 = 0;
    c->S->人口 = 10000;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 1000);
    EXPECT_EQ(c->S->人口, 10000 + 40 + 5);
}

// One garrison before and after a single tick. 新进兵力 is the part of 兵力 that has just arrived, not
// an addition to it.
struct OverCapCase {
    int owner, 兵力, 新进兵力, 兵力after, 新进after, 人口after;
};

class OverCapTable : public EconomyTest, public ::testing::WithParamInterface<OverCapCase> {};

// A player city above its cap (fresh arrivals aside) loses excess / 30 + 5 a tick into its people, never
// below the cap; computer cities and fresh arrivals keep theirs. The conscription goes to the people.
TEST_P(OverCapTable, Decay) {
    // The rates are written directly, without 产率计算, so the cap stays at 1000 and the ten recruits
    // of the tick are known.
    const auto& k = GetParam();
    城* c = City(k.owner, k.兵力);
    c->S->新进兵力 = k.新进兵力;
    c->S->实际max = 1000;
    c->S->征兵速率 = 100;
    c->S->人口增长 = -50;  // a tenth (−5) cancels the tick's +5
    c->S->人口 = 10000;
    c->城t5();
    EXPECT_EQ(c->S->兵力, k.兵力after);
    EXPECT_EQ(c->S->新进兵力, k.新进after);
    EXPECT_EQ(c->S->人口, k.人口after);
}

// Row one has an excess of 600 and loses 600 / 30 + 5 = 25; the people gain those 25 and the 10
// recruits. At 1003 the loss is cut from 5 to 3, so the garrison stops at the cap. With 700 fresh
// arrivals only 900 count and nothing is lost. With 500 fresh, 1100 count, the loss is 100 / 30 +
// 5 = 8, and it comes off the arrivals too, leaving 492.
INSTANTIATE_TEST_SUITE_P(
    City, OverCapTable,
    ::testing::Values(OverCapCase{1, 1600, 0, 1575, 0, 10035}, OverCapCase{1, 1010, 0, 1005, 0, 10015},
                      OverCapCase{1, 1003, 0, 1000, 0, 10013}, OverCapCase{1, 1600, 700, 1600, 700, 10010},
                      OverCapCase{1, 1600, 500, 1592, 492, 10018}, OverCapCase{2, 1600, 0, 1600, 0, 10010}));

// A tenth of 555 is cut to 55. The city then turns neutral while its stored tax is still 555, so
// the tick itself has to check the owner; otherwise faction 0 would collect gold.
TEST_F(EconomyTest, TaxGoesToTheOwnerAndANeutralCityPaysNobody) {
    城* c = City(2);
    c->S->税金 = 555;
    const int64_t player0 = G(1).金, owner0 = G(2).金;
    c->城t5();
    EXPECT_EQ(G(2).金 - owner0, 55);
    c->S->所属 = 0;  // turned neutral, its rates not recomputed yet
    c->城t5();
    EXPECT_EQ(G(1).金, player0);
    EXPECT_EQ(G(0).金, 0);
}

// The two disasters stop different halves of the tick. Under 天火 the garrison stays at 0 while the
// people still gain 1000 / 10 + 5 = 105. Under 瘟疫 the ten recruits arrive and the people gain
// nothing, not even the fixed 5.
TEST_F(EconomyTest, FireAndPlagueStopConscriptionAndGrowth) {
    城* c = City(2, 0);
    c->S->实际max = 1000;
    c->S->征兵速率 = 100;
    c->S->人口增长 = 1000;
    c->S->人口 = 10000;
    c->天火 = true;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 0);
    EXPECT_EQ(c->S->人口, 10105);
    c->天火 = false;
    c->瘟疫 = true;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 10);
    EXPECT_EQ(c->S->人口, 10105);
}

// The first tick takes 300 of 3000 troops and 7000 of 100000 people. The same shares would leave
// 135 troops and 1395 people on the second one, yet both fall to 0, so small cities lose more than
// a proportional part. The owner changes in the very tick that empties the garrison, and
// desolation jumps to 10000.
TEST_F(EconomyTest, PoisonedCityWithersAndTurnsNeutral) {
    城* c = City(2, 3000);
    c->S->毒圈 = true;
    c->S->人口 = 100000;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 2700);
    EXPECT_EQ(c->S->人口, 93000);
    EXPECT_EQ(c->S->所属, 2);
    c->S->兵力 = 150;
    c->S->人口 = 1500;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 0);
    EXPECT_EQ(c->S->人口, 0);
    EXPECT_EQ(c->S->所属, 0);
    EXPECT_EQ(c->S->荒废, 10000);
}

// The change of owner depends on the garrison being empty, not on troops having died in this tick;
// a city that enters the poison with none is lost as well.
TEST_F(EconomyTest, PoisonedCityWithNoGarrisonTurnsNeutralOnTheNextTick) {
    城* c = City(2, 0);
    c->S->毒圈 = true;
    c->城t5();
    EXPECT_EQ(c->S->所属, 0);
    EXPECT_EQ(c->S->荒废, 10000);
}

// Ten recruits would fit easily under the cap, so the unchanged 0 shows that the whole recruiting
// step is skipped for a hidden owner.
TEST_F(EconomyTest, UnseenFactionsCitiesDoNotTick) {
    城* c = City(2, 0);
    c->S->实际max = 1000;
    c->S->征兵速率 = 100;
    G(2).暴露 = false;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 0);
}

// The garrison has a hard limit of 10000000 apart from its cap, and it binds computer cities too.
// The 500 troops cut off are more than the 200 arrivals, so 新进兵力 ends at 0 instead of going
// negative.
TEST_F(EconomyTest, LimitsOfPopulationAndGarrison) {
    o->mode->人口mode = 1;
    城* c = City(2, 10000500);
    c->S->新进兵力 = 200;
    c->S->实际max = 9000000;
    c->S->人口 = 600000;
    c->S->实际人口上限 = 500000;
    c->城t5();
    EXPECT_EQ(c->S->兵力, 10000000);
    EXPECT_EQ(c->S->新进兵力, 0);
    EXPECT_EQ(c->S->人口, 500000);
    // −50 plus the fixed 5 is still negative, and a negative population restarts at 100, not at 0.
    c->S->人口 = -50;
    c->S->人口增长 = 0;
    c->城t5();
    EXPECT_EQ(c->S->人口, 100);
}

// A tenth of 300 is 30 a tick. The second tick would reach 1010 and is held at the maximum.
TEST_F(EconomyTest, WallsRegenerateUpToTheirCap) {
    城* c = City(2);
    c->S->最大城防 = 1000;
    c->S->城防 = 950;
    c->S->实际城防回复 = 300;
    c->城t5();
    EXPECT_EQ(c->S->城防, 980);
    c->城t5();
    EXPECT_EQ(c->S->城防, 1000);
}

// With 400000 people the walls gain 10 + 2 and the cap 13 + 2 from each of the two sources, and
// the barracks add 20. The policy counts only because 禁止政策 is off, and the growth of −50 cancels
// the tick's +5 so that the population stays put.
TEST_F(EconomyTest, GranaryBarracksAndFortificationGrowTheCaps) {
    o->mode->人口mode = 0;
    o->mode->禁止政策 = false;
    城* c = City(2);
    c->S->人口 = 400000;
    c->S->人口增长 = -50;
    c->S->实际max = 1000;
    c->S->基础max = 1000;
    c->S->最大城防 = 100;
    Build(c, {2, 3});
    c->S->政策 = 2;
    c->城t5();
    // Granary and fortification each: walls + 人口/40000 + 2, cap + 人口/30000 + 2; barracks + 人口/20000.
    EXPECT_EQ(c->S->最大城防, 100 + 2 * 12);
    EXPECT_EQ(c->S->基础max, 1000 + 2 * 15 + 20);
}

// An ordinary city's 人口/20000 would add 5 here; the pass gets 10. Its actual cap of 15000 is
// chosen to lie between the two bounds, so a mix-up of the bounds would leave the base cap at
// 1000.
TEST_F(EconomyTest, PassBarracksUseTheirOwnShare) {
    城* c = City(2);
    c->S->类型 = 1;
    c->S->人口 = 100000;
    c->S->人口增长 = -50;
    c->S->实际max = 15000;  // below 人口/5 but not below 人口/10
    c->S->基础max = 1000;
    Build(c, {3});
    c->城t5();
    EXPECT_EQ(c->S->基础max, 1010);
}

// The granary would add 99999999 / 40000 + 2 = 2501 to walls that are one point short of the
// limit, so only that one point is taken.
TEST_F(EconomyTest, WallCapStopsAtItsLimit) {
    o->mode->人口mode = 0;
    城* c = City(2);
    c->S->人口 = 99999999;
    c->S->最大城防 = 2999999;
    Build(c, {2});
    c->城t5();
    EXPECT_EQ(c->S->最大城防, 3000000);
}

// ---- Desolation recovery ----

TEST_F(EconomyTest, DesolationRecoversEveryThreeAndAHalfSeconds) {
    城* c = City(2);
    c->S->荒废 = 1000;
    c->S->人口 = 10000;
    std::vector<int> seen;
    for (int i = 0; i < 15; ++i) {
        c->城t5();
        seen.push_back(c->S->荒废);
    }
    // The first tick recovers 100 at once and every seventh tick after it does so again: 7 × 0.5 s
    // = 3.5 s.
    EXPECT_EQ(seen,
              (std::vector<int>{900, 900, 900, 900, 900, 900, 900, 800, 800, 800, 800, 800, 800, 800, 700}));
}

// The skill adds 100 to the basic 100, and 150 − 200 stops at 0. The recovery also puts the timer
// back to −3, from where it counts up to the next one.
TEST_F(EconomyTest, DesolationRecoverySkillAndClamp) {
    城* c = City(2);
    c->S->荒废 = 150;
    c->S->荒废t = 1;
    Give(2, 21, false, {100});
    c->荒废回复();
    EXPECT_EQ(c->S->荒废, 0);
    EXPECT_EQ(c->S->荒废t, -3);
}

// Each condition is tried alone. A timer that was due is thrown back to −5, further than the −3
// after a real recovery, so a city waits longer once the condition ends.
TEST_F(EconomyTest, PoisonFireAndPlaguePauseRecovery) {
    for (int which = 0; which < 3; ++which) {
        城* c = City(2);
        c->S->荒废 = 1000;
        c->S->荒废t = 1;
        c->S->毒圈 = which == 0;
        c->天火 = which == 1;
        c->瘟疫 = which == 2;
        c->荒废回复();
        EXPECT_EQ(c->S->荒废, 1000) << which;
        EXPECT_EQ(c->S->荒废t, -5) << which;
    }
}

// ---- Skill factors ----

TEST_F(EconomyTest, SkillFactorForms) {
    // The attribute of 20 counts as 0.2, so the factor is 1 + 0.5 + 0.2 = 1.7 and the result 200.
    // 技能结算xs returns the sum without the leading 1, and 技能结算add returns the flat part alone; a
    // code with no effect gives its input back.
    城* c = City(2);
    G(2).p->属性 = Arr<int>::New({0, 0, 20, 0, 0, 0});
    Give(2, 1, true, {0.5f});
    Give(2, 1, false, {30});
    // Codes 1 and 2 also count 统御 (as the battle reads it: 统御 + 智力 for a computer faction).
    EXPECT_FLOAT_EQ(c->技能结算(G(2), 1, 100), 30 + 1.7f * 100);
    EXPECT_FLOAT_EQ(城::技能结算xs(G(2), 1, 2, c), 0.7f);
    EXPECT_FLOAT_EQ(城::技能结算add(G(2), 1, 2, c), 30);
    EXPECT_FLOAT_EQ(c->技能结算(G(2), 9, 100), 100);
}

// Covers an empty list, a null list, NaN and infinity. All must count as no effect, because one
// NaN in the sum would spoil every rate computed from it.
TEST_F(EconomyTest, EffectsWithoutAnAmountGiveNothing) {
    城* c = City(2);
    Give(2, 5, true, {});
    Give(2, 5, false, {});
    Give(2, 7, true, {});
    (*G(2).p->lj)[0]->效果s->front()->l = nullptr;
    Give(2, 5, true, {std::nanf("")});
    Give(2, 7, true, {INFINITY});
    EXPECT_FLOAT_EQ(c->技能结算(G(2), 5, 100), 100);
    EXPECT_FLOAT_EQ(城::技能结算add(G(2), 5, 2, c), 0);
    EXPECT_FLOAT_EQ(c->技能结算建筑(*G(2).p, Building(3, 0), 1000), 1000);
}

TEST_F(EconomyTest, BuildingPriceSkillMatchesTheKind) {
    城* c = City(2);
    Give(2, 7, true, {-0.2f, 3});  // barracks only
    Give(2, 7, true, {-0.1f});     // any building
    Give(2, 7, false, {-500});     // flat effects do not count
    const Building 军营(3, 0), 粮仓(2, 0);
    EXPECT_FLOAT_EQ(c->技能结算建筑(*G(2).p, 军营, 1000), 700);
    EXPECT_FLOAT_EQ(c->技能结算建筑(*G(2).p, 粮仓, 1000), 900);
}

// ---- A minute on a few cities ----

TEST_F(EconomyTest, AMinuteOfEconomy) {
    o->mode->人口mode = 0;
    城* mine = City(1, 0);
    mine->S->人口 = 200000;
    mine->S->基础max = 1000000;
    城* theirs = City(2, 900);
    theirs->S->人口 = 100000;
    theirs->S->基础max = 1000;
    城* free = City(0, 0);
    free->S->人口 = 100000;
    free->S->基础max = 1000;
    // Needed before the first tick: it derives the actual caps from 基础max and fills the rates that
    // 城t5 reads.
    for (城* c : {mine, theirs, free}) c->产率计算();
    const int64_t gold0 = G(1).金;
    for (int tick = 1; tick <= 120; ++tick) {
        for (城* c : {mine, theirs, free}) c->城t5();
        // Two ticks make a second, so the rates follow the population once a second. The player's
        // people end at 200600, which still gives 1003 / 10 = 100 recruits and 200 / 10 = 20 gold
        // a tick, so the totals are exact multiples.
        if (tick % 2 == 0)
            for (城* c : {mine, theirs, free}) c->产率计算();
    }
    // Mode 0: the player's growth is all taken by conscription, so only the tick's +5 stays.
    EXPECT_EQ(mine->S->兵力, 120 * 100);
    EXPECT_EQ(mine->S->人口, 200000 + 120 * 5);
    EXPECT_EQ(G(1).金 - gold0, 120 * 20);
    // The computer city fills to its cap and keeps it; the neutral one fills half its cap.
    EXPECT_EQ(theirs->S->兵力, 1000);
    EXPECT_EQ(free->S->兵力, 500);
    // Growth of 500 gives 55 people a tick. After 50 ticks of ten recruits the garrison is full
    // and the recruits join the people too, hence more than 120 × 55.
    EXPECT_GT(free->S->人口, 100000 + 120 * 55);
}

// The same city run by the game clock: one conscription tick every half second, rates every second.
TEST_F(EconomyTest, AMinuteOnTheGameClock) {
    o->mode->人口mode = 0;
    城* mine = City(1, 0);
    mine->S->人口 = 200000;
    mine->S->基础max = 1000000;
    mine->产率计算();
    const int64_t gold0 = G(1).金;
    Time::timeScale = 1;
    while (o->st->回合时长 < 60) {
        Time::deltaTime = 0.25f;
        o->游戏();
    }
    // The tick count is read back from the garrison, as the first and last frames may shift it by
    // one or two. The exact checks after it then prove that troops, people and gold moved in the
    // same ticks.
    const int ticks = mine->S->兵力 / 100;
    EXPECT_GE(ticks, 118);
    EXPECT_LE(ticks, 120);
    EXPECT_EQ(mine->S->兵力, ticks * 100);
    EXPECT_EQ(mine->S->人口, 200000 + ticks * 5);
    EXPECT_EQ(G(1).金 - gold0, ticks * 20);
    EXPECT_EQ(mine->S->税金, mine->S->人口 / 1000);
}

}  // namespace
}  // namespace fh::city_test
