/*
 * Checks the skills that act on an area of the battle map and the timed buffs they leave on
 * cities. Each test builds troops or cities in the TroopWorld fixture, applies a skill around the
 * origin or attaches a buff, and then reads the changed records and the factions' totals. Those
 * totals add up over time, so tests that loop over cases call Reset before each one. Buff sums are
 * also followed into the combat bonus of a defending city.
 */
#include "game/battle/area_skills.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "troop_fixture.h"

namespace fh::test {
namespace {

// Brings the skills object together with the battle world. The effects are read from the world,
// not from this object.
class AreaSkillsTest : public TroopWorld {
  protected:
    AreaSkills a;
};

TEST_F(AreaSkillsTest, DamageScalesByTheVictimsFactor) {
    struct Case {
        float x;
        int y;
        float f46;  // the victim faction's effect 46, 0 for none
        int 兵力, expect;
    };
    // The flat amount comes off before the percentage: in the last case (1000 - 100) * 0.5 = 450,
    // where the other order would give 400. Effect 46 scales the loss, so -0.5 turns a loss of 200
    // into 100.
    const Case cases[] = {
        {-0.2f, 0, 0, 1000, 800},    {-0.2f, 0, -0.5f, 1000, 900}, {0, -500, 0, 1000, 500},
        {0, -500, -0.5f, 1000, 750}, {-0.5f, -100, 0, 1000, 450},
    };
    for (const auto& k : cases) {
        Reset();
        if (k.f46 != 0) Skill(2, 46, true, {k.f46});
        兵* t = Troop(2, k.兵力, {0, 0}, nullptr, nullptr);
        a.范围伤害({0, 0, 0}, 1, k.x, k.y, 1, true, false);
        EXPECT_EQ(t->S->兵力, k.expect) << k.x << " " << k.y << " " << k.f46;
        EXPECT_EQ(G(1).sk_kill, k.兵力 - k.expect);
        EXPECT_EQ(G(2).dead, k.兵力 - k.expect);
    }
}

// Effect 46 at -1 brings the factor to 0. Such a troop must be passed over without ending the
// loop, and the troop at distance 5 stays outside the radius of 1.
TEST_F(AreaSkillsTest, ImmuneFactionIsSkippedAndTheOthersStillHit) {
    Skill(2, 46, true, {-1});
    兵* immune = Troop(2, 1000, {0, 0}, nullptr, nullptr);
    兵* hit = Troop(3, 1000, {0.3f, 0}, nullptr, nullptr);
    兵* outside = Troop(3, 1000, {5, 0}, nullptr, nullptr);
    a.范围伤害({0, 0, 0}, 1, -0.2f, 0, 1, true, false);
    EXPECT_EQ(immune->S->兵力, 1000);
    EXPECT_EQ(hit->S->兵力, 800);
    EXPECT_EQ(outside->S->兵力, 1000);
}

TEST_F(AreaSkillsTest, SparingOwnTroopsAndOwnLossesAreNoSkillKills) {
    for (bool 免伤 : {true, false}) {
        Reset();
        兵* own = Troop(1, 1000, {0, 0}, nullptr, nullptr);
        兵* enemy = Troop(2, 1000, {0.2f, 0}, nullptr, nullptr);
        a.范围伤害({0, 0, 0}, 1, 0, -300, 1, 免伤, false);
        EXPECT_EQ(own->S->兵力, 免伤 ? 1000 : 700);
        EXPECT_EQ(enemy->S->兵力, 700);
        // With sparing off, the caster's own troop also loses 300, yet the total stays at the
        // enemy's 300.
        EXPECT_EQ(G(1).sk_kill, 300) << 免伤;
    }
}

TEST_F(AreaSkillsTest, DyingTroopIsNotStruckAgain) {
    兵* t = Troop(2, 100, {0, 0}, nullptr, nullptr);
    a.范围伤害({0, 0, 0}, 1, 0, -500, 1, true, false);
    ASSERT_TRUE(t->S->dying);
    EXPECT_FALSE(InList(O->listB, t));
    const int64_t dead = G(2).dead, kills = G(1).sk_kill;
    // A strike of 500 on 100 men counts only the 100 who were there, both as losses and as kills.
    EXPECT_EQ(dead, 100);
    EXPECT_EQ(kills, 100);
    // The troop's object lingers for its fade; a second strike must not count it again.
    a.范围伤害({0, 0, 0}, 1, 0, -500, 1, true, false);
    EXPECT_EQ(G(2).dead, dead);
    EXPECT_EQ(G(1).sk_kill, kills);
}

TEST_F(AreaSkillsTest, PlayerCasterIsMinusOne) {
    兵* own = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    // A caster of -1 has to be turned into the player's faction before own troops are sorted out.
    // A plain comparison of -1 with 1 would strike the player's own troop.
    a.范围伤害({0, 0, 0}, 1, -0.5f, 0, -1, true, false);
    EXPECT_EQ(own->S->兵力, 1000);
}

TEST_F(AreaSkillsTest, SpeedReplacesTheBaseSpeedWithAFloor) {
    struct Case {
        float x, y;
        bool 对敌, 对己;
        float own, other;  // expected speeds; base speed is 1
    };
    // Troops start at 7, so a 7 in the table means untouched. The new speed is worked out from the
    // base of 1, not from 7: 1 - 0.5 = 0.5, and 1 - 2 is raised to the floor of 0.1. The second
    // number is added flat.
    const Case cases[] = {
        {-0.5f, 0, true, false, 7, 0.5f},
        {-2, 0, true, false, 7, 0.1f},
        {0.5f, 0, false, true, 1.5f, 7},
        {0, 0.25f, true, true, 1.25f, 1.25f},
    };
    for (const auto& k : cases) {
        Reset();
        兵* own = Troop(1, 1000, {0, 0}, nullptr, nullptr);
        兵* other = Troop(2, 1000, {0.2f, 0}, nullptr, nullptr);
        own->S->speed = 7;
        other->S->speed = 7;
        a.范围加减速({0, 0, 0}, 1, k.x, k.y, 1, k.对敌, k.对己, false);
        EXPECT_FLOAT_EQ(own->S->speed, k.own) << k.x;
        EXPECT_FLOAT_EQ(other->S->speed, k.other) << k.x;
    }
}

TEST_F(AreaSkillsTest, RetreatTurnsBackOnlyTheApproachingEnemies) {
    城* home = City(0, 1, 100, {0, 0});
    城* far = City(1, 2, 100, {10, 0});
    兵* coming = Troop(2, 500, {1, 0}, far, home);
    兵* leaving = Troop(2, 500, {1, 0}, home, far);
    兵* own = Troop(1, 500, {1, 0}, far, home);
    // Only an enemy heading for a city of the caster is turned, by swapping its origin and target.
    // The enemy already marching away keeps its course, as does the caster's own troop.
    a.范围撤退({0, 0, 0}, 3, 1);
    EXPECT_EQ(coming->目标, far);
    EXPECT_EQ(coming->出发, home);
    EXPECT_EQ(leaving->目标, far);
    EXPECT_EQ(own->目标, home);
}

TEST_F(AreaSkillsTest, BuffAppliesTenTimesThenLeavesItsCity) {
    struct Case {
        float 前摇;
        int frames_first;  // frames after which no application has happened yet
    };
    for (const Case k : {Case{0, 0}, Case{1, 55}}) {
        Reset();
        城* c = City(0, 2, 100, {0, 0});
        const int64_t gold = G(1).金;
        // A length of 5 at steps of 0.5 gives ten applications of 10 gold, paid to faction 1
        // although the city belongs to faction 2. The wind-up delays them but does not reduce
        // their number.
        c->AddBuff(New<效果>(102, false, std::vector<float>{10, 1}), 1, 5, 0.5f, k.前摇);
        ASSERT_EQ(c->S->buffs.Count(), 1);
        if (k.frames_first > 0) {
            Frames(k.frames_first);
            EXPECT_EQ(G(1).金, gold) << "still in its wind-up";
        }
        Frames(600);
        EXPECT_EQ(G(1).金, gold + 100) << k.前摇;
        EXPECT_EQ(c->S->buffs.Count(), 0);
    }
}

// The two sums treat the wind-up differently. 技能结算xs returns 1 plus the percentages, including
// buffs still in their wind-up; 技能结算 leaves those out and returns the flat part plus the scaled
// base.
TEST_F(AreaSkillsTest, BuffSumsFoldIntoTheCity) {
    城* c = City(0, 2, 100, {0, 0});
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 53), 1);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(nullptr, 53), 1);
    auto add = [&](int id, bool pct, float v, float 前摇) {
        auto b = New<城buffX>();
        b->xg->push_back(New<效果>(id, pct, std::vector<float>{v}));
        b->前摇 = 前摇;
        c->S->buffs->push_back(b);
    };
    add(53, true, 0.2f, 0);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 53), 1.2f);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 54), 1);
    add(53, true, 0.3f, 1);  // in its wind-up: counts for the factor, not for the sums
    add(53, false, 5, 0);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 53), 1.5f);
    EXPECT_FLOAT_EQ(城buff::技能结算(c, 53, 10), 5 + 1.2f * 10);
    // The percentages now add up to less than -1. The factor is held at 0 instead of turning
    // negative, which leaves only the flat 5.
    add(53, true, -3, 0);
    EXPECT_FLOAT_EQ(城buff::技能结算(c, 53, 10), 5);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 53), 0);
}

