/*
 * Drives the skill pools through their public calls and checks the catalogue rows, the random
 * draws and the labels. Most draw tests seed the shared generator, pass a fresh leader to a
 * getter, then compare the returned skill with its catalogue row and with the leader's list.
 * Expected strengths start from a row's base strength, which is its first effect value divided by
 * its first coefficient. Tests that draw building rows call 建筑技能池() beforehand. The generator, the
 * building pool and the environment source outlive a single test, so a test that installs a source
 * also removes it.
 */
#include "game/skills/skill_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/text_tables.h"

namespace fh {
namespace {

// The level is written after construction because the constructor takes none. Nothing here ties x
// to the values in e, so a test may hold a skill of strength 0.6 whose effect value is 0.
Ref<技能> Skill(int id, float x, int lv, Ref<效果> e, Ref<条件> c = nullptr) {
    auto j = New<技能>(id, x, e, c);
    j->lv = lv;
    return j;
}

Ref<效果> E(int id, bool pct, std::initializer_list<float> l) {
    return New<效果>(id, pct, l);
}

// Reads the first value of the first effect without checking, so the skill needs at least one
// effect with a non-empty list.
float L0(const Ref<技能>& j) {
    return (*(*j->效果s)[0]->l)[0];
}
// Returns a copy of the value list, so what a test compares no longer depends on the skill.
std::vector<float> Values(const 技能& j, size_t i) {
    return *(*j.效果s)[i]->l;
}

// A leader is tied to the roster by name alone, so setting NameX from position k is enough for 将序
// to give k back. k must lie inside 将名.
Person RosterLeader(int k) {
    Person p;
    p.NameX = std::string(文字::将名[static_cast<size_t>(k)]);
    return p;
}

TEST(技能池, PoolsHoldEveryRowAtItsPosition) {
    // A row's id is base plus its position. Terrain, for example, has base 5000 and 7 rows, so its
    // ids run from 5000 to 5006. Inserting a row in the middle would shift the ids after it.
    struct Pool {
        const std::vector<技能模板>& rows;
        int base;
        size_t count;
        int mode;
    };
    const Pool pools[] = {
        {技能池::通用(), 0, 23, 1},     {技能池::核心(), 1000, 41, 2},  {技能池::都城(), 2000, 15, 6},
        {技能池::主动(), 3000, 9, 3},   {技能池::资源(), 4000, 10, 7},  {技能池::地形(), 5000, 7, 8},
        {技能池::天道(), 6000, 25, 10}, {技能池::专属(), 20000, 36, 4},
    };
    for (auto& p : pools) {
        ASSERT_EQ(p.rows.size(), p.count) << p.base;
        for (size_t k = 0; k < p.rows.size(); k++) {
            EXPECT_EQ(p.rows[k].id, p.base + static_cast<int>(k));
            EXPECT_EQ(p.rows[k].mode, p.mode) << p.rows[k].id;
            // Compares addresses, not contents: the lookup must return the row inside the pool
            // itself, not a copy of it.
            EXPECT_EQ(技能池::模板(p.rows[k].id), &p.rows[k]);
            EXPECT_GT(p.rows[k].效果s.Count(), 0) << p.rows[k].id;
        }
    }
    ASSERT_EQ(技能池::特殊().size(), 2u);
    EXPECT_EQ(技能池::特殊()[0].id, 9000);
    EXPECT_EQ(技能池::特殊()[1].id, 9001);
    // The trait descriptions are kept in a list of their own beside the rows, so adding a trait
    // means adding its line too.
    EXPECT_EQ(技能池::天道Des().size(), 技能池::天道().size());
    EXPECT_EQ(技能池::特效()[7], "魔球");
    EXPECT_EQ(技能池::特效()[8], "魔球");
    // 23, 1041 and 20036 are the first ids past the end of their pools. They must give null and
    // not run on into another pool.
    EXPECT_EQ(技能池::模板(23), nullptr);
    EXPECT_EQ(技能池::模板(1041), nullptr);
    EXPECT_EQ(技能池::模板(20036), nullptr);
    EXPECT_EQ(技能池::模板(-1), nullptr);
}

TEST(技能池, RowsThatAreNeverDrawnHaveNoWeight) {
    // A weight of 0 gives a row no share of the running sum, so a weighted draw passes over it
    // although the row can still be looked up by id.
    EXPECT_EQ(技能池::通用()[0].权重, 0);
    EXPECT_EQ(技能池::地形()[0].权重, 0);
    for (auto& t : 技能池::特殊()) EXPECT_EQ(t.权重, 0);
    // Every generic row but 0 starts at strength 0.2.
    for (size_t k = 1; k < 技能池::通用().size(); k++) {
        auto& t = 技能池::通用()[k];
        // Dividing the stored value by its coefficient recovers the base strength, and works for
        // negative coefficients too because the signs cancel.
        EXPECT_NEAR((*(*t.效果s)[0]->l)[0] / t.效果系数[0][0], 0.2f, 1e-6f) << t.id;
    }
    // Three exclusive rows per roster leader.
    for (int k = 0; k < 12; k++) {
        int n = 0;
        // Compares the whole role list, so a row shared by two leaders would count for neither.
        // Twelve leaders with three rows each account for the 36 rows of the exclusive pool.
        for (auto& t : 技能池::专属()) n += t.角色 == std::vector<int>{k};
        EXPECT_EQ(n, 3) << k;
    }
}

// The pool is filled on request, and a second request must add nothing: 8 buildings × 11 rows stay
// 88, not 176.
TEST(技能池, BuildingPoolIsFilledOnce) {
    技能池::建筑技能池();
    技能池::建筑技能池();
    const auto& rows = 技能池::建筑();
    ASSERT_EQ(rows.size(), 88u);
    for (int b = 1; b <= 8; b++)
        for (int k = 1; k <= 11; k++) {
            // Rows lie building by building. For b = 5 and k = 7 the position is 4 × 11 + 6 = 50,
            // and the id there is 10507.
            auto& t = rows[static_cast<size_t>((b - 1) * 11 + k - 1)];
            EXPECT_EQ(t.id, 10000 + 100 * b + k);
            EXPECT_EQ(t.mode, 5);
            // Asserted, not just expected, because the next two checks read element 0.
            ASSERT_EQ(t.条件s.Count(), 1);
            EXPECT_EQ((*t.条件s)[0]->id, 7);
            // Condition 7 names the building in x1, which must agree with the hundreds digit of
            // the id.
            EXPECT_EQ((*t.条件s)[0]->x1, b);
            EXPECT_NEAR((*(*t.效果s)[0]->l)[0] / t.效果系数[0][0], 0.2f, 1e-6f);
            EXPECT_EQ(技能池::模板(t.id), &t);
        }
    // Position 10 is building 1, row 11, so id 10111.
    EXPECT_EQ(rows[10].权重, 60);
    EXPECT_EQ((*rows[10].效果s)[0]->id, 53);
}

// The r that the next weighted draw will use, read without moving the generator.
int PeekRange(int sum) {
    // The saved state is put back after the draw, so the code under test sees the same r. That
    // holds only if its first draw is also Range(0, sum).
    auto s = Random::rng().state();
    int r = Random::Range(0, sum);
    Random::rng().set_state(s);
    return r;
}

TEST(技能池, WeightedDrawTakesTheFirstRunningSumAboveR) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> ends;  // running sums: r below ends[i] (and not below ends[i-1]) draws i
    };
    // In the first case r = 0 already gives index 1, because 0 is not below the end 0, and r = 200
    // gives index 2. In the second case r = 5 steps over the two empty spans to index 3.
    const Case cases[] = {
        {{0, 200, 100}, {0, 200, 300}},
        {{5, 0, 0, 1}, {5, 5, 5, 6}},
        {{1}, {1}},
    };
    for (auto& c : cases) {
        const int sum = c.ends.back();
        std::set<int> seen;
        for (uint64_t seed = 0; seed < 200; seed++) {
            Random::Seed(seed);
            const int r = PeekRange(sum);
            // The loop stops inside the list because r is below the sum, which is the last end.
            int expect = 0;
            while (r >= c.ends[static_cast<size_t>(expect)]) expect++;
            EXPECT_EQ(技能池::权重抽取(c.weights), expect);
            seen.insert(expect);
        }
        // Over 200 seeds each index with a positive weight must turn up at least once, and an
        // index with weight 0 not at all.
        for (size_t i = 0; i < c.weights.size(); i++)
            EXPECT_EQ(seen.count(static_cast<int>(i)), c.weights[i] > 0 ? 1u : 0u);
    }
    // With no weights, or weights that add up to 0, there is nothing to draw and the answer is -1,
    // which a caller must test before using it as an index.
    EXPECT_EQ(技能池::权重抽取({}), -1);
    EXPECT_EQ(技能池::权重抽取({0, 0}), -1);
}

