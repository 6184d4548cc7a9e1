// Levels from experience, the cost of level-ups, attribute growth, paid level-ups and decomposition.

#include <gtest/gtest.h>

#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_pool.h"
#include "leader_fixture.h"
#include "records/items.h"
#include "records/text_tables.h"

namespace fh {
namespace {

using LeaderLevels = testing::LeaderProfile;

// Adds up the attribute points. It reads 属性 without a check, so the array must exist.
int Sum(const Person& p) {
    int s = 0;
    for (int a : *p.属性) s += a;
    return s;
}

// A level begins exactly at its threshold: 99 is still level 1, 100 is level 2. Experience outside
// the table is held to 1 and 20. Getlv also stores the result in the leader, which is why both are
// checked.
TEST(LeaderLevelTable, LevelFromExperienceAtTheTableEdges) {
    const std::pair<int, int> cases[] = {
        {-5, 1},   {0, 1},       {99, 1},      {100, 2},     {499, 2},     {500, 3},     {1399, 3},
        {1400, 4}, {246999, 19}, {247000, 20}, {299999, 20}, {300000, 20}, {999999, 20},
    };
    for (const auto& [exp, lv] : cases) {
        Person p;
        p.exp = exp;
        EXPECT_EQ(Getlv(p), lv) << exp;
        EXPECT_EQ(p.lv, lv) << exp;
    }
}

// The cost is the target level's threshold less the experience already held. From level 2 with
// 100, three levels lead to level 5 at 100 + 400 + 900 + 1600 = 3000, so 2900 are missing.
// Experience beyond the target costs 0, never less. The cap is 10 plus one for each seal, and a
// target above it gives 超出上限exp.
TEST(LeaderLevelTable, EssencesNeeded) {
    struct Case {
        int lv, exp, seals, add, need;
    } cases[] = {
        {1, 0, 0, 1, 100},
        {1, 0, 0, 0, 0},
        {1, 0, 0, -2, 0},
        {2, 100, 0, 3, 2900},
        {1, 150, 0, 1, 0},
        {9, 20400, 0, 1, 8100},
        {10, 28500, 0, 1, 超出上限exp},
        {10, 28500, 1, 1, 10000},
        {10, 28500, 1, 2, 超出上限exp},
        {19, 210900, 10, 1, 36100},
        {20, 247000, 10, 1, 超出上限exp},
    };
    for (const auto& c : cases) {
        Person p;
        p.lv = c.lv;
        p.exp = c.exp;
        for (int i = 0; i < c.seals; i++) p.宝石->push_back(10006 + 100 * (i / 2));
        EXPECT_EQ(需要exp(p, c.add), c.need) << c.lv << " " << c.add;
    }
}

TEST(LeaderLevelTable, StepCostsAreTheSquares) {
    for (int L = 1; L < 20; L++) {
        Person p;
        p.lv = L;
        p.exp = 经验表[static_cast<size_t>(L - 1)];
        // All ten seals are present at every level, so the cap is 20 throughout and cannot hide a
        // step's cost.
        for (int i = 0; i < 10; i++) p.宝石->push_back(10006 + 100 * (i / 2));
        EXPECT_EQ(需要exp(p, 1), 100 * L * L) << L;
    }
}

TEST(LeaderGrowth, PointsOfALevelUpAreAtLeastOne) {
    Random::Seed(1);
    Person p;
    p.lv = 4;
    p.总成长 = 0;
    for (int i = 0; i < 50; i++) EXPECT_EQ(升级属性(p, -1), 1);
    // With each roll counting, a level gives 5 points: 20 for the leader's own level 4 and 15 when
    // 3 is passed. A second argument of 0 or -1 means the leader's own level.
    p.总成长 = 2;  // every roll counts
    EXPECT_EQ(升级属性(p, -1), 20);
    EXPECT_EQ(升级属性(p, 3), 15);
    EXPECT_EQ(升级属性(p, 0), 20);
}

// Without weights there is nothing to draw by, so the points go round in order: 8 points over 6
// attributes give the first two a second one.
TEST(LeaderGrowth, ZeroWeightsGivePointsInTurn) {
    Person p;
    p.成长 = Arr<int>::New({0, 0, 0, 0, 0, 0});
    PersonP显示 pp;
    // Filled with 9s to show that add is overwritten with this call's gains and not added to.
    pp.add = {9, 9, 9, 9, 9, 9};
    升级各属性(p, 8, &pp);
    EXPECT_EQ(*p.属性, (std::vector<int>{2, 2, 1, 1, 1, 1}));
    EXPECT_TRUE(pp.展示属性加);
    EXPECT_EQ(pp.add, (std::array<int, 6>{2, 2, 1, 1, 1, 1}));
}

TEST(LeaderGrowth, WeightsChooseTheAttributes) {
    Random::Seed(4);
    Person p;
    p.成长 = Arr<int>::New({0, 0, 5, 0, 0, 0});
    升级各属性(p, 30, nullptr);
    EXPECT_EQ(*p.属性, (std::vector<int>{0, 0, 30, 0, 0, 0}));

    // Roughly in proportion to the weights of a roster row.
    Person q;
    // The weights add up to 100, so 10000 points should give 3800 and 400. The tolerances are
    // about four times the random spread.
    q.成长 = Arr<int>::New({38, 28, 17, 5, 4, 8});
    升级各属性(q, 10000, nullptr);
    EXPECT_NEAR((*q.属性)[0], 3800, 200);
    EXPECT_NEAR((*q.属性)[4], 400, 80);
    EXPECT_EQ(Sum(q), 10000);

    // Missing or short arrays are padded, never lost.
    Person r;
    // The 7 already there is kept and grows to 8, the missing attributes start at 0, and null
    // weights act like zeros, which again gives points in turn.
    r.属性 = Arr<int>::New({7});
    r.成长 = nullptr;
    升级各属性(r, 3, nullptr);
    EXPECT_EQ(*r.属性, (std::vector<int>{8, 1, 1, 0, 0, 0}));
}

// 0.4 of a point is settled by a roll, so many seeds are tried until both outcomes have been seen.
// The display flag follows the outcome and stays off when nothing was gained.
TEST(LeaderGrowth, AFractionOfAPointGivesNoneOrOne) {
    int none = 0, one = 0;
    for (uint64_t seed = 0; seed < 200; seed++) {
        Random::Seed(seed);
        Person p;
        PersonP显示 pp;
        升级各属性(p, 0.4f, &pp);
        const int s = Sum(p);
        ASSERT_LE(s, 1);
        if (s == 0) {
            none++;
            EXPECT_FALSE(pp.展示属性加);
        } else {
            one++;
            EXPECT_TRUE(pp.展示属性加);
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(one, 0);
}

TEST_F(LeaderLevels, PaidLevelUp) {
    // A level-up also gives skill levels, so the skill pools are built before it.
    技能池::建筑技能池();
    auto p = Stored(3, 1, 0, 0.15f);
    // The essence id is 100 plus the leader's place in the roster.
    const int e = 103;
    ASSERT_TRUE(Item::Add(nullptr, {e, 100}));
    PersonP显示 pp;
    auto up = 升级(p, &pp);
    // The returned pointer carries the outcome: a new object after a level-up, the one passed in
    // when nothing happened.
    ASSERT_NE(up, p);
    EXPECT_EQ(up->lv, 2);
    EXPECT_EQ(up->exp, 100);
    EXPECT_TRUE(pp.展示属性加);
    EXPECT_GE(Sum(*up), 1);
    EXPECT_GE(Get技能lv(*up), 1);
    EXPECT_EQ(Count(e), 0);
    auto pd = Load();
    EXPECT_EQ((*pd->persons)[0]->lv, 2);
    EXPECT_TRUE(notices.lines.empty());
}

TEST_F(LeaderLevels, ShortOfEssencesShowsTheNoticeAndChangesNothing) {
    auto p = Stored(3, 1, 0, 0.15f);
    ASSERT_TRUE(Item::Add(nullptr, {103, 99}));
    auto same = 升级(p, nullptr);
    EXPECT_EQ(same, p);
    EXPECT_EQ(Count(103), 99);
    EXPECT_EQ((*Load()->persons)[0]->lv, 1);
    ASSERT_EQ(notices.lines.size(), 1u);
    EXPECT_EQ(notices.lines[0], "Show1 " + Item规则::GetPic(103) + " " + Item::Name(103) + "不足");
}

TEST_F(LeaderLevels, LevelCapAndTheFirst祖龙Seal) {
    技能池::建筑技能池();
    // Level 10 is the cap without seals. The refusal is silent and costs nothing, unlike a lack of
    // essences, which raises a notice.
    auto p = Stored(5, 10, 经验表[9], 0.15f);
    ASSERT_TRUE(Item::Add(nullptr, {105, 100000}));
    EXPECT_EQ(升级(p, nullptr), p);
    EXPECT_EQ(Count(105), 100000);
    EXPECT_TRUE(notices.lines.empty());

    auto pd = Load();
    (*pd->persons)[0]->宝石->push_back(10006);
    Save(pd);
    // The seal goes into the saved profile and into the copy in hand, so both describe the same
    // leader.
    p->宝石->push_back(10006);
    auto up = 升级(p, nullptr);
    EXPECT_EQ(up->lv, 11);
    EXPECT_EQ(Count(105), 100000 - 10000);
    EXPECT_EQ(up->exp, 经验表[10]);
    EXPECT_EQ(升级(up, nullptr), up);  // cap 11 reached
}

// 600 is past the threshold of 500 for level 3, so the step needs no essences, and none are held
// here. The experience stays at 600 and is not set back to the threshold.
TEST_F(LeaderLevels, ExperienceAheadOfTheLevelPaysNothing) {
    技能池::建筑技能池();
    auto p = Stored(0, 2, 600, 0.1f);
    auto up = 升级(p, nullptr);
    EXPECT_EQ(up->lv, 3);
    EXPECT_EQ(up->exp, 600);
}

// Payment and level go together: when the write fails, the leader in hand, the essences and the
// stored leader all keep their old values.
TEST_F(LeaderLevels, AFailedSaveKeepsTheLeaderAsTheFileHoldsIt) {
    技能池::建筑技能池();
    auto p = Stored(3, 1, 0, 0.15f);
    ASSERT_TRUE(Item::Add(nullptr, {103, 100}));
    SimulateCrashInNextWrite(12);
    EXPECT_EQ(升级(p, nullptr), p);
    EXPECT_EQ(p->lv, 1);
    EXPECT_EQ(Count(103), 100);
    EXPECT_EQ((*Load()->persons)[0]->lv, 1);
}

// 14 seals on top of 10 would allow level 24, but the table ends at 20. At level 19 with the
// experience of level 20 one step is still allowed and costs 0.
TEST_F(LeaderLevels, ADamagedSealListCannotLiftTheCapPastTheTable) {
    Person p;
    p.lv = 20;
    p.exp = 经验表[19];
    for (int i = 0; i < 14; i++) p.宝石->push_back(10406);
    EXPECT_EQ(需要exp(p, 1), 超出上限exp);
    p.lv = 19;
    EXPECT_EQ(需要exp(p, 1), 经验表[19] - 经验表[19]);
    EXPECT_EQ(需要exp(p, 2), 超出上限exp);
}

TEST_F(LeaderLevels, OnlyStoredRosterLeadersLevel) {
    auto map = Stored(1, 1, 0, 0.1f);
    auto pd = Load();
    (*pd->persons)[0]->mode = 1;
    Save(pd);
    map->mode = 1;
    // More than the 100 needed, so the refusals cannot come from a lack of essences.
    ASSERT_TRUE(Item::Add(nullptr, {101, 500}));
    EXPECT_EQ(升级(map, nullptr), map);
    auto stranger = NewPerson(文字::将名[1], 0);  // never stored
    EXPECT_EQ(升级(stranger, nullptr), stranger);
    EXPECT_EQ(Count(101), 500);
}

// The yield is the experience plus a bonus for growth, less an amount by level from 分解表. The bonus
// is 100 at growth 0 and 500 at 0.22. A level without its experience gives 0 and not a negative
// amount, and levels above 20 give a flat 100000.
TEST(LeaderDecomposition, Essences) {
    struct Case {
        int lv, exp;
        float growth;
        int m;
    } cases[] = {
        {1, 0, 0.22f, 500},         {20, 247000, 0.1f, 98000},
        {2, 100, 0.13f, 250},       {10, 28500, 0.19f, 16700},
        {21, 300000, 0.2f, 100000}, {30, 0, 0, 100000},
        {10, 0, 0.1f, 0},           {1, 0, 0, 100},
    };
    for (const auto& c : cases) {
        Person p;
        p.lv = c.lv;
        p.exp = c.exp;
        p.总成长 = c.growth;
        EXPECT_EQ(分解exp(p), c.m) << c.lv << " " << c.exp;
    }
}

TEST_F(LeaderLevels, DecompositionPaysReturnsSealsAndRemovesTheLeader) {
    auto p = Stored(4, 12, 经验表[11], 0.22f);
    auto pd = Load();
    auto& s = *(*pd->persons)[0];
    // The seals are set on the stored leader only, while 分解 gets the older copy p. They still come
    // back, so the payout goes by the stored entry.
    s.宝石 = List<int>::New({10006, 10003, 10006});
    (*s.属性)[3] = 1;
    Save(pd);
    分解(*p);
    auto back = Load();
    EXPECT_EQ(back->persons.Count(), 0);
    EXPECT_EQ(Count(104), 经验表[11] + 500 - 分解表[12]);
    EXPECT_EQ(Count(10006), 2);
    EXPECT_EQ(Count(10003), 1);
    ASSERT_EQ(notices.lines.size(), 1u);
    EXPECT_EQ(notices.lines[0], "Show " + Item规则::GetPic(104) + " " +
                                    std::to_string(经验表[11] + 500 - 分解表[12]) + " " + Item::Name(104));
}

TEST_F(LeaderLevels, DecompositionPassesOverLockedEntries) {
    auto p = Stored(2, 1, 0, 0.1f);
    auto pd = Load();
    // The copy is made before the first entry is locked, so the twin stays unlocked and is the one
    // that 分解 can take.
    auto twin = New<Person>(*(*pd->persons)[0]);  // an old roster sharing one id
    twin->lv = 3;
    twin->exp = 500;
    (*pd->persons)[0]->锁定 = true;
    pd->persons->push_back(twin);
    Save(pd);
    分解(*p);
    auto back = Load();
    ASSERT_EQ(back->persons.Count(), 1);
    EXPECT_TRUE((*back->persons)[0]->锁定);
    // The amount comes from the twin's level 3 and 500 experience, which proves that the locked
    // level 1 entry was not the one paid out.
    EXPECT_EQ(Count(102), 500 + 100 - 分解表[3]);

    // The locked one alone: nothing happens and nothing is shown.
    notices.lines.clear();
    分解(*p);
    EXPECT_EQ(Load()->persons.Count(), 1);
    EXPECT_TRUE(notices.lines.empty());
}

TEST_F(LeaderLevels, AStrangerDecomposesIntoNothingButLeaves) {
    auto p = NewPerson("无名", 0);
    p->总成长 = 0.22f;
    auto pd = Load();
    pd->persons->push_back(p);
    // With a profile passed in, the change is made in that object, so the checks read pd and not
    // the file.
    分解(*p, pd);  // the caller saves
    EXPECT_EQ(pd->persons.Count(), 0);
    EXPECT_EQ(pd->items->Get(99), 0);
    // 99 lies just below the first essence id. Get gives 0 for an entry that holds 0 as well, so
    // TryGet is needed to show that no entry was made.
    EXPECT_FALSE(pd->items->TryGet(99));
    EXPECT_EQ(notices.lines.size(), 1u);
}

}  // namespace
}  // namespace fh