TEST_F(AreaSkillsTest, BrokenBuffListGivesNeutralResults) {
    城* c = City(0, 2, 100, {0, 0});
    auto b = New<城buffX>();
    // Replaces the list that New provided with a default-made one. The calculation must then hand
    // back its input, or a factor of 1, and write to the log.
    b->xg = List<Ref<效果>>();
    c->S->buffs->push_back(b);
    Log::Capture cap;
    EXPECT_FLOAT_EQ(城buff::技能结算(c, 53, 10), 10);
    EXPECT_FLOAT_EQ(城buff::技能结算xs(c, 53), 1);
    EXPECT_TRUE(cap.Contains("出现bug"));
}

}  // namespace
}  // namespace fh::test

namespace fh::test {
namespace {

TEST_F(AreaSkillsTest, CityBuffMultipliesTheDefendersBonusOnly) {
    struct Case {
        float leader;  // the defender leader's percent bonus of 53, 0 for none
        bool buff;
        float expect;
    };
    // The buff multiplies the leader's bonus, 0.1 * 1.2 = 0.12, and is not a bonus by itself: with
    // no leader bonus the result stays 0.
    const Case cases[] = {{0.1f, true, 0.12f}, {0.1f, false, 0.1f}, {0, true, 0}};
    for (const auto& k : cases) {
        Reset();
        if (k.leader != 0) Skill(2, 53, true, {k.leader});
        城* c = City(0, 2, 100, {0, 0});
        if (k.buff) {
            auto b = New<城buffX>();
            b->xg->push_back(New<效果>(53, true, std::vector<float>{0.2f}));
            c->S->buffs->push_back(b);
        }
        EXPECT_NEAR(兵::技能战力(53, 2, 1, nullptr, nullptr, c, nullptr), k.expect, 1e-5)
            << k.leader << k.buff;
    }
}

}  // namespace
}  // namespace fh::test