TEST(Get通用, NewSkillStartsAtTheRowsBaseStrength) {
    for (uint64_t seed = 0; seed < 300; seed++) {
        Random::Seed(seed);
        Person p;
        auto j = 技能池::Get通用(p, true);
        ASSERT_NE(j, nullptr);
        // Generic ids start at 0, so the id serves as the row's position.
        auto& t = 技能池::通用()[static_cast<size_t>(j->id)];
        const float c = t.效果系数[0][0];
        EXPECT_NE(j->id, 0);
        EXPECT_EQ(j->lv, 1);
        EXPECT_EQ(j->条件s.Count(), 0);
        EXPECT_EQ(j->效果s.Count(), 1);
        // Base 0.2 up to 1.5 × base, or up to 0.875 × base + 0.125 below 0: both end at 0.3.
        EXPECT_GE(j->x, 0.2f - 1e-6f);
        EXPECT_LE(j->x, 0.3f + 1e-6f);
        EXPECT_FLOAT_EQ(L0(j), j->x * c);
        ASSERT_EQ(p.lj.Count(), 1);
        // The leader must hold the very object that was returned, not an equal copy.
        EXPECT_EQ((*p.lj)[0], j);
    }
    Person q;
    // With false the skill is only a candidate and the leader's list stays as it was.
    技能池::Get通用(q, false);
    EXPECT_EQ(q.lj.Count(), 0);
}

