// Leader construction, tables, growth grades and rolls, preset leaders and the migration of old records.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_pool.h"
#include "leader_fixture.h"
#include "records/text_tables.h"

namespace fh {
namespace {

using LeaderTables = testing::LeaderProfile;

// Entry L is 100 times the sum of the squares from 1 to L, so it runs 0, 100, 500, 1400. The last
// entry is a fixed 300000 and is checked apart, since the formula would give 287000 for L = 20.
TEST(LeaderTablesStatic, ExperienceTableFollowsTheSquareSumRule) {
    for (int L = 0; L < 20; L++)
        EXPECT_EQ(经验表[static_cast<size_t>(L)], 100 * L * (L + 1) * (2 * L + 1) / 6) << L;
    EXPECT_EQ(经验表[20], 300000);
    for (const auto& row : 成长表) {
        int sum = 0;
        for (int w : row) sum += w;
        // The weights are shares of 100. A changed weight has to be balanced by another one in the
        // same row.
        EXPECT_EQ(sum, 100);
    }
}

// Valid rows are 0 to 11 for the leaders and 0 to 2 for the presets. Any other index gives an
// empty result instead of an array, so callers with an unchecked index must test it.
TEST(LeaderTablesStatic, GrowthRowsAreBoundsChecked) {
    EXPECT_EQ(*成长表行(11), (std::vector<int>{38, 28, 17, 5, 4, 8}));
    EXPECT_EQ(*预设成长行(2), (std::vector<int>{30, 25, 25, 10, 5, 5}));
    for (int bad : {-1, 12, 1000}) EXPECT_FALSE(成长表行(bad)) << bad;
    for (int bad : {-1, 3}) EXPECT_FALSE(预设成长行(bad)) << bad;
    // Each call gives its own array.
    auto a = 预设成长行(0);
    (*a)[0] = 99;
    EXPECT_EQ((*预设成长行(0))[0], 15);
}

// Each grade includes its lower bound: 0.21 is already 5 and 0.2099 still 4. Any rate above zero
// is at least grade 1, and zero or less is grade 0, which has no name.
TEST(LeaderTablesStatic, GrowthGrades) {
    const std::pair<float, int> cases[] = {
        {0.21f, 5}, {0.2344f, 5}, {0.2099f, 4}, {0.18f, 4}, {0.1799f, 3}, {0.15f, 3},
        {0.12f, 2}, {0.1199f, 1}, {0.0001f, 1}, {0.f, 0},   {-0.5f, 0},
    };
    for (const auto& [g, grade] : cases) EXPECT_EQ(成长等级(g), grade) << g;
    EXPECT_EQ(成长名(5), "王");
    EXPECT_EQ(成长名(1), "卒");
    EXPECT_EQ(成长名(0), "");
}

TEST(LeaderTablesStatic, GrowthRollAllowsOnlyTheBandsOfTheScroll) {
    // Lowest grade each scroll id may give; every allowed grade must also turn up.
    const std::pair<int, int> cases[] = {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 5}, {10, 5}, {0, 1}};
    for (const auto& [x, lowest] : cases) {
        Random::Seed(static_cast<uint64_t>(x) + 100);
        std::set<int> seen;
        for (int i = 0; i < 3000; i++) {
            const float g = 最终成长(x);
            ASSERT_GE(g, 0.08f);
            ASSERT_LE(g, 0.2344f + 1e-6f);
            seen.insert(成长等级(g));
        }
        EXPECT_EQ(*seen.begin(), lowest) << x;
        EXPECT_EQ(*seen.rbegin(), 5) << x;
        // Lowest and highest grade are known by now, so the number of different grades shows that
        // none between them is missing. Scroll 6 must give 3, 4 and 5, which is 6 − 3 = 3 grades.
        EXPECT_EQ(static_cast<int>(seen.size()), 6 - lowest) << x;
    }
}

// The tolerance of 0.015 is more than four standard deviations for every band at 20000 rolls. A
// failure therefore points to changed weights rather than to an unlucky seed.
TEST(LeaderTablesStatic, GrowthBandsFollowTheirWeights) {
    Random::Seed(3);
    std::array<int, 6> byGrade{};
    const int n = 20000;
    for (int i = 0; i < n; i++) byGrade[static_cast<size_t>(成长等级(最终成长(4)))]++;
    // Weights 5, 12, 25, 30, 28 of 100 for grades 王 … 卒.
    const std::pair<int, double> expect[] = {{5, 0.05}, {4, 0.12}, {3, 0.25}, {2, 0.30}, {1, 0.28}};
    for (const auto& [grade, share] : expect)
        EXPECT_NEAR(byGrade[static_cast<size_t>(grade)] / double(n), share, 0.015) << grade;
}

TEST(LeaderTablesStatic, ConstructorsAndStrictlyIncreasingIds) {
    // The clock stands still while the four leaders are made. Their ids must increase all the
    // same, so they cannot depend on time passing between two calls.
    Clock::SetFixed(DateTime::FromParts(2026, 5, 1, 12));
    auto a = NewPerson(文字::将名[3], 0);
    auto b = NewPerson(文字::将名[3], 0);
    auto c = NewPerson("", "", 0);
    auto d = CopyPerson(*a);
    Clock::Reset();
    EXPECT_LT(a->id, b->id);
    EXPECT_LT(b->id, c->id);
    EXPECT_LT(c->id, d->id);

    EXPECT_EQ(a->NameX, std::string(文字::将名[3]));
    EXPECT_EQ(a->pic, std::string(文字::将名[3]));
    // A name from the roster brings its own row of growth weights. The unknown name below gets 1
    // for each attribute and has no roster index.
    EXPECT_EQ(*a->成长, (std::vector<int>{31, 23, 17, 8, 6, 15}));
    EXPECT_EQ(a->lv, 1);
    EXPECT_TRUE(a->nameX.null());

    auto s = NewPerson("无名", 1);
    EXPECT_EQ(*s->成长, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(将序(*s), -1);
    auto withPic = NewPerson("某", "某像", 1);
    EXPECT_EQ(withPic->pic, "某像");
    EXPECT_EQ(c->pic, "");

    a->lj->push_back(New<技能>(7, 0.2f, New<效果>(51, true, std::initializer_list<float>{0.05f}), nullptr));
    a->lv = 5;
    // The copy gets its own skill list, but the entries are the same skill objects, so a change to
    // a skill shows in both leaders. Level and growth weights are not taken over: the copy starts
    // at level 1 with weights of 1.
    auto copy = CopyPerson(*a);
    EXPECT_NE(copy->lj.get(), a->lj.get());
    ASSERT_EQ(copy->lj.Count(), 1);
    EXPECT_EQ((*copy->lj)[0].get(), (*a->lj)[0].get());
    EXPECT_EQ(copy->lv, 1);
    EXPECT_EQ(*copy->成长, (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

// An old level turns into 100 experience for each level above the first, so level 3 gives 200. The
// new lv is then read from the experience table: 200 lies between 100 and 500, which is level 2.
// The old field is set to 0 afterwards.
TEST(LeaderTablesStatic, MigrationOfOldRecords) {
    Random::Seed(11);
    Person p;
    p.NameX = std::string(文字::将名[2]);
    p.level = 3;
    p.成长 = nullptr;
    p.属性 = Arr<int>::New({4, 5});
    p.宝石 = nullptr;
    p.lj = nullptr;
    更新(p);
    EXPECT_EQ(p.exp, 200);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.lv, 2);
    EXPECT_GE(p.总成长, 0.08f);
    // A migrated leader can reach grade 4 at most, because 0.19 is below the 0.21 that grade 5
    // needs.
    EXPECT_LE(p.总成长, 0.19f);
    EXPECT_EQ(*p.成长, (std::vector<int>{24, 21, 18, 12, 8, 17}));
    EXPECT_EQ(*p.属性, (std::vector<int>{4, 5, 0, 0, 0, 0}));  // short arrays keep what they hold
    ASSERT_TRUE(p.宝石);
    EXPECT_TRUE(p.宝石->empty());
    ASSERT_TRUE(p.lj);

    // A rate already drawn stays; a stranger's missing weights stay missing.
    Person q;
    q.NameX = "无名";
    q.总成长 = 0.2f;
    q.成长 = nullptr;
    q.exp = 700;
    q.lv = 3;
    更新(q);
    EXPECT_EQ(q.总成长, 0.2f);
    EXPECT_FALSE(q.成长);
    EXPECT_EQ(q.lv, 3);  // no legacy level: lv untouched

    // A legacy level past the table stays at the top level.
    Person old;
    old.level = 5000;
    更新(old);
    EXPECT_EQ(old.exp, 499900);
    EXPECT_EQ(old.lv, 20);
}

// Each default Person has no growth rate yet, so 更新 draws one. 500 draws must turn up grades 1 to
// 4 and no 5.
TEST(LeaderTablesStatic, MigratedRatesCoverSeveralGrades) {
    Random::Seed(5);
    std::set<int> grades;
    for (int i = 0; i < 500; i++) {
        Person p;
        更新(p);
        grades.insert(Get成长(p));
    }
    EXPECT_EQ(grades, (std::set<int>{1, 2, 3, 4}));
}

// Levels 1 to 21 are accepted, and 0 and 22 give null. The leader index wraps around the twelve
// names in both directions: 13 becomes 1 and −1 becomes 11.
TEST(LeaderTablesStatic, PresetLeaders) {
    技能池::建筑技能池();
    Random::Seed(2);
    EXPECT_EQ(GetPerson(0, 0.2f, 10, 0, "甲"), nullptr);
    EXPECT_EQ(GetPerson(0, 0.2f, 10, 22, "甲"), nullptr);

    auto one = GetPerson(13, 0.2f, 12, 1, "乙");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->NameX, std::string(文字::将名[1]));
    EXPECT_EQ(one->nameX, "乙");
    EXPECT_EQ(one->exp, 0);
    EXPECT_EQ(one->lv, 1);
    EXPECT_EQ(one->mode, 0);
    int sum = 0;
    for (int a : *one->属性) sum += a;
    // The third argument is the number of attribute points, and all 12 must be handed out however
    // they are spread.
    EXPECT_EQ(sum, 12);
    // Initial skills only: one exclusive skill and at most two random ones.
    EXPECT_GE(one->lj.Count(), 2);
    EXPECT_LE(one->lj.Count(), 3);

    auto high = GetPerson(-1, 0.15f, 0, 21, "丙");
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->NameX, std::string(文字::将名[11]));
    // A preset leader of a higher level starts with the experience that level needs, here the last
    // entry of the table. Its skills have been levelled up too, hence the larger skill total
    // compared below.
    EXPECT_EQ(high->exp, 300000);
    EXPECT_EQ(high->lv, 21);
    EXPECT_GT(Get技能lv(*high), Get技能lv(*one));
}

TEST(LeaderTablesStatic, SummonedLeadersFollowTheirScroll) {
    技能池::建筑技能池();
    // Scroll, lowest growth grade, fewest and most attribute points (scroll 4: above its grade).
    struct Case {
        // −1 marks scroll 4, whose minimum depends on the grade drawn: at least grade + 1 points,
        // so 2 for grade 1 and 6 for grade 5.
        int scroll, lowestGrade, fewest;
    };
    const Case cases[] = {{5, 2, 3}, {6, 3, 4}, {7, 4, 5}, {8, 5, 6}, {9, 5, 7}, {10, 5, 8}, {4, 1, -1}};
    for (const Case& c : cases) {
        Random::Seed(static_cast<uint64_t>(c.scroll) + 7);
        std::set<int> sums;
        for (int i = 0; i < 400; i++) {
            auto p = GetPerson(i - 200, c.scroll);
            ASSERT_NE(p, nullptr);
            // The index runs from −200 to 199 to cover negative values. In C++ the remainder keeps
            // the sign, so 12 is added before the second modulo: −200 % 12 is −8, which becomes 4.
            ASSERT_EQ(p->NameX, std::string(文字::将名[static_cast<size_t>(((i - 200) % 12 + 12) % 12)]));
            ASSERT_EQ(p->lv, 1);
            ASSERT_EQ(p->exp, 0);
            ASSERT_EQ(p->mode, 0);
            const int grade = Get成长(*p);
            ASSERT_GE(grade, c.lowestGrade) << c.scroll;
            int sum = 0;
            for (int a : *p->属性) sum += a;
            ASSERT_GE(sum, c.fewest >= 0 ? c.fewest : grade + 1) << c.scroll;
            ASSERT_LE(sum, 10) << c.scroll;
            sums.insert(sum);
            // The exclusive skill and two draws.
            ASSERT_GE(p->lj.Count(), 2);
            ASSERT_LE(p->lj.Count(), 3);
        }
        // Staying within the limits is not enough: over 400 leaders both the maximum of 10 points
        // and the scroll's minimum must really occur.
        EXPECT_TRUE(sums.contains(10)) << c.scroll;
        if (c.fewest >= 0) {
            EXPECT_TRUE(sums.contains(c.fewest)) << c.scroll;
        }
    }
}

// Scroll 4 gives grade 5 only 5 times in 100, so 600 leaders hold about 30 of them, enough for all
// five grades to appear. The twelve leaders must all turn up too.
TEST(LeaderTablesStatic, TheSettlementLeaderDrawsEveryGrade) {
    技能池::建筑技能池();
    Random::Seed(31);
    std::set<int> grades;
    std::set<int> kinds;
    for (int i = 0; i < 600; i++) {
        auto p = GetPerson(Random::Range(0, 12), 4);
        grades.insert(Get成长(*p));
        kinds.insert(将序(*p));
    }
    EXPECT_EQ(grades, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(kinds.size(), 12u);
}

TEST_F(LeaderTables, ProfileMigrationRunsTheLeaderUpdate) {
    // The registration must come before 更新130, which reaches the leader update through it. Without
    // it the old leader would keep its level and its missing weights.
    注册领袖迁移();
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = 1300;
    auto p = New<Person>();
    p->NameX = std::string(文字::将名[0]);
    p->level = 4;
    p->成长 = nullptr;
    pd->persons->push_back(p);
    auto r = pd->更新130();
    ASSERT_TRUE(r);
    EXPECT_TRUE(*r);
    // The profile was never saved by the test itself, so finding the leader here also shows that
    // the migration stored its result.
    auto back = Load();
    ASSERT_EQ(back->persons.Count(), 1);
    const auto& q = *(*back->persons)[0];
    EXPECT_EQ(q.exp, 300);
    EXPECT_EQ(q.lv, 2);
    EXPECT_GT(q.总成长, 0.f);
    EXPECT_EQ(*q.成长, (std::vector<int>{15, 15, 15, 15, 15, 25}));
}

// The shared skill sits at index 0 in one leader and at index 1 in the other. Comparing the
// pointers after loading shows that saving keeps the identity of an object and not just equal
// values; two separate copies would level up independently.
TEST_F(LeaderTables, TwoLeadersSharingASkillStillShareItAfterASaveAndALoad) {
    auto shared = New<技能>(7, 0.2f, New<效果>(51, true, std::initializer_list<float>{0.05f}), nullptr);
    auto a = NewPerson(文字::将名[0], 0);
    auto b = NewPerson(文字::将名[1], 0);
    a->lj->push_back(shared);
    b->lj->push_back(New<技能>(8, 0.1f, New<效果>(52, false, std::initializer_list<float>{3}), nullptr));
    b->lj->push_back(shared);
    auto pd = Load();
    pd->persons->push_back(a);
    pd->persons->push_back(b);
    Save(pd);

    auto back = Load();
    ASSERT_EQ(back->persons.Count(), 2);
    const auto& la = *(*back->persons)[0];
    const auto& lb = *(*back->persons)[1];
    ASSERT_EQ(la.lj.Count(), 1);
    ASSERT_EQ(lb.lj.Count(), 2);
    EXPECT_EQ((*la.lj)[0].get(), (*lb.lj)[1].get());
    // The other skill must remain a separate object, which rules out a loader that merges too
    // much.
    EXPECT_NE((*lb.lj)[0].get(), (*lb.lj)[1].get());
    EXPECT_EQ((*la.lj)[0]->id, 7);
    EXPECT_FLOAT_EQ((*(*la.lj)[0]->效果s)[0]->l->at(0), 0.05f);
    EXPECT_EQ(la.id, a->id);
    EXPECT_LT(la.id, lb.id);
    // A change through one leader shows through the other.
    (*la.lj)[0]->lv = 4;
    EXPECT_EQ((*lb.lj)[1]->lv, 4);
}

}  // namespace
}  // namespace fh
