// Summon pity: the two counters that force a 帅 and a 王, and leaders joining the roster.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/skills/person_rules.h"
#include "leader_fixture.h"

namespace fh {
namespace {

using LeaderPity = testing::LeaderProfile;

// Builds a leader whose growth rate, and so whose natural grade, is fixed by the test. It has not
// joined the roster yet; that happens when it is passed to 加将保底.
Ref<Person> Summoned(float growth) {
    auto p = NewPerson(文字::将名[0], 0);
    p->总成长 = growth;
    return p;
}

// Index 0 holds the 帅 counter and index 1 the 王 counter. The ASSERT leaves only this helper when a
// save fails, so the calling test would still run on with the old counters.
void SetCounters(int 帅, int 王) {
    auto pd = *LoadPlayerData();
    pd->保底 = Arr<int>::New({帅, 王});
    ASSERT_TRUE(SavePlayerData(pd));
}

// Loads the profile again on each call, so the tests compare what was saved and not an object they
// still hold.
std::vector<int> Counters() {
    return *(*LoadPlayerData())->保底;
}

// A counter at 2 only counts down, and a counter at 1 makes the next summon a forced one. From {2,
// 2} the first leader gives {1, 1} and keeps its 0.1 growth. Both grades are then due, and 王 goes
// first.
TEST_F(LeaderPity, ThreePlainSummonsFromTwoAndTwo) {
    SetCounters(2, 2);
    Log::Capture log;
    auto a = Summoned(0.1f);
    加将保底(a, true);
    EXPECT_EQ(Counters(), (std::vector<int>{1, 1}));
    EXPECT_FLOAT_EQ(a->总成长, 0.1f);
    EXPECT_TRUE(log.Contains("王保底1 帅保底1"));

    auto b = Summoned(0.1f);
    加将保底(b, true);
    EXPECT_EQ(Get成长(*b), 5);  // forced 王
    EXPECT_LE(b->总成长, 0.2344f + 1e-6f);
    auto c2 = Counters();
    // A forced 王 restarts only its own counter. 帅 stays at 1, which is why the third summon is
    // forced as well.
    EXPECT_EQ(c2[0], 1);
    EXPECT_GE(c2[1], 18);
    EXPECT_LE(c2[1], 24);

    auto c = Summoned(0.1f);
    加将保底(c, true);
    EXPECT_EQ(Get成长(*c), 4);  // forced 帅
    EXPECT_LE(c->总成长, 0.21f);
    auto c3 = Counters();
    EXPECT_GE(c3[0], 9);
    EXPECT_LE(c3[0], 12);
    EXPECT_EQ(c3[1], c2[1] - 1);

    auto pd = *LoadPlayerData();
    ASSERT_EQ(pd->persons.Count(), 3);
    EXPECT_EQ(pd->生涯->person, 3);
    EXPECT_NEAR((*pd->persons)[1]->总成长, b->总成长, 1e-7);
}

// The start values and the growth rate together decide the result. With 0.16 and {1, 7} the plain
// roll is raised to grade 4, 帅 restarts and 王 drops to 6.
TEST_F(LeaderPity, NaturalGradesAndTheCounters) {
    struct Case {
        float growth;
        int 帅, 王;
        // Expected: exact value, or −1 for "reset" (帅 9..12, 王 18..24).
        int 帅after, 王after;
        int grade;
    } cases[] = {
        {0.22f, 5, 7, 5, -1, 5},  // natural 王: the 帅 counter stays
        {0.22f, 1, 1, 1, -1, 5},  // even when both are due
        {0.19f, 5, 7, -1, 6, 4},  // natural 帅: 王 counts down, 帅 resets
        {0.16f, 5, 7, 4, 6, 3},   // plain: both count down
        {0.16f, 1, 7, -1, 6, 4},  // 帅 due
        {0.16f, 5, 1, 5, -1, 5},  // 王 due
        {0.f, 2, 2, 1, 1, 0},     // a grade-0 leader counts as plain
    };
    for (const auto& c : cases) {
        SetCounters(c.帅, c.王);
        auto p = Summoned(c.growth);
        加将保底(p, true);
        auto k = Counters();
        if (c.帅after >= 0)
            EXPECT_EQ(k[0], c.帅after) << c.growth << " " << c.帅 << " " << c.王;
        else
            EXPECT_TRUE(k[0] >= 9 && k[0] <= 12) << k[0];
        if (c.王after >= 0)
            EXPECT_EQ(k[1], c.王after) << c.growth << " " << c.帅 << " " << c.王;
        else
            EXPECT_TRUE(k[1] >= 18 && k[1] <= 24) << k[1];
        EXPECT_EQ(Get成长(*p), c.grade) << c.growth << " " << c.帅 << " " << c.王;
    }
}

// An array of the wrong length is replaced by a new pair, and the same call already counts as a
// summon. The ranges are therefore one below a reset: 8 to 11 instead of 9 to 12, and 17 to 23
// instead of 18 to 24.
TEST_F(LeaderPity, MissingCountersStartAfresh) {
    auto pd = *LoadPlayerData();
    pd->保底 = Arr<int>::New({3});
    加将保底(Summoned(0.13f), true, pd);  // the caller saves
    ASSERT_EQ(pd->保底.Length(), 2);
    EXPECT_TRUE((*pd->保底)[0] >= 8 && (*pd->保底)[0] <= 11);
    EXPECT_TRUE((*pd->保底)[1] >= 17 && (*pd->保底)[1] <= 23);
    EXPECT_EQ(pd->persons.Count(), 1);
    // With a profile passed in, the leader is added only to that object. The stored roster stays
    // empty until the caller saves.
    EXPECT_EQ((*LoadPlayerData())->persons.Count(), 0);
}

TEST_F(LeaderPity, SettlementAndGiftLeadersLeaveTheCounters) {
    SetCounters(2, 2);
    加将保底(Summoned(0.1f), false);
    加将保底(Summoned(0.1f), false);
    EXPECT_EQ(Counters(), (std::vector<int>{2, 2}));
    auto pd = *LoadPlayerData();
    EXPECT_EQ(pd->persons.Count(), 2);
    EXPECT_EQ(pd->生涯->person, 2);
    EXPECT_FLOAT_EQ((*pd->persons)[1]->总成长, 0.1f);
}

// The twin is a copy of a leader that has already joined, so it arrives with an id in use. Joining
// gives it a higher one, and the caller's object carries the same new id as the stored leader.
TEST_F(LeaderPity, ALeaderNeverJoinsUnderATakenId) {
    auto a = Summoned(0.1f);
    加将保底(a, false);
    auto twin = New<Person>(*a);
    twin->lj = List<Ref<技能>>::New();
    加将保底(twin, false);
    auto pd = *LoadPlayerData();
    ASSERT_EQ(pd->persons.Count(), 2);
    EXPECT_LT((*pd->persons)[0]->id, (*pd->persons)[1]->id);
    EXPECT_EQ((*pd->persons)[1]->id, twin->id);
}

}  // namespace
}  // namespace fh