TEST(Get通用, OwnedSkillLevelsUpInPlace) {
    for (uint64_t seed = 0; seed < 200; seed++) {
        Random::Seed(seed);
        Person p;
        // Holding the 22 drawable generic rows means that whatever the draw picks is already
        // owned, so each seed takes the level-up path.
        for (int id = 1; id <= 22; id++) p.lj->push_back(Skill(id, 0.6f, 2, E(1, true, {0})));
        auto j = 技能池::Get通用(p, true);
        const float c = 技能池::通用()[static_cast<size_t>(j->id)].效果系数[0][0];
        EXPECT_EQ(j->lv, 3);
        // A negative coefficient closes part of the gap to 1: 0.6 + 0.4 × 0.2 = 0.68 and 0.6 + 0.4
        // × 0.3 = 0.72. Any other adds a full step of 0.2 to 0.3 to the held strength, with no
        // ceiling at this point.
        if (c < 0) {
            EXPECT_GE(j->x, 0.68f - 1e-6f);
            EXPECT_LE(j->x, 0.72f + 1e-6f);
        } else {
            EXPECT_GE(j->x, 0.8f - 1e-6f);
            EXPECT_LE(j->x, 0.9f + 1e-6f);
        }
        ASSERT_EQ(p.lj.Count(), 22);
        // The levelled skill keeps its slot, and the count of 22 shows that no second copy was
        // added.
        EXPECT_EQ((*p.lj)[static_cast<size_t>(j->id - 1)], j);
    }
}

TEST(Get通用, NegativeCoefficientApproachesItWithoutPassingIt) {
    Random::Seed(3);
    Person p;
    // 0.2 × -0.5 = -0.1, so the held value fits a row whose coefficient, and therefore limit, is
    // -0.5.
    p.lj->push_back(Skill(6, 0.2f, 1, E(6, true, {-0.1f})));
    for (int i = 0; i < 3000; i++) 技能池::Get通用(p, true);
    // Taken after the loop, since the draws change the list and a reference from before could
    // point at an element that has been moved.
    auto& j = (*p.lj)[0];
    ASSERT_EQ(j->id, 6);
    // More than 10 levels means at least ten level-ups, each leaving at most 0.8 of the gap. The
    // gap of 0.8 shrinks to 0.086 or less, so the strength is at least 0.914 and the value about
    // -0.457 or beyond, which satisfies the -0.45 check.
    EXPECT_GT(j->lv, 10);
    EXPECT_LE(j->x, 1.f);
    EXPECT_GE(L0(j), -0.5f);
    EXPECT_LT(L0(j), -0.45f);
}

