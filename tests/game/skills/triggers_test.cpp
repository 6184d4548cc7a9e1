/*
 * Checks what trigger effects do to a running battle, from gold and city figures to area strikes,
 * copied skills and truces. 触发处理 goes through a faction's skills for a trigger code, 触发处理1 tries
 * one skill and returns whether it fired, and 触发处理2 applies one effect. Many tests enter at that
 * last step through Apply, without a skill and so without conditions. Area effects leave through
 * the hook interface, where a log records them. Effects change the fixture's state, so expected
 * values depend on the order of calls within a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "game/battle/faction.h"
#include "game/skills/live_fixture.h"
#include "game/skills/skill_live.h"

namespace fh {
namespace {

using live_test::F;
using live_test::LiveBattle;
using live_test::P;

// Records the area strikes, speed changes and retreats the effects ask for.
struct AreaLog : AreaHooks {
    // One shape for all three calls: a is 免伤 for a strike and 对敌 for a speed change, b is 对己, and
    // what a call lacks is stored as 0 or false. y2 keeps the fractional y of a speed change.
    struct Hit {
        Vec3 v;
        float r, x;
        int y, who;
        bool a, b, show;
        float y2 = 0;
    };
    std::vector<Hit> 伤害, 加减速, 撤退;
    void 范围伤害(Vec3 v, float r, float x, int y, int 施放者, bool 免伤, bool 显示) override {
        伤害.push_back({v, r, x, y, 施放者, 免伤, false, 显示});
    }
    void 范围加减速(Vec3 v, float r, float x, float y, int 施放者, bool 对敌, bool 对己, bool 显示) override {
        加减速.push_back({v, r, x, 0, 施放者, 对敌, 对己, 显示, y});
    }
    void 范围撤退(Vec3 v, float r, int 施放者) override {
        撤退.push_back({v, r, 0, 0, 施放者, false, false, false});
    }
};

struct Triggers : ::testing::Test {
    LiveBattle w;
    国x* g = nullptr;
    国x* g2 = nullptr;
    城* c = nullptr;   // the player's
    城* c2 = nullptr;  // faction 2's
    AreaLog area;

    void SetUp() override {
        g = &w.G(1);
        g2 = &w.G(2);
        c = w.City(1, 1000);
        c2 = w.City(2, 800);
        c->gameObject().SetPosition({3, 4, 0});
        // Percent changes of troops, people and walls are shares of these caps, not of the current
        // values: 10 % of troops is 500.
        c->S->实际max = 5000;
        c->S->实际人口上限 = 20000;
        c->S->人口 = 10000;
        c->S->最大城防 = 600;
        c->S->城防 = 300;
        c->S->荒废 = 1500;
        g->城数 = 1;
        g->都城 = c->S->id;
        g->p->属性 = Arr<int>::New({10, 20, 30, 40, 50, 60});
        Hooks().区域 = &area;
    }

    // Applies one effect for the player's faction as a cast would (no skill).
    void Apply(int code, bool pct, std::vector<float> l, 城* at = nullptr, int trigger = 0) {
        // The order is effect, skill, trigger, faction, second faction, city, target city, troop.
        // With a null skill there are no conditions, so the effect applies unscaled.
        触发处理2(效果(code, pct, std::move(l)), nullptr, trigger, g, g2, at ? at : c, nullptr, nullptr,
                  nullptr, 0, 0);
    }
    int 属性和() const { return std::accumulate(g->p->属性->begin(), g->p->属性->end(), 0); }
};

TEST_F(Triggers, UncarriedCodeDoesNothingAndRollsNothing) {
    w.Give(1, 102, F, {1000, 1}, {条件(57, true, 0, 0), 条件(99, true, 50, 0)});
    const uint64_t before = Random::draws();
    触发处理(56, g, c, nullptr, nullptr, nullptr, 0, 0);
    // The trigger code is matched before the chance condition is rolled, so a trigger that does
    // not concern the skill leaves the random sequence untouched.
    EXPECT_EQ(Random::draws(), before);
    EXPECT_EQ(g->金, 0);
    触发处理(57, nullptr, c, nullptr, nullptr, nullptr, 0, 0);  // no faction: nothing
}

TEST_F(Triggers, GuardedSkillSeesItsMultiplier) {
    w.Give(1, 102, F, {1000, 1}, {条件(57, true, 0, 0), 条件(3, true, 3, 0)});
    g->城数 = 5;
    触发处理(57, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->金, 1000);
    // Condition 3 with the number 3 holds at 5 cities and fails at 2, so this firing adds nothing.
    g->城数 = 2;
    触发处理(57, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->金, 1000);
}

TEST_F(Triggers, OnlySkillsCarryingTheCodeFire) {
    auto a = w.Give(1, 102, F, {100, 1}, {条件(55, true, 0, 0)});
    auto b = w.Give(1, 102, F, {10, 1}, {条件(59, true, 0, 0)});
    // A skill without a trigger condition does not fire either: the total below is 100, not 101.
    w.Give(1, 102, F, {1, 1});
    触发处理(55, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->金, 100);
    EXPECT_TRUE(触发处理1(*b, 59, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_FALSE(触发处理1(*a, 59, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(g->金, 110);
}

TEST_F(Triggers, RewardBonusScalesImmediateRewards) {
    w.Give(1, 86, P, {0.3f});
    auto r = LiveBattle::Skill(102, F, {10000, 1}, {条件(54, true, 0, 0)});
    EXPECT_TRUE(触发处理1(*r, 54, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(g->金, 13000);
    // The bonus is for trigger 54 only.
    auto other = LiveBattle::Skill(102, F, {10000, 1}, {条件(62, true, 0, 0)});
    触发处理1(*other, 62, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->金, 23000);
}

TEST_F(Triggers, Gold) {
    g->金 = 1000;
    // Percent gold is a share of what the faction holds: 1000 + 0.5 * 1000 = 1500.
    Apply(102, P, {0.5f, 1});
    EXPECT_EQ(g->金, 1500);
    Apply(102, P, {-3, 1});  // at most all of it
    EXPECT_EQ(g->金, 0);
    Apply(102, F, {250.9f, 1});
    EXPECT_EQ(g->金, 250);
    Apply(102, F, {250, 2});
    Apply(102, F, {250});
    Apply(102, F, {});
    EXPECT_EQ(g->金, 250);
}

TEST_F(Triggers, CityStatChanges) {
    // l is {amount, stat}, with stat 1 for troops, 2 for population, 4 for walls and 5 for
    // desolation. Flat amounts lose their fraction, so 250.7 adds 250. The desolation percent is
    // not a share of the current value: taking 20 % off 1500 would leave 1200, yet 0 is expected.
    const struct {
        const char* name;
        bool pct;
        std::vector<float> l;
        int 兵力, 人口, 城防, 荒废;
    } cases[] = {
        {"troops by cap", P, {0.1f, 1}, 1500, 10000, 300, 1500},
        {"troops flat", F, {250.7f, 1}, 1250, 10000, 300, 1500},
        {"troops never below 0", F, {-5000, 1}, 0, 10000, 300, 1500},
        {"population by cap", P, {0.25f, 2}, 1000, 15000, 300, 1500},
        {"population clamped to the cap", F, {50000, 2}, 1000, 20000, 300, 1500},
        {"population never below 0", F, {-50000, 2}, 1000, 0, 300, 1500},
        {"walls by max", P, {0.25f, 4}, 1000, 10000, 450, 1500},
        {"walls clamped", F, {1000, 4}, 1000, 10000, 600, 1500},
        {"walls not below 0", F, {-1000, 4}, 1000, 10000, 0, 1500},
        {"desolation percent, not below 0", P, {-0.2f, 5}, 1000, 10000, 300, 0},
        {"desolation flat", F, {400, 5}, 1000, 10000, 300, 1900},
        {"desolation clamped", F, {40000, 5}, 1000, 10000, 300, 10000},
        {"stat 3 changes nothing", F, {400, 3}, 1000, 10000, 300, 1500},
        {"stat NaN changes nothing", F, {400, std::nanf("")}, 1000, 10000, 300, 1500},
        {"no stat changes nothing", F, {400}, 1000, 10000, 300, 1500},
    };
    // c is both the capital and the event's city, so codes 100 and 101 must give the same results
    // here.
    for (int code : {100, 101})
        for (const auto& k : cases) {
            SCOPED_TRACE(::testing::Message() << code << " " << k.name);
            c->S->兵力 = 1000;
            c->S->人口 = 10000;
            c->S->城防 = 300;
            c->S->荒废 = 1500;
            Apply(code, k.pct, k.l);
            EXPECT_EQ(c->S->兵力, k.兵力);
            EXPECT_EQ(c->S->人口, k.人口);
            EXPECT_EQ(c->S->城防, k.城防);
            EXPECT_EQ(c->S->荒废, k.荒废);
        }
}

TEST_F(Triggers, PopulationUnclampedInOtherModels) {
    w.o->mode->人口mode = 0;
    Apply(101, F, {50000, 2});
    EXPECT_EQ(c->S->人口, 60000);
}

TEST_F(Triggers, CapitalEffectFindsAnOwnedCity) {
    城* other = w.City(1, 100);
    // Code 100 tries the capital, then another city the faction owns. With none left it does
    // nothing, rather than change faction 2's city.
    Apply(100, F, {50, 1}, c2);
    EXPECT_EQ(c->S->兵力, 1050);  // the capital, not the event's city
    c->S->所属 = 2;               // the capital was lost
    Apply(100, F, {50, 1}, c2);
    EXPECT_EQ(other->S->兵力, 150);
    g->都城 = -1;
    Apply(100, F, {50, 1}, c2);
    EXPECT_EQ(other->S->兵力, 200);
    other->S->所属 = 2;
    Apply(100, F, {50, 1}, c2);
    EXPECT_EQ(c2->S->兵力, 800);
    EXPECT_EQ(other->S->兵力, 200);
}

TEST_F(Triggers, EventCityFallsBackToTheTarget) {
    触发处理2(效果(101, F, {50, 1}), nullptr, 0, g, nullptr, nullptr, c2, nullptr, nullptr, 0, 0);
    EXPECT_EQ(c2->S->兵力, 850);
    触发处理2(效果(101, F, {50, 1}), nullptr, 0, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(c2->S->兵力, 850);
}

TEST_F(Triggers, AttributePoints) {
    Apply(103, F, {2, 3});
    EXPECT_EQ((*g->p->属性)[3], 42);
    for (int i = 0; i < 20; ++i) {
        // With -1 the attribute is picked at random, so the sum is compared instead of one entry.
        // The fraction is a chance: 2.5 gives 2 points or 3.
        const int before = 属性和();
        Apply(103, F, {2.5f, -1});
        const int gained = 属性和() - before;
        EXPECT_TRUE(gained == 2 || gained == 3) << gained;
    }
    const int before = 属性和();
    Apply(103, F, {2, 6});
    Apply(103, F, {2, -2});
    Apply(103, F, {0.2f, 1});  // one point once in five, else none
    Apply(103, F, {2});
    EXPECT_LE(属性和() - before, 1);
}

TEST_F(Triggers, ChanceOfAnAttributePoint) {
    Apply(104, F, {2, 2});  // chance 2: certain
    EXPECT_EQ((*g->p->属性)[2], 31);
    Apply(104, F, {0, 2});
    EXPECT_EQ((*g->p->属性)[2], 31);
    // Scaled by l2 / (l3 + attribute): 2 × 40 / (9 + 31) = 2, certain; 2 × 1 / (9 + 31) = 0.05.
    Apply(104, F, {1, 2, 80, 9});
    EXPECT_EQ((*g->p->属性)[2], 32);
    const int before = 属性和();
    // This relies on the point won above: the attribute is now 32, so the divisor is -32 + 32 = 0.
    Apply(104, F, {1, 2, 5, -32});  // divisor 0: no chance
    Apply(104, F, {5, 6});
    Apply(104, F, {5, 7, 1, 1});
    EXPECT_EQ(属性和(), before);
    // Scaling would leave the point uncertain, for example 5 * 1 / (1 + 10), about 0.45 for
    // attribute 0; unscaled, 5 is certain.
    Apply(104, F, {5, -1, 1, 1});  // a random attribute is not scaled
    EXPECT_EQ(属性和(), before + 1);
}

TEST_F(Triggers, FreeCelebrationNotWhileOneRuns) {
    w.o->st->庆典t = 3;
    uint64_t before = Random::draws();
    Apply(106, F, {30, 1});
    // The draw count shows how far the effect came: a running celebration or an unknown kind stops
    // it before the roll, and a valid call uses one draw.
    EXPECT_EQ(Random::draws(), before);
    w.o->st->庆典t = 0;
    Apply(106, F, {30, 4});  // no such celebration
    EXPECT_EQ(Random::draws(), before);
    Apply(106, F, {30, 2, 0.5f, 2});
    EXPECT_EQ(Random::draws(), before + 1);
}

TEST_F(Triggers, FreeBuilding) {
    c->S->Bds = List<Ref<Building>>::New({New<Building>(5, 1), New<Building>(3, 0), New<Building>(5, 0)});
    Apply(107, F, {5});
    // The first slot of kind 5 is already built and is passed over, so the third slot rises to
    // level 1.
    EXPECT_EQ((*c->S->Bds)[2]->level, 1);
    Apply(107, F, {5});  // every slot of kind 5 built
    EXPECT_EQ((*c->S->Bds)[1]->level, 0);
    w.o->mode->禁止建筑 = true;
    Apply(107, F, {3});
    EXPECT_EQ((*c->S->Bds)[1]->level, 0);
    w.o->mode->禁止建筑 = false;
    Apply(107, F, {3, 0});  // chance 0: U above it unless U is exactly 0
    // A chance of 2 is certain. If the call before did build, this one finds no free slot of kind
    // 3, so the level is 1 either way.
    Apply(107, F, {3, 2});
    EXPECT_EQ((*c->S->Bds)[1]->level, 1);
    c->S->Bds = nullptr;  // a city without its slot list finds no slot
    Apply(107, F, {3});
    EXPECT_FALSE(c->S->Bds);
}

TEST_F(Triggers, Cooldowns) {
    w.o->st->cd = List<float>::New({10, 4, 0});
    // The second value is a chance; when it is missing, the effect is certain.
    Apply(150, P, {-1, 0});
    EXPECT_EQ(*w.o->st->cd, (std::vector<float>{10, 4, 0}));
    Apply(150, P, {-0.5f});
    EXPECT_EQ(*w.o->st->cd, (std::vector<float>{5, 2, 0}));
    Apply(150, F, {-3});
    EXPECT_EQ(*w.o->st->cd, (std::vector<float>{2, 0, 0}));
    Apply(150, P, {-1, 2});
    EXPECT_EQ(*w.o->st->cd, (std::vector<float>{0, 0, 0}));
    w.o->st->cd = nullptr;
    Apply(150, F, {-3});
}

TEST_F(Triggers, CooldownChanceIsTenPercent) {
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        // The list is renewed each round, since a cooldown left at 0 would count as a hit again.
        // 200 hits are expected with a standard deviation of about 13, so the bounds lie more than
        // 4 deviations away.
        w.o->st->cd = List<float>::New({10});
        Apply(150, P, {-1, 0.1f});
        hits += (*w.o->st->cd)[0] == 0;
    }
    EXPECT_GT(hits, 140);
    EXPECT_LT(hits, 260);
}

TEST_F(Triggers, RewardTimer) {
    Apply(151, P, {0.5f});
    // The timer starts at 0, so 0.5 giving 30 means the share is taken of a base of 60, not of the
    // current value.
    EXPECT_FLOAT_EQ(w.o->st->奖励延迟, 30);
    Apply(151, F, {-5});
    EXPECT_FLOAT_EQ(w.o->st->奖励延迟, 25);
    Apply(151, F, {-5, 0});
    EXPECT_FLOAT_EQ(w.o->st->奖励延迟, 25);
}

TEST_F(Triggers, AreaStrike) {
    // The strength of -300 is held at 0 on its way to the hook, while the negative share in the
    // third place passes through.
    Apply(250, F, {1.5f, -300, -0.06f});
    ASSERT_EQ(area.伤害.size(), 1u);
    auto h = area.伤害[0];
    EXPECT_EQ(h.r, 1.5f);
    EXPECT_FLOAT_EQ(h.x, -0.06f);
    EXPECT_EQ(h.y, 0);
    EXPECT_EQ(h.who, 1);
    EXPECT_FALSE(h.a);  // a cast on a city strikes every troop around it
    EXPECT_FALSE(h.show);
    EXPECT_EQ(h.v.x, 3);
    EXPECT_EQ(h.v.y, 4);

    兵* b = w.Troop(1);
    触发处理2(效果(250, F, {2, 100, 0, 0.5f, 2, 3, 4}), nullptr, 0, g, nullptr, nullptr, nullptr, b, nullptr,
              1000, 10);
    ASSERT_EQ(area.伤害.size(), 2u);
    // Base 100, plus 0.5 times the first number 1000, 2 times the second number 10 and 3 times
    // attribute 4, which is 50: 770 in all.
    EXPECT_EQ(area.伤害[1].y, 100 + 500 + 20 + 3 * 50);
    EXPECT_TRUE(area.伤害[1].a);
    // An attribute index that names no attribute adds nothing.
    触发处理2(效果(250, F, {2, 100, 0, 0, 0, 3, 9}), nullptr, 0, g, nullptr, nullptr, nullptr, b, nullptr, 0,
              0);
    EXPECT_EQ(area.伤害[2].y, 100);
    // Without a centre, or with a multiplier of 0, nothing.
    触发处理2(效果(250, F, {2, 100}), nullptr, 0, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    auto off = LiveBattle::Skill(250, F, {2, 100}, {条件(66, true, 0, 0)});
    触发处理2(*(*off->效果s)[0], off.get(), 0, g, nullptr, c, nullptr, nullptr, nullptr, 0, 0);
    Apply(250, F, {});
    EXPECT_EQ(area.伤害.size(), 3u);
    // Fired by a skill on a city: own troops are spared and the impact shows; d does not scale it.
    auto on = LiveBattle::Skill(250, F, {2, 100}, {条件(1, true, 9, 0)});
    触发处理2(*(*on->效果s)[0], on.get(), 0, g, nullptr, c, nullptr, nullptr, nullptr, 0, 0);
    ASSERT_EQ(area.伤害.size(), 4u);
    EXPECT_TRUE(area.伤害[3].a);
    EXPECT_TRUE(area.伤害[3].show);
    EXPECT_EQ(area.伤害[3].y, 100);
}

TEST_F(Triggers, AreaSpeedAndRetreat) {
    Apply(251, F, {2, -0.7f});
    Apply(251, P, {3, 0.3f});
    ASSERT_EQ(area.加减速.size(), 2u);
    // The amount -0.7 reaches the hook as -1 / (1 + 0.7), about -0.588, and is aimed at enemies;
    // 0.3 arrives unchanged and is aimed at the own side.
    EXPECT_FLOAT_EQ(area.加减速[0].x, -1 / 1.7f);
    EXPECT_TRUE(area.加减速[0].a);
    EXPECT_FALSE(area.加减速[0].b);
    EXPECT_FLOAT_EQ(area.加减速[1].x, 0.3f);
    EXPECT_FALSE(area.加减速[1].a);
    EXPECT_TRUE(area.加减速[1].b);
    EXPECT_FALSE(area.加减速[1].show);
    EXPECT_EQ(area.加减速[1].y2, 0);
    Apply(251, F, {2});
    EXPECT_EQ(area.加减速.size(), 2u);

    Apply(252, F, {4});
    ASSERT_EQ(area.撤退.size(), 1u);
    EXPECT_EQ(area.撤退[0].r, 4);
    EXPECT_EQ(area.撤退[0].who, 1);
    触发处理2(效果(252, F, {4}), nullptr, 0, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(area.撤退.size(), 1u);
}

TEST_F(Triggers, CityTickEffect) {
    w.Give(1, 46, P, {0.5f});  // the owner takes 50 % more
    // The list holds a flat amount and a share for troops, people and walls in turn, then flat
    // desolation. The owner's 50 % scales the shares too, so -0.1 acts as -0.15, and results are
    // cut to whole numbers: 210 * 1.75 = 367.5 gives 367.
    Apply(260, F, {100, -0.1f, -1000, 0.1f, -60, 0.5f, 300});
    // 兵力 max(0, 150 + 1000) = 1150, then × (1 − 0.15); 人口 10000 − 1500, then × 1.15; 城防 300 − 90,
    // then × 1.75; 荒废 1500 + 450.
    EXPECT_EQ(c->S->兵力, static_cast<int>(1150 * (1 - 0.15)));
    EXPECT_EQ(c->S->人口, 9775);
    EXPECT_EQ(c->S->城防, 367);
    EXPECT_EQ(c->S->荒废, 1950);
    Apply(260, F, {-99999});
    EXPECT_EQ(c->S->兵力, 0);
    // The percents now total 0.5 - 2.0 = -1.5, and the factor 1 - 1.5 is held at 0, so damage does
    // not turn into growth.
    w.Give(1, 46, P, {-2.0f});  // no damage at all
    Apply(260, F, {-500, 0, -500});
    EXPECT_EQ(c->S->人口, 9775);
}

TEST_F(Triggers, AbandonCity) {
    g->金 = 0;
    c2->S->荒废 = 100;
    c2->S->人口 = 7000;
    // l is {share of people, gold per head, desolation share}; 0.1 adds 1000, a tenth of the
    // maximum of 10000.
    Apply(261, F, {0.5f, 2, 0.1f}, c2);  // not our city: desolation only
    EXPECT_EQ(c2->S->荒废, 1100);
    EXPECT_EQ(c2->S->人口, 7000);
    EXPECT_EQ(g->金, 0);
    c->S->城防 = 1300;
    // Half of the 10000 people leave at 2 gold each, which pays 10000, and the walls drop by 1000.
    Apply(261, F, {0.5f, 2, 0.1f});
    EXPECT_EQ(c->S->人口, 5000);
    EXPECT_EQ(g->金, 10000);
    EXPECT_EQ(c->S->荒废, 2500);
    EXPECT_EQ(c->S->城防, 300);
}

TEST_F(Triggers, AbandoningCountsAtMostTheWholePopulationBackwards) {
    // A share below −1 counts as −1: the city's people are doubled once and the gold is paid back.
    struct Case {
        float share;
        int 人口;
        int64_t 金;
    } cases[] = {{-1, 20000, -20000}, {-3, 20000, -20000}, {-0.5f, 15000, -10000}};
    for (const auto& k : cases) {
        // People and gold move only for a city the faction owns, so ownership is set again along
        // with the figures in each round.
        c->S->所属 = g->id;
        c->S->人口 = 10000;
        g->金 = 0;
        Apply(261, F, {k.share, 2});
        EXPECT_EQ(c->S->人口, k.人口) << k.share;
        EXPECT_EQ(g->金, k.金) << k.share;
    }
}

TEST_F(Triggers, CopyThePlayersSkills) {
    auto 通用 = w.Give(1, 1, P, {0.1f}, {}, 5);
    通用->x = 0.5f;
    auto 都城 = w.Give(1, 2, P, {0.1f}, {}, 2001);
    都城->x = 0.3f;
    w.Give(1, 2, P, {0.1f}, {}, 3001);
    w.Give(1, 2, P, {0.1f}, {}, 1001);
    auto stronger = w.Give(2, 1, P, {0.2f}, {}, 5);
    stronger->x = 0.8f;
    auto weaker = w.Give(2, 1, P, {0.2f}, {}, 2001);
    weaker->x = 0.1f;
    auto j = w.Give(2, 262, F, {}, {条件(53, true, 0, 0)}, 7000);
    触发处理(53, g2, nullptr, nullptr, nullptr, nullptr, 0, 0);
    const auto& lj = *g2->p->lj;
    // The player's record 2001 takes the place of faction 2's own. For id 5 faction 2 keeps its
    // stronger record and gets the player's added at the end. Records 3001 and 1001 are not taken
    // over, which leaves four.
    ASSERT_EQ(lj.size(), 4u);
    EXPECT_EQ(lj[0], stronger);
    EXPECT_EQ(lj[1], 都城);  // the very record, not a copy
    EXPECT_EQ(lj[2], j);
    EXPECT_EQ(lj[3], 通用);
    // Firing again holds the same records, never twice.
    触发处理(53, g2, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g2->p->lj->size(), 4u);
    // Not for the player itself or the neutral faction.
    const size_t mine = g->p->lj->size();
    触发处理2(*(*j->效果s)[0], nullptr, 0, g, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    触发处理2(*(*j->效果s)[0], nullptr, 0, &w.G(0), nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->p->lj->size(), mine);
    EXPECT_TRUE(w.G(0).p->lj->empty());
}

TEST_F(Triggers, Truce) {
    w.Give(1, 263, F, {6}, {条件(51, true, 0, 0)});
    触发处理(51, g, c, nullptr, nullptr, nullptr, 0, 0);  // no second faction
    EXPECT_EQ(Get停战(*g, 2), 0);
    // 触发处理g passes the second faction along, and the truce is entered on both sides.
    触发处理g(51, g, g2, c, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Get停战(*g, 2), 6);
    EXPECT_EQ(Get停战(*g2, 1), 6);
    Apply(263, F, {12, 0});  // chance 0
    EXPECT_EQ(Get停战(*g, 2), 6);
    // The new length replaces the old one: 12, not 6 + 12.
    Apply(263, F, {12, 3});
    EXPECT_EQ(Get停战(*g, 2), 12);
    触发处理2(效果(263, F, {9}), nullptr, 0, g, &w.G(0), nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Get停战(*g, 0), 0);
}

TEST_F(Triggers, TruceChanceScalesWithTheMultiplier) {
    // Multiplier 0.5 (3 cities of a cap of 6, code 5) and chance 0.3: about 15 %.
    g->城数 = 3;
    auto j = LiveBattle::Skill(263, F, {6, 0.3f}, {条件(5, true, 6, 0)});
    int made = 0;
    for (int i = 0; i < 2000; ++i) {
        // A truce left from an earlier round would be counted again. The multiplier scales the
        // chance and not the length, which stays 6. About 300 of 2000 are expected, where an
        // unscaled chance of 0.3 would give 600.
        清空停战(*g);
        触发处理2(*(*j->效果s)[0], j.get(), 0, g, g2, nullptr, nullptr, nullptr, nullptr, 0, 0);
        made += Get停战(*g, 2) == 6;
    }
    EXPECT_GT(made, 230);
    EXPECT_LT(made, 370);
}

TEST_F(Triggers, MissingOrDamagedValuesGiveNoEffect) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Each list is empty or holds a NaN or infinity, and the effect is refused as a whole: with
    // code 100, {2, 1, -inf} would add 2 troops if its last value were merely ignored.
    const std::vector<std::vector<float>> lists = {
        {}, {nan, 1, 1, 1, 1, 1, 1}, {1, nan}, {inf, 5}, {2, 1, -inf}};
    g->金 = 500;
    w.o->st->cd = List<float>::New({10});
    c->S->Bds = List<Ref<Building>>::New({New<Building>(1, 0)});
    for (int code : {100, 101, 102, 103, 104, 106, 107, 150, 151, 250, 251, 252, 260, 261, 263})
        for (const auto& l : lists) {
            SCOPED_TRACE(::testing::Message() << code << " with " << l.size() << " values");
            // The state is not reset between rounds, so a change made by one code would also show
            // in the later ones.
            Apply(code, F, l);
            Apply(code, P, l);
            EXPECT_EQ(g->金, 500);
            EXPECT_EQ(c->S->兵力, 1000);
            EXPECT_EQ(c->S->人口, 10000);
            EXPECT_EQ(c->S->城防, 300);
            EXPECT_EQ(c->S->荒废, 1500);
            EXPECT_EQ(属性和(), 210);
            EXPECT_EQ((*w.o->st->cd)[0], 10);
            EXPECT_EQ(w.o->st->奖励延迟, 0);
            EXPECT_EQ((*c->S->Bds)[0]->level, 0);
            EXPECT_EQ(Get停战(*g, 2), 0);
        }
    EXPECT_TRUE(area.伤害.empty());
    EXPECT_TRUE(area.加减速.empty());
    EXPECT_TRUE(area.撤退.empty());
    auto none = New<效果>();
    none->id = 102;
    none->l = nullptr;
    触发处理2(*none, nullptr, 0, g, nullptr, c, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(g->金, 500);
}

TEST_F(Triggers, PassiveAndUnknownCodesDoNothing) {
    g->金 = 500;
    // Codes 1, 56 and 86 take effect when sums are read, so firing them changes nothing, just like
    // an unknown or negative code.
    for (int code : {1, 56, 86, 105, 253, 259, 264, 999, -3}) Apply(code, F, {1000, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(g->金, 500);
    EXPECT_EQ(c->S->兵力, 1000);
    EXPECT_TRUE(area.伤害.empty());
    EXPECT_TRUE(area.加减速.empty());
}

}  // namespace
}  // namespace fh
