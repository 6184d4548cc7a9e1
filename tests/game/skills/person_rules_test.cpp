/*
 * Runs the leader skill functions on Person objects built in memory, without loading or saving a
 * profile. Tests that draw random skills build the skill pool first and then seed Random, so a
 * failing seed can be repeated. The other tests put hand-made skills into the list and check how
 * totals, replacement, lookup by code and the two attribute flags follow from it.
 */
#include "game/skills/person_rules.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/skills/skill_pool.h"
#include "records/text_tables.h"

namespace fh {
namespace {

Ref<技能> Skill(int id, int lv, int code, bool pct, std::initializer_list<float> l) {
    auto j = New<技能>(id, 0.2f, New<效果>(code, pct, l), nullptr);
    j->lv = lv;
    return j;
}

// The exclusive skill 20015 adds 1 whatever its level, while skill 7 adds its level 2, so the
// total is 1 + 2 = 3 and not 6.
TEST(LeaderSkills, TotalLevelCountsExclusiveSkillsOnce) {
    Person p;
    p.lj->push_back(Skill(20015, 4, 104, true, {0.2f}));
    p.lj->push_back(Skill(7, 2, 51, true, {0.05f}));
    EXPECT_EQ(Get技能lv(p), 3);
}

// The leader already holds 3002, from the active range 3000 to 4000. Over 300 seeds the draw must
// return some other kind and leave the held skill in first place.
TEST(LeaderSkills, RandomDrawNeverGivesASecondActiveSkill) {
    技能池::建筑技能池();
    for (uint64_t seed = 0; seed < 300; seed++) {
        Random::Seed(seed);
        Person p;
        p.lj->push_back(Skill(3002, 1, 44, true, {2, 9, 0.5f, 0}));
        auto j = 升级_技能0(p, true);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(Get技能数n(p, 3000, 4000), 1);
        EXPECT_EQ((*p.lj)[0]->id, 3002);
        EXPECT_FALSE(类别(j->id) == 技能类别::主动);
    }
}

TEST(LeaderSkills, FirstSkillsAndLevelUps) {
    技能池::建筑技能池();
    for (uint64_t seed = 0; seed < 50; seed++) {
        Random::Seed(seed);
        Person p;
        p.NameX = std::string(文字::将名[3]);
        技能初始化(p);
        EXPECT_EQ(Get技能数n(p, 20000, 30000), 1);
        EXPECT_GE(p.lj.Count(), 2);
        EXPECT_LE(p.lj.Count(), 3);
        // Each level-up either adds an exclusive skill (nothing more) or upgrades one and draws again.
        const int before = Get技能lv(p);
        auto j = 升级_技能(p);
        // Null is a normal result here: it means that an exclusive skill was added, which takes
        // their number from one to two.
        if (j == nullptr) {
            EXPECT_EQ(Get技能数n(p, 20000, 30000), 2);
        }
        EXPECT_GE(Get技能lv(p), before);
    }
    // Outside the roster a level-up always draws a random skill.
    Random::Seed(1);
    Person stranger;
    stranger.NameX = "无名";
    EXPECT_NE(升级_技能(stranger), nullptr);
    EXPECT_EQ(Get技能数n(stranger, 20000, 30000), 0);
}

// A skill with a held id takes over that skill's position. An active skill replaces the held
// active one even under another id, as 3005 does with 3000. Anything else is appended, and null
// changes nothing.
TEST(LeaderSkills, AddReplacesTheHeldActiveOrSameId) {
    Person p;
    p.lj->push_back(Skill(7, 1, 51, true, {0.05f}));
    p.lj->push_back(Skill(3000, 1, 44, true, {0}));
    auto fire = Skill(3005, 1, 44, true, {5});
    Add技能(p, fire);
    ASSERT_EQ(p.lj.Count(), 2);
    EXPECT_EQ((*p.lj)[1], fire);
    auto seven = Skill(7, 2, 51, true, {0.3f});
    Add技能(p, seven);
    EXPECT_EQ((*p.lj)[0], seven);
    Add技能(p, Skill(8, 1, 52, true, {0.1f}));
    EXPECT_EQ(p.lj.Count(), 3);
    Add技能(p, nullptr);
    EXPECT_EQ(p.lj.Count(), 3);
}

// Two skills carry code 92, and the flag picks between them: true gives 20033 with 0.4. Code 404
// is stored with false and still found when asked with true, so there the flag does not decide.
TEST(LeaderSkills, RawReadsByCodeAndFlag) {
    Person p;
    p.lj->push_back(Skill(20022, 1, 92, false, {0.1f, 2}));
    p.lj->push_back(Skill(20033, 1, 92, true, {0.4f, 0}));
    p.lj->push_back(Skill(20012, 1, 404, false, {0.6f, 0.04f}));
    auto l = get技能X(p, 92, true);
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ((*l)[0], 0.4f);
    // The list itself, not a copy.
    EXPECT_EQ(l, (*(*p.lj)[1]->效果s)[0]->l);
    auto ally = get技能X(p, 404, true);
    ASSERT_TRUE(ally);
    EXPECT_FLOAT_EQ((*ally)[0], 0.6f);
    EXPECT_FALSE(get技能X(p, 51, true));
}

// Both flags are worked out again from the current list on each call. Code 91 drives sxb and code
// 89 drives xzb, so erasing the first skill clears only sxb, and a null list clears what is left.
TEST(LeaderSkills, AttributeAndCombatFlags) {
    Person p;
    p.lj->push_back(Skill(20017, 1, 91, true, {0.2f, 0, 3}));
    p.lj->push_back(Skill(6003, 1, 89, true, {1}));
    判断属性加成(p);
    EXPECT_TRUE(p.sxb);
    EXPECT_TRUE(p.xzb);
    p.lj->erase(p.lj->begin());
    判断属性加成(p);
    EXPECT_FALSE(p.sxb);
    EXPECT_TRUE(p.xzb);
    p.lj = nullptr;
    判断属性加成(p);
    EXPECT_FALSE(p.xzb);
}

}  // namespace
}  // namespace fh