TEST(Get都城, NewOwnedAndZeroStrength) {
    for (uint64_t seed = 0; seed < 100; seed++) {
        Random::Seed(seed);
        Person p;
        auto j = 技能池::Get都城(p, true);
        EXPECT_GE(j->id, 2000);
        EXPECT_LT(j->id, 2015);
        // The base strength is the one the row's own value stands at: 0.2 for most rows, 1/3 for
        // 2011, 0.25 for 2013 and 2014.
        auto& row = *技能池::模板(j->id);
        const float b = (*(*row.效果s)[0]->l)[0] / row.效果系数[0][0];
        const float expectB = j->id == 2011 ? 1 / 3.f : j->id >= 2013 ? 0.25f : 0.2f;
        EXPECT_NEAR(b, expectB, 1e-6f) << j->id;
        EXPECT_GE(j->x, b - 1e-6f);
        // For a base of 0.2 this upper bound is 0.3, for 0.25 it is 0.34375, and for 1/3 about
        // 0.4167.
        EXPECT_LE(j->x, 0.875f * b + 0.125f + 1e-6f);
        ASSERT_EQ(j->条件s.Count(), 1);
        EXPECT_EQ((*j->条件s)[0]->id, 43);
        EXPECT_FLOAT_EQ(L0(j), j->x * 技能池::模板(j->id)->效果系数[0][0]);
    }
    for (uint64_t seed = 0; seed < 100; seed++) {
        Random::Seed(seed);
        Person p;
        // With the 15 capital rows held at 0.5, a draw closes 0.2 to 0.3 of the gap to 1 whichever
        // row it picks: 0.5 + 0.5 × 0.2 = 0.6 and 0.5 + 0.5 × 0.3 = 0.65.
        for (int id = 2000; id < 2015; id++) p.lj->push_back(Skill(id, 0.5f, 1, E(1, true, {0})));
        auto j = 技能池::Get都城(p, true);
        EXPECT_EQ(j->lv, 2);
        EXPECT_GE(j->x, 0.6f - 1e-6f);
        EXPECT_LE(j->x, 0.65f + 1e-6f);
        EXPECT_EQ((*p.lj)[static_cast<size_t>(j->id - 2000)], j);
    }
    // A held capital skill of strength 0 counts as not held: a second copy is appended.
    Random::Seed(5);
    Person p;
    for (int id = 2000; id < 2015; id++) p.lj->push_back(Skill(id, 0, 4, E(1, true, {0})));
    auto j = 技能池::Get都城(p, true);
    // Level 1 and not 5 shows that the held copy at level 4 was ignored, and the count goes from
    // 15 to 16.
    EXPECT_EQ(j->lv, 1);
    EXPECT_EQ(p.lj.Count(), 16);
    EXPECT_EQ(p.lj->back(), j);
}

TEST(Get建筑, DrawsBuildingRowsWithTheirCondition) {
    // Fills the building pool before the first draw from it.
    技能池::建筑技能池();
    for (uint64_t seed = 0; seed < 100; seed++) {
        Random::Seed(seed);
        Person p;
        auto j = 技能池::Get建筑(p, false);
        ASSERT_NE(j, nullptr);
        EXPECT_GE(j->id, 10101);
        EXPECT_LE(j->id, 10811);
        ASSERT_EQ(j->条件s.Count(), 1);
        // 建筑种类 works the building out from the id, so 10507 gives 5, and the drawn skill's
        // condition must name the same one.
        EXPECT_EQ((*j->条件s)[0]->x1, 建筑种类(j->id));
        EXPECT_EQ(p.lj.Count(), 0);
    }
}

TEST(Get主动, StrengthFromTheHeldActiveSkill) {
    for (uint64_t seed = 0; seed < 100; seed++) {
        Random::Seed(seed);
        Person p;
        auto j = 技能池::Get主动(p, true);
        EXPECT_GE(j->x, 0.05f - 1e-6f);
        EXPECT_LE(j->x, 0.15f + 1e-6f);
        EXPECT_EQ(j->lv, 1);
        ASSERT_EQ(j->条件s.Count(), 1);
        EXPECT_EQ((*j->条件s)[0]->id, 66);
        ASSERT_EQ(p.lj.Count(), 1);
        // Template plus strength on the header's duration.
        auto& t = *技能池::模板(j->id);
        // Active rows add strength × coefficient to the template value, unlike generic rows, whose
        // value is strength × coefficient alone.
        EXPECT_FLOAT_EQ(Values(*j, 0)[1], (*(*t.效果s)[0]->l)[1] + j->x * t.效果系数[0][1]);
    }
    int same = 0, other = 0;
    for (uint64_t seed = 0; seed < 200; seed++) {
        Random::Seed(seed);
        Person p;
        // The generic skill sits in front so that the active one has to be found by its id and not
        // by being first in the list.
        p.lj->push_back(Skill(7, 0.2f, 1, E(51, true, {0.05f})));
        p.lj->push_back(Skill(3004, 0.5f, 2, E(44, true, {4, 12, 0.5f, 0})));
        auto j = 技能池::Get主动(p, true);
        // Drawing the held row again raises it by 0.075 to 0.125 and adds a level. A different row
        // starts over at level 1 but takes on most of the held strength, at most 0.05 less.
        if (j->id == 3004) {
            same++;
            EXPECT_EQ(j->lv, 3);
            EXPECT_GE(j->x, 0.575f - 1e-6f);
            EXPECT_LE(j->x, 0.625f + 1e-6f);
        } else {
            other++;
            EXPECT_EQ(j->lv, 1);
            EXPECT_GE(j->x, 0.45f - 1e-6f);
            EXPECT_LE(j->x, 0.5f + 1e-6f);
        }
        ASSERT_EQ(p.lj.Count(), 2);
        // Either way the result lands in the old active skill's slot, so the leader still has one
        // active skill.
        EXPECT_EQ((*p.lj)[1], j);
    }
    // Makes sure that the 200 seeds reached both branches above.
    EXPECT_GT(same, 0);
    EXPECT_GT(other, 0);
}

