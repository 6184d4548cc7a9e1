/*
 * Checks how a faction's skill effects are summed: percent effects add up to one factor and flat
 * effects to one addend, each effect first scaled by the multiplier of its conditions. The tests
 * hang skills on faction 1, through Give or by hand, and then read the sums. Reads by attribute,
 * by raw percent and by first match have their own cases, and the end covers the name lookup
 * behind the condition texts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/skills/live_fixture.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_text.h"

namespace fh {
namespace {

using live_test::F;
using live_test::LiveBattle;
using live_test::P;

struct Sums : ::testing::Test {
    LiveBattle w;
    国x* g = nullptr;
    void SetUp() override {
        g = &w.G(1);
        // In these tests condition code 1 multiplies by min(城数, limit), so 3 cities give 3 for a
        // limit of 5, 2 for a limit of 2 and -2 for a limit of -2.
        g->城数 = 3;
    }
};

TEST_F(Sums, WorkedExample) {
    w.Give(1, 1, P, {0.2f});
    w.Give(1, 1, F, {2}, {条件(1, true, 5, 0)});
    // The flat part is added after the factor: 10 * 1.2 + 2 * 3 = 18, where adding it first would
    // give 19.2.
    EXPECT_FLOAT_EQ(技能结算(g, 1, 10), 18);
    EXPECT_FLOAT_EQ(技能结算xs(g, 1), 1.2f);
    EXPECT_FLOAT_EQ(技能结算add(g, 1), 6);
    const 技能和 s = 技能求和(g, 1, {});
    EXPECT_FLOAT_EQ(s.P, 0.2f);
    EXPECT_FLOAT_EQ(s.F, 6);
}

TEST_F(Sums, MissingLeaderOrNoSkills) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        国x x;
        x.id = 1;
        if (k == 1) x.p = nullptr;
        if (k == 2) x.p->lj = nullptr;
        const 国x* gx = &x;
        // Even the empty list of k = 0 gives 0 here, not the base 10, unlike a list that holds
        // skills of which none count.
        EXPECT_EQ(技能结算(gx, 1, 10), 0);
        EXPECT_EQ(技能结算xs(gx, 1), 1);
        EXPECT_EQ(技能结算add(gx, 1), 0);
        // An attribute without skills keeps its base; only a missing list gives 0.
        EXPECT_EQ(技能结算92(gx, 1, 10), k == 0 ? 10 : 0);
        EXPECT_EQ(技能结算91(gx, 1), 0);
    }
    EXPECT_EQ(技能结算(nullptr, 1, 10), 0);
    EXPECT_EQ(技能结算xs(nullptr, 1), 1);
    EXPECT_EQ(技能结算add(nullptr, 1), 0);
}

TEST_F(Sums, Table) {
    struct Eff {
        bool pct;
        float l0;
        std::vector<条件> tj;
    };
    const struct {
        const char* name;
        std::vector<Eff> effects;
        // The columns tie together as full = x * xs + add, with xs held at 0 or above: 1 - 1.0 -
        // 0.5 becomes 0, so the first row keeps just the 4.
        float x, full, xs, add;
    } cases[] = {
        {"factor never below 0", {{P, -1.0f, {}}, {P, -0.5f, {}}, {F, 4, {}}}, 10, 4, 0, 4},
        {"flat can make it negative", {{F, -30, {}}}, 10, -20, 1, -30},
        {"half multiplier halves both",
         {{P, 0.4f, {条件(5, true, 6, 0)}}, {F, 8, {条件(5, true, 6, 0)}}},
         10,
         16,
         1.2f,
         4},
        {"city condition counts nothing here",
         {{P, 0.5f, {条件(43, true, 0, 0)}}, {F, 3, {条件(7, true, 1, 0)}}},
         10,
         10,
         1,
         0},
        {"trigger-guarded counts",
         {{P, 0.1f, {条件(57, true, 0, 0)}}, {F, 1, {条件(50, false, 0, 0)}}},
         10,
         12,
         1.1f,
         1},
        {"active skill never counts",
         {{P, 0.3f, {条件(66, true, 0, 0)}}, {F, 5, {条件(66, true, 0, 0)}}},
         10,
         10,
         1,
         0},
        {"negative multiplier", {{F, 2, {条件(1, true, -2, 0)}}}, 10, 6, 1, -4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        g->p->lj->clear();
        for (const auto& e : k.effects) {
            auto j = LiveBattle::Skill(56, e.pct, {e.l0});
            for (const auto& t : e.tj) j->条件s->push_back(New<条件>(t));
            g->p->lj->push_back(j);
        }
        EXPECT_FLOAT_EQ(技能结算(g, 56, k.x), k.full);
        EXPECT_FLOAT_EQ(技能结算xs(g, 56), k.xs);
        EXPECT_FLOAT_EQ(技能结算add(g, 56), k.add);
    }
}

TEST_F(Sums, EveryTriggerCodeCountsAndTheActiveMarkNever) {
    for (int code = 49; code <= 67; ++code)
        for (bool 正 : {true, false}) {
            SCOPED_TRACE(::testing::Message() << code << (正 ? "" : " inverted"));
            g->p->lj->clear();
            w.Give(1, 5, F, {10}, {条件(code, 正, 0, 0)});
            // Codes 50 to 62 let the effect count in full, inverted or not; 49 and 63 to 67 lie
            // outside that range and give 0.
            const bool counts = code >= 50 && code <= 62;
            EXPECT_EQ(技能结算add(g, 5), counts ? 10 : 0);
        }
}

TEST_F(Sums, OtherCodesAndBadEffectsAreIgnored) {
    w.Give(1, 2, P, {0.5f});
    w.Give(1, 56, P, {});  // no amount
    // A single NaN or infinity taken into the sum would spoil the whole result, so such an effect
    // is left out by itself.
    w.Give(1, 56, P, {std::nanf("")});
    w.Give(1, 56, F, {INFINITY});
    auto j = w.Give(1, 56, F, {3});
    j->效果s->push_back(nullptr);
    g->p->lj->push_back(nullptr);
    auto empty = New<技能>();
    empty->效果s = nullptr;
    g->p->lj->push_back(empty);
    EXPECT_FLOAT_EQ(技能结算(g, 56, 10), 13);
}

TEST_F(Sums, EachMatchingEffectRollsItsOwnChance) {
    auto j = w.Give(1, 56, F, {1}, {条件(99, true, 50, 0)});
    j->效果s->push_back(New<效果>(56, F, std::vector<float>{1}));
    j->效果s->push_back(New<效果>(57, F, std::vector<float>{1}));
    const uint64_t before = Random::draws();
    技能结算(g, 56, 0);
    // Two effects carry code 56 and draw once each; the one with code 57 is sorted out before the
    // roll. Counting draws makes the result independent of how the rolls fall.
    EXPECT_EQ(Random::draws() - before, 2u);
}

TEST_F(Sums, ContextSumSeesTheCity) {
    城* c = w.City(1);
    g->都城 = c->S->id;
    w.Give(1, 53, P, {0.5f}, {条件(43, true, 0, 0)});
    EXPECT_FLOAT_EQ(技能结算xs(g, 53), 1);
    技能环境 env;
    env.c = c;
    EXPECT_FLOAT_EQ(技能求和(g, 53, env).xs(), 1.5f);
    EXPECT_FLOAT_EQ(技能求和(g, 53, env).结算(100), 150);
}

TEST_F(Sums, ByAttribute) {
    w.Give(1, 92, P, {0.5f, 2});
    w.Give(1, 92, F, {4, 2});
    w.Give(1, 92, P, {1.0f, 3});
    w.Give(1, 92, P, {1.0f});  // no attribute: ignored
    w.Give(1, 92, P, {std::nanf(""), 2});
    EXPECT_FLOAT_EQ(技能结算92(g, 2, 10), 4 + 1.5f * 10);
    EXPECT_FLOAT_EQ(技能结算92(g, 3, 10), 20);
    EXPECT_FLOAT_EQ(技能结算92(g, 4, 10), 10);
}

TEST_F(Sums, FirstMatchTransfersAShare) {
    g->p->属性 = Arr<int>::New({10, 20, 30, 40, 50, 60});
    w.Give(1, 91, P, {0.5f, 1, 4}, {条件(66, true, 0, 0)});  // multiplier 0: passed over
    w.Give(1, 91, P, {0.25f, 1, 9});                         // source names no attribute: passed over
    // The first usable entry: multiplier min(3, 2) = 2, attribute 3 holds 40 and the share is 0.1,
    // so 8. The next entry would give 60 but is not added.
    w.Give(1, 91, F, {0.1f, 1, 3}, {条件(1, true, 2, 0)});
    w.Give(1, 91, P, {1.0f, 1, 5});
    EXPECT_FLOAT_EQ(技能结算91(g, 1), 2 * 40 * 0.1f);
    EXPECT_EQ(技能结算91(g, 2), 0);
    g->p->属性 = nullptr;
    EXPECT_EQ(技能结算91(g, 1), 0);
}

TEST_F(Sums, RawPercentSumOfTheHud) {
    w.Give(1, 46, P, {0.3f});
    w.Give(1, 46, P, {-1.5f});
    w.Give(1, 46, F, {7});
    w.Give(1, 46, P, {NAN});
    w.Give(2, 46, P, {0.2f});
    // 0.3 - 1.5 is returned as it is, with no floor at 0. Both negative ids tried here read the
    // player's faction.
    EXPECT_FLOAT_EQ(技能结算P(46, -1), -1.2f);
    EXPECT_FLOAT_EQ(技能结算P(46, -5), -1.2f);
    EXPECT_FLOAT_EQ(技能结算P(46, 2), 0.2f);
    EXPECT_EQ(技能结算P(46, 9), 0);
}

TEST_F(Sums, RawReadByFaction) {
    w.Give(1, 89, F, {0.5f, 1.5f});
    w.Give(2, 89, F, {0.7f});
    ASSERT_TRUE(get技能X(89, -1, false));
    EXPECT_EQ(get技能X(89, -1, false)->size(), 2u);
    EXPECT_FLOAT_EQ((*get技能X(89, 2, false))[0], 0.7f);
    // Here -1 stands for the player but -2 gives null, while 技能结算P accepts -5.
    EXPECT_FALSE(get技能X(89, -2, false));
    EXPECT_FALSE(get技能X(89, 7, false));
    EXPECT_FALSE(get技能X(90, 1, false));
}

TEST_F(Sums, BattleBindsFactionNamesForTheTexts) {
    w.o->listG.resize(3);
    w.o->listG[2].nameX = "魏";
    绑定战场查询();
    EXPECT_EQ(描述(条件(32, true, 2, 0)), "与魏势力作战时");
    EXPECT_EQ(描述(条件(32, true, 7, 0)), "无效，");
    全局::O = nullptr;
    EXPECT_EQ(描述(条件(32, true, 2, 0)), "无效，");
    // The battle is put back before the fixture is torn down, and both sources are cleared so that
    // later tests do not read through this battle.
    全局::O = w.o;
    Set势力名查询(nullptr);
    技能池::Set奖励环境源(nullptr);
}

}  // namespace
}  // namespace fh