TEST(Get主动, RowAtAGivenStrength) {
    // This overload takes a position in the active pool, not an id. With 9 rows the valid
    // positions are 0 to 8.
    EXPECT_EQ(技能池::Get主动(9, 1), nullptr);
    EXPECT_EQ(技能池::Get主动(-1, 1), nullptr);
    auto j = 技能池::Get主动(0, 1);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->id, 3000);
    EXPECT_EQ(j->lv, 1);
    EXPECT_FLOAT_EQ(j->x, 1);
    ASSERT_EQ(j->效果s.Count(), 4);
    // At strength 1 each value is template plus coefficient: the duration, second in the first
    // list, goes from 3 to 4.5.
    const std::vector<std::vector<float>> expect = {
        {0, 4.5f, 0.5f, 1}, {-200, -0.06f, 0, 0, -400, -0.03f, 150}, {2.5f, -600, -0.08f}, {-1}};
    for (size_t i = 0; i < expect.size(); i++) {
        auto v = Values(*j, i);
        ASSERT_EQ(v.size(), expect[i].size());
        for (size_t k = 0; k < v.size(); k++) EXPECT_FLOAT_EQ(v[k], expect[i][k]) << i << "," << k;
    }
    // The row keeps its own values.
    EXPECT_FLOAT_EQ((*(*技能池::主动()[0].效果s)[0]->l)[1], 3);
}

TEST(Get资源, TroopsAndGoldGrowWithTimeAndCities) {
    struct Case {
        float t;
        int cities;
        float b;
    };
    // One city gives 3.0 both at 1200 and at 5000, so time has stopped adding by then. Fifteen
    // cities at 600 reach 6.2, so cities can lift the factor above that.
    const Case cases[] = {{0, 1, 1.0f}, {600, 15, 6.2f}, {1200, 1, 3.0f}, {5000, 1, 3.0f}};
    for (auto& c : cases)
        for (uint64_t seed = 0; seed < 60; seed++) {
            Random::Seed(seed);
            auto j = 技能池::Get资源(c.t, c.cities);
            auto& row = *技能池::模板(j->id);
            const int code = (*j->效果s)[0]->id;
            // Only effect codes 100 and 102 grow. Other resource rows keep factor 1, so their row
            // values come through unchanged.
            const float b = code == 100 || code == 102 ? c.b : 1.f;
            EXPECT_FLOAT_EQ(j->x, b);
            EXPECT_FLOAT_EQ(L0(j), (*(*row.效果s)[0]->l)[0] * b);
            ASSERT_EQ(j->条件s.Count(), 1);
            EXPECT_EQ((*j->条件s)[0]->id, 54);
        }
}

TEST(Get核心, NewCoreAndUpgradesUpToItsCap) {
    Random::Seed(9);
    Person p;
    auto j = 技能池::Get核心(p);
    EXPECT_GE(j->id, 1000);
    EXPECT_LT(j->id, 1041);
    EXPECT_EQ(j->lv, 1);
    // Cores carry no strength. Their growth is read from the level, as the upgrades below show.
    EXPECT_EQ(j->x, 0);

    Person q;
    auto core = New<技能>(1033, 0.f, 技能池::模板(1033)->效果s, nullptr);
    auto up = 技能池::Up核心(*core, q);
    EXPECT_EQ(up->id, 1033);
    EXPECT_EQ(up->lv, 2);
    EXPECT_FLOAT_EQ(Values(*up, 0)[0], 0.6f);
    EXPECT_FLOAT_EQ(Values(*up, 1)[0], -0.3f);
    // Only the level is changed by hand, yet the upgrade gives 1.0: the value follows the level,
    // from 0.6 at level 2 by 0.1 a level to 1.0 at level 6.
    core->lv = 5;
    up = 技能池::Up核心(*core, q);
    EXPECT_EQ(up->lv, 6);
    EXPECT_FLOAT_EQ(Values(*up, 0)[0], 1.0f);
    core->lv = 6;
    // Level 6 is the cap of 1033, so a generic candidate, with an id below 1000, comes back in
    // place of null.
    EXPECT_LT(技能池::Up核心(*core, q)->id, 1000);

    // 1018 allows no level-up at all.
    auto nomad = New<技能>(1018, 0.f, 技能池::模板(1018)->效果s, nullptr);
    EXPECT_LT(技能池::Up核心(*nomad, q)->id, 1000);
    // A core id the pool lacks gives a generic candidate too.
    auto stray = Skill(1099, 0, 1, E(1, true, {1}));
    EXPECT_LT(技能池::Up核心(*stray, q)->id, 1000);
    // None of the upgrade calls may add to the leader, including those that fell back to a generic
    // skill.
    EXPECT_EQ(q.lj.Count(), 0);
}

TEST(Get天道, DoorTraitOtherTraitsAndAFullLeader) {
    Person door;
    // Here the flag picks the door trait, 6019, and needs no seed. It does not decide whether the
    // leader is changed: the calls with false below add to the list as well.
    auto d = 技能池::Get天道(door, true);
    EXPECT_EQ(d->id, 6019);
    EXPECT_EQ(d->lv, 1);
    EXPECT_EQ(door.lj.Count(), 1);

    Random::Seed(21);
    Person p;
    // Of the 25 traits, 6019 is kept out when the flag is false, so 24 draws use up the rest
    // without a repeat.
    for (int i = 0; i < 24; i++) {
        auto j = 技能池::Get天道(p, false);
        ASSERT_NE(j, nullptr);
        EXPECT_NE(j->id, 6019);
        EXPECT_EQ(j->lv, 1);
    }
    std::set<int> ids;
    for (auto& j : *p.lj) ids.insert(j->id);
    EXPECT_EQ(ids.size(), 24u);
    // Every trait it may get is held: the draw stops instead of looping.
    EXPECT_EQ(技能池::Get天道(p, false), nullptr);
    EXPECT_EQ(p.lj.Count(), 24);
}

TEST(Get地形, LearningLowersTheLossStepByStep) {
    Person p;
    p.lj->push_back(Skill(7, 0.2f, 1, E(51, true, {0.05f})));
    p.lj->push_back(Skill(5003, 0.1f, 2, E(55, true, {-0.1f})));
    // Terrain 3 maps to id 5003. Nothing random is involved: each learning adds 0.05, and the
    // coefficient of -1 turns strength 0.15 into a value of -0.15.
    auto j = 技能池::Get地形(3, p);
    EXPECT_FLOAT_EQ(j->x, 0.15f);
    EXPECT_FLOAT_EQ(L0(j), -0.15f);
    EXPECT_EQ(j->lv, 3);
    ASSERT_EQ(p.lj.Count(), 2);
    EXPECT_EQ((*p.lj)[1], j);
    ASSERT_EQ(j->条件s.Count(), 1);
    EXPECT_EQ((*j->条件s)[0]->x1, 3);

    auto n = 技能池::Get地形(6, p);
    EXPECT_FLOAT_EQ(n->x, 0.05f);
    EXPECT_FLOAT_EQ(L0(n), -0.05f);
    EXPECT_EQ(n->lv, 1);
    EXPECT_EQ(p.lj.Count(), 3);

    // Only terrains 1 to 6 can be learned. Row 0 exists in the pool but gives null here, and the
    // leader is left alone.
    EXPECT_EQ(技能池::Get地形(0, p), nullptr);
    EXPECT_EQ(技能池::Get地形(7, p), nullptr);
    EXPECT_EQ(p.lj.Count(), 3);
}

TEST(Get专属, RosterLeadersOnly) {
    Person stranger;
    stranger.NameX = "无名";
    EXPECT_FALSE(技能池::Get专属(stranger, true));
    EXPECT_EQ(stranger.lj.Count(), 0);

    for (uint64_t seed = 0; seed < 60; seed++) {
        Random::Seed(seed);
        Person p = RosterLeader(0);
        // True means that a new exclusive skill was gained.
        EXPECT_TRUE(技能池::Get专属(p, true));
        ASSERT_EQ(p.lj.Count(), 1);
        auto& j = (*p.lj)[0];
        EXPECT_GE(j->id, 20000);
        EXPECT_LE(j->id, 20002);
        EXPECT_GE(j->x, 0.45f - 1e-6f);
        // The upper bound is 0.875 × 0.45 + 0.125 = 0.51875.
        EXPECT_LE(j->x, 0.51875f + 1e-6f);
        EXPECT_EQ(j->lv, 1);
        if (j->id == 20000) {
            EXPECT_FLOAT_EQ(Values(*j, 0)[0], 2000 * j->x);
            EXPECT_FLOAT_EQ(Values(*j, 0)[1], 10000 * j->x);
        }
        if (j->id == 20001) {
            // The first effect of 20001 keeps its -1 at any strength, while the second is scaled.
            EXPECT_FLOAT_EQ(Values(*j, 0)[0], -1);
            EXPECT_FLOAT_EQ(Values(*j, 1)[0], 2 * j->x);
        }
    }
    for (uint64_t seed = 0; seed < 60; seed++) {
        Random::Seed(seed);
        Person p = RosterLeader(1);
        for (int id = 20003; id <= 20005; id++) p.lj->push_back(Skill(id, 0.4f, 2, E(1, true, {0})));
        // False does not mean that nothing happened. With the three rows already held, one of them
        // gains a level and strength, 0.4 + 0.6 × 0.2 = 0.52 up to 0.4 + 0.6 × 0.3 = 0.58.
        EXPECT_FALSE(技能池::Get专属(p, true));
        ASSERT_EQ(p.lj.Count(), 3);
        bool found = false;
        for (auto& j : *p.lj)
            if (j->lv == 3) {
                found = true;
                EXPECT_GE(j->x, 0.52f - 1e-6f);
                EXPECT_LE(j->x, 0.58f + 1e-6f);
                if (j->id == 20003) {
                    // Initial plus strength: [0.2 + 0.33x, 1, 8 − 3x].
                    EXPECT_FLOAT_EQ(Values(*j, 0)[0], 0.2f + 0.33f * j->x);
                    EXPECT_FLOAT_EQ(Values(*j, 0)[1], 1);
                    EXPECT_FLOAT_EQ(Values(*j, 0)[2], 8 - 3 * j->x);
                }
            }
        EXPECT_TRUE(found);
    }
}

TEST(Get技能总, DistinctCandidatesAndNoChangeToTheLeader) {
    技能池::建筑技能池();
    for (uint64_t seed = 0; seed < 100; seed++) {
        Random::Seed(seed);
        Person p;
        p.lj->push_back(Skill(7, 0.2f, 1, E(51, true, {0.05f})));
        奖励环境 env{&p, 300, 4};
        auto offer = 技能池::Get技能总(3, env);
        ASSERT_EQ(offer.Count(), 3);
        std::set<int> ids;
        for (auto& j : *offer) ids.insert(j->id);
        EXPECT_EQ(ids.size(), 3u);
        // An offer is only a set of candidates, so the leader must still hold just the skill given
        // at the start.
        EXPECT_EQ(p.lj.Count(), 1);
    }
}

TEST(Get技能总, AskingForMoreThanThePoolsHoldStops) {
    技能池::建筑技能池();
    Random::Seed(4);
    Person p;
    // Since ids may not repeat within an offer, a request for 1000 can never be met. The call has
    // to return what it found and not keep drawing.
    auto offer = 技能池::Get技能总(1000, 奖励环境{&p, 0, 1});
    EXPECT_GT(offer.Count(), 100);
    EXPECT_LT(offer.Count(), 1000);
    std::set<int> ids;
    for (auto& j : *offer) ids.insert(j->id);
    EXPECT_EQ(ids.size(), static_cast<size_t>(offer.Count()));
}

TEST(Get技能总, CoreBranchWithThreeCores) {
    技能池::建筑技能池();
    int upgrades = 0, generic = 0;
    for (uint64_t seed = 0; seed < 1500; seed++) {
        Random::Seed(seed);
        Person p;
        // The three cores cover the three outcomes of an upgrade: 1000 can rise, 1018 allows no
        // level-up, and 1033 is put at its cap below.
        for (int id : {1000, 1018, 1033})
            p.lj->push_back(New<技能>(id, 0.f, 技能池::模板(id)->效果s, nullptr));
        (*p.lj)[2]->lv = 6;  // at its cap
        auto j = 技能池::Get技能总(奖励环境{&p, 0, 1});
        ASSERT_NE(j, nullptr);
        if (j->id == 1000) {
            upgrades++;
            EXPECT_EQ(j->lv, 2);
        }
        // An offer of 1018 or 1033 would be a core that cannot be improved any further.
        EXPECT_NE(j->id, 1018);
        EXPECT_NE(j->id, 1033);
        generic += j->id < 1000;
    }
    EXPECT_GT(upgrades, 0);
    EXPECT_GT(generic, 0);
}

TEST(技能池, ReadsTheBattleThroughItsSource) {
    技能池::建筑技能池();
    Person p;
    // The lambda holds p by reference, so the source must be removed before p goes out of scope.
    技能池::Set奖励环境源([&] { return 奖励环境{&p, 0, 1}; });
    Random::Seed(2);
    auto offer = 技能池::Get技能总(3);
    EXPECT_EQ(offer.Count(), 3);
    技能池::Set奖励环境源(nullptr);
    // Without a source the call still has to produce a skill.
    EXPECT_NE(技能池::Get技能总(), nullptr);
}

struct LabelCase {
    int id;
    const char* d0;
    const char* d;
};

TEST(技能池, LabelsByIdRange) {
    // Ids up to 0 give the bare category name without brackets. 7500 lies between two id ranges
    // and falls to the special label, as do 9000 and its kind.
    const LabelCase cases[] = {
        {-5, "通用", "通用"},
        {0, "通用", "通用"},
        {7, "[通用]", "通用"},
        {12, "[通用]", "通用"},
        {1000, "[核心][移速]", "移速"},
        {1013, "[核心][庆典]", "庆典"},
        {2005, "[都城]", "都城"},
        {3000, "[主动]天火:", "天火"},
        {3002, "[主动]雷霆:", "雷霆"},
        {4009, "[资源]", "资源"},
        {5003, "[地形]", "地形"},
        {6021, "[天道]Boss:", "Boss"},
        {9000, "[特殊]", "特殊"},
        {7500, "[特殊]", "特殊"},
        {10101, "[建筑增益][水利]", "水利"},
        {10507, "[建筑增益][城墙]", "城墙"},
        {20004, "[专属]七星:", "七星"},
    };
    for (auto& c : cases) {
        // A new capture for each case keeps a message from one id out of the next check, and it
        // must exist before the label calls to catch what they log.
        Log::Capture log;
        EXPECT_EQ(技能池::GetD0(c.id), c.d0) << c.id;
        EXPECT_EQ(技能池::GetD(c.id), c.d) << c.id;
        EXPECT_FALSE(log.Contains("未找到")) << c.id;
    }
}

TEST(技能池, LabelsOfUnknownIdsLogAndGiveNothing) {
    for (int id : {23, 1041, 2015, 3009, 4010, 5007, 6025, 10900, 20036}) {
        Log::Capture log;
        EXPECT_EQ(技能池::GetD0(id), "") << id;
        EXPECT_TRUE(log.Contains("未找到")) << id;
    }
    // This list leaves out 23, 2015, 4010 and 5007: their categories use the category name as the
    // short label, so no row is needed to give it.
    for (int id : {1041, 3009, 6025, 10900, 20036}) {
        Log::Capture log;
        EXPECT_EQ(技能池::GetD(id), "") << id;
        EXPECT_TRUE(log.Contains("未找到")) << id;
    }
}

TEST(PersonRules, RosterIndexAndSkillCounts) {
    Person p = RosterLeader(5);
    EXPECT_EQ(将序(p), 5);
    Person q;
    q.NameX = "";
    EXPECT_EQ(将序(q), -1);

    p.lj->push_back(Skill(1000, 0, 3, E(51, true, {0.3f})));
    p.lj->push_back(Skill(7, 0.2f, 2, E(51, true, {0.05f})));
    // A null entry in the list must be skipped by the counting calls below.
    p.lj->push_back(nullptr);
    p.lj->push_back(Skill(1040, 0, 1, E(23, true, {-0.5f})));
    p.lj->push_back(Skill(20015, 0.4f, 4, E(104, true, {0.2f})));
    auto cores = Get技能数(p, 1000, 2000);
    ASSERT_EQ(cores.Count(), 2);
    EXPECT_EQ((*cores)[0]->id, 1000);
    EXPECT_EQ((*cores)[1]->id, 1040);
    // The id range includes its lower end and leaves out its upper one: 1000 was counted in the
    // range from 1000, but is not counted here.
    EXPECT_EQ(Get技能数n(p, 0, 1000), 1);
    // The sum is 7 and not 10 because the exclusive skill counts as 1 despite its level of 4.
    EXPECT_EQ(Get技能lv(p), 3 + 2 + 1 + 1);
    Person none;
    none.lj = nullptr;
    EXPECT_EQ(Get技能数(none, 0, 100).Count(), 0);
}

}  // namespace
}  // namespace fh
