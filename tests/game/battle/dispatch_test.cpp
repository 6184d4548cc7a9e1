/*
 * Checks how a city sends troops, by a single shot and along timed routes. A shot takes men from
 * the garrison, places a troop near the city and may change the target's policy, the leader's
 * whereabouts and the faction's main target. Routes build on the same shot: a timer decides when,
 * and the reserve, new arrivals and number of targets decide how many men go. Cities stay disabled
 * so that the tests call the rules themselves, except in the last test, which lets the city's own
 * update run the timer.
 */
#include <gtest/gtest.h>

#include "game/battle/dispatch_fixture.h"

namespace fh::dispatch_test {
namespace {

using DispatchTest = BattleTest;

// The number sent is capped at the garrison, and the garrison falls by exactly that number. A
// request or garrison of zero or less gives no troop and changes nothing, so a negative garrison
// stays negative.
TEST_F(DispatchTest, SendsUpToTheGarrisonAndNothingForNoMenOrNoTarget) {
    struct Case {
        int garrison, b;
        bool troop;
        int sent;
    };
    const Case cases[] = {{100, 30, true, 30}, {100, 500, true, 100}, {100, 0, false, 0}, {100, -3, false, 0},
                          {0, 10, false, 0},   {-5, 10, false, 0}};  // an empty city sends nobody
    for (const Case& k : cases) {
        城* a = City(1, k.garrison, 0, 0);
        城* b = City(2, 10, 5, 0);
        兵* t = a->出兵(k.b, b, false);
        EXPECT_EQ(t != nullptr, k.troop) << k.b;
        EXPECT_EQ(a->S->兵力, k.garrison - k.sent) << k.b;
        if (t) {
            EXPECT_EQ(t->S->兵力, k.sent);
            EXPECT_EQ(t->出发, a);
            EXPECT_EQ(t->目标, b);
            EXPECT_EQ(o->listB.back(), t);
        }
    }
    // A missing target must be noticed before men are taken from the garrison.
    城* a = City(1, 100);
    EXPECT_EQ(a->出兵(10, nullptr, false), nullptr);
    EXPECT_EQ(a->S->兵力, 100);
}

// The template goes after the cities are made, so the shot fails at creating the troop. The men
// may leave the garrison only once the troop exists, or they would be lost.
TEST_F(DispatchTest, WithoutATroopTemplateTheMenStayHome) {
    城* a = City(1, 100);
    城* b = City(2, 10, 5, 0);
    Templates::Unregister("兵");
    EXPECT_EQ(a->出兵(50, b, true), nullptr);
    EXPECT_EQ(a->S->兵力, 100);
    EXPECT_TRUE(o->listB.empty());
}

// A troop starts 0.8 from the city in the target's direction and then 0.16 higher: toward (0, -4)
// that is -0.8 + 0.16 = -0.64. The target at (0.5, 0.5) is about 0.71 away, nearer than 0.8, so
// the troop starts on the target itself, raised by the same 0.16.
TEST_F(DispatchTest, TroopStartsTowardTheTargetOrOnACloseOne) {
    struct Case {
        Vec2 target;
        Vec2 start;
    };
    const Case cases[] = {
        {{10, 0}, {0.8f, 0.16f}}, {{0, -4}, {0, -0.8f + 0.16f}}, {{0.5f, 0.5f}, {0.5f, 0.66f}}};
    for (const Case& k : cases) {
        城* a = City(1, 100, 0, 0);
        城* b = City(2, 10, k.target.x, k.target.y);
        兵* t = a->出兵(10, b, false);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->position().x, k.start.x, 1e-5f);
        EXPECT_NEAR(t->position().y, k.start.y, 1e-5f);
        EXPECT_EQ(t->position().z, 0);
        ClearMap();
    }
}

TEST_F(DispatchTest, RecordCopiesTheCityAndThePoisonMark) {
    o->mode->禁止兵种 = false;
    城* a = City(3, 100);
    城* b = City(2, 10, 5, 0);
    a->S->兵种 = 4;
    a->S->毒圈 = true;
    兵* t = a->出兵(40, b, false);
    ASSERT_NE(t, nullptr);  // no "冲车" template: the default troop
    EXPECT_EQ(t->S->兵种, 4);
    EXPECT_EQ(t->S->所属, 3);
    EXPECT_TRUE(t->S->毒圈);
    EXPECT_FLOAT_EQ(t->S->speed, 1);
}

// The object's name tells which template was used. The city's type 2 counts just while 禁止兵种 is
// off, and type 1 uses the default template even then.
TEST_F(DispatchTest, TroopTypeTemplatesOnlyWhileTypesAreOn) {
    Templates::Register("弓兵", [](GameObject& go) { go.AddComponent<兵>()->S->兵种 = 99; });
    城* a = City(1, 100);
    城* b = City(2, 10, 5, 0);
    a->S->兵种 = 2;
    EXPECT_EQ(a->出兵(10, b, false)->gameObject().name, "兵");
    o->mode->禁止兵种 = false;
    EXPECT_EQ(a->出兵(10, b, false)->gameObject().name, "弓兵");
    a->S->兵种 = 1;  // cavalry always uses the scene's default troop
    EXPECT_EQ(a->出兵(10, b, false)->gameObject().name, "兵");
    // The fixture's teardown removes the city and default troop templates, not this one, so it has
    // to go here or it would reach later tests.
    Templates::Unregister("弓兵");
}

// A shot at a foreign city resets that city's policy and front mark and enters the way back, 30
// long, among its neighbours. The own city lies just as far away but keeps its marks and gets no
// road.
TEST_F(DispatchTest, TargetForgetsItsPolicyAndLearnsTheRoadBack) {
    城* a = City(1, 100, 0, 0);
    城* enemy = City(2, 10, 30, 0);  // too far for a road at set-up
    城* own = City(1, 10, 0, 30);
    enemy->S->政策 = 2;
    enemy->S->前线 = 3;
    own->S->政策 = 1;
    own->S->前线 = 3;
    a->出兵(10, enemy, false);
    a->出兵(10, own, false);
    EXPECT_EQ(enemy->S->政策, 0);
    EXPECT_EQ(enemy->S->前线, 0);
    EXPECT_NEAR(路::C(enemy->邻城, a->S->id), 30, 1e-4f);
    EXPECT_EQ(own->S->政策, 1);
    EXPECT_EQ(own->S->前线, 3);
    EXPECT_TRUE(own->邻城.empty());
}

// Three rules decide whether the leader leaves. A single shot by the player follows 领袖亲征 alone; a
// route shot needs 领袖路线亲征 and at least a tenth of full health, so 100 of 1000 goes and 99 stays. A
// computer's leader goes when the men sent outnumber those left by more than 100: of 1100 men, 601
// leave 499 and he goes, while 600 leave 500 and he stays.
TEST_F(DispatchTest, LeaderMarchesFromTheCapital) {
    struct Case {
        int owner;
        bool 手动, 亲征, 路线亲征;
        int 王血, sent, garrison;
        bool goes;
    };
    const Case cases[] = {
        {1, true, true, false, 0, 10, 1000, true},      // single shot: health does not matter
        {1, true, false, true, 1000, 10, 1000, false},  // the route setting is not the single-shot one
        {1, false, false, true, 100, 10, 1000, true},   // a tenth of 1000
        {1, false, false, true, 99, 10, 1000, false},
        {2, false, false, false, 0, 601, 1100, true},  // 601 > 499 + 100
        {2, false, false, false, 0, 600, 1100, false},
    };
    for (const Case& k : cases) {
        城* cap = City(k.owner, k.garrison, 0, 0);
        城* b = City(3, 10, 5, 0);
        国x& g = G(k.owner);
        g.都城 = cap->S->id;
        g.行在 = -1;
        g.王血 = k.王血;
        g.王血max = 1000;
        o->领袖亲征 = k.亲征;
        o->领袖路线亲征 = k.路线亲征;
        // The crown is switched on by hand so that its disappearance can be put down to the shot.
        cap->皇冠->SetActive(true);
        兵* t = cap->出兵(k.sent, b, k.手动);
        ASSERT_NE(t, nullptr);
        if (k.goes) {
            EXPECT_EQ(g.都城, -1);
            EXPECT_EQ(g.行在, t->S->id);
            EXPECT_FALSE(cap->皇冠->activeSelf());
        } else {
            EXPECT_EQ(g.都城, cap->S->id);
            EXPECT_EQ(g.行在, -1);
        }
    }
}

// The city count is set by hand to 10, the size at which the faction picks a main target; with 9
// it picks none. The own city at x = 8 becomes the stopover, being nearer to the target than the
// sending city. A chosen target is held for a time: at 100 on the timer it stays, at 121 another
// may replace it.
TEST_F(DispatchTest, LargeFactionPicksItsMainTarget) {
    城* a = City(2, 1000, 0, 0);
    城* near = City(2, 10, 8, 0);
    城* target = City(3, 10, 10, 0);
    城* other = City(3, 10, -10, 0);
    国x& g = G(2);
    g.城数 = 10;
    a->出兵(10, target, false);
    EXPECT_EQ(g.势力目标, target);
    EXPECT_EQ(g.中转城, near);
    EXPECT_FLOAT_EQ(g.主攻t, 1);

    g.主攻t = 100;  // too early to change
    a->出兵(10, other, false);
    EXPECT_EQ(g.势力目标, target);
    g.主攻t = 121;
    a->出兵(10, other, false);
    EXPECT_EQ(g.势力目标, other);

    // The player leads the ranking: only the player's cities become main targets.
    o->势力强弱 = {int2(1, 500), int2(2, 300)};
    // The timer is past the waiting time again, so the ranking alone can keep the old target here.
    g.主攻t = 121;
    a->出兵(10, target, false);
    EXPECT_EQ(g.势力目标, other);

    g.城数 = 9;
    g.势力目标 = nullptr;
    a->出兵(10, target, false);
    EXPECT_EQ(g.势力目标, nullptr);
}

// The sender's recruits are zero and must count as one when the player's are weighed against them.
// The choice is drawn by chance, so the shot is repeated 20 times to show that a weight of 0 never
// wins.
TEST_F(DispatchTest, PlayerLuckWithoutRecruitsNeverDividesByZero) {
    城* a = City(2, 1000, 0, 0);
    城* mine = City(1, 10, 10, 0);
    o->mode->玩家幸运 = 1;
    o->势力强弱 = {int2(2, 0), int2(3, 0), int2(4, 0)};
    G(2).城数 = 10;
    G(2).征兵 = 0;
    G(1).征兵 = 0;  // r = 0: never chosen
    for (int i = 0; i < 20; ++i) a->出兵(1, mine, false);
    EXPECT_EQ(G(2).势力目标, nullptr);
    G(1).征兵 = 5;  // r = 10 against a count of one: always chosen
    a->出兵(1, mine, false);
    EXPECT_EQ(G(2).势力目标, mine);
}

TEST_F(DispatchTest, ComputerShotAtThePlayerDrawsNoTroopOfItsOwnWithoutAPlayer) {
    // The observer has no faction: a shot at faction 0's city is not a shot at the player.
    o->player = 0;
    // The neutral city's owner 0 now equals the player's id, so comparing the two ids alone would
    // take this for a shot at the player.
    城* a = City(2, 100);
    城* n = City(0, 10, 5, 0);
    EXPECT_NE(a->出兵(10, n, false), nullptr);
}

// One call of the route timer: the garrison, how many of it are new arrivals, the number of
// targets, the settings, and what must come of it. The reserve is a share of the city's maximum,
// which is 1000 here, so 0.25 keeps 250 men.
struct RouteCase {
    const char* name;
    int garrison, 新进, targets;
    float reserve, timer, interval;
    bool 智能, targetsFull;
    int eachSent;  // -1: nothing leaves
    float timerAfter;
};

class RouteTest : public BattleTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, Fires) {
    const RouteCase& k = GetParam();
    城* a = City(1, k.garrison, 0, 0);
    a->S->实际max = 1000;
    a->S->新进兵力 = k.新进;
    o->mode->智能补兵 = k.智能;
    std::vector<城*> ts;
    for (int i = 0; i < k.targets; ++i) {
        城* t = City(1, k.targetsFull ? 1000 : 10, 5, static_cast<float>(i));
        t->S->实际max = 1000;
        ts.push_back(t);
        o->最低守军 = k.reserve;
        o->出兵间隔 = k.interval;
        o->画线壳(a, t, false);
    }
    // Set after the routes are drawn, so the call below starts from the case's own value.
    a->S->出兵间隔t = k.timer;
    a->定时路线(0.25f);
    for (城* t : ts) {
        int got = 0;
        for (兵* b : o->listB)
            if (b->目标 == t) got += b->S->兵力;
        EXPECT_EQ(got, k.eachSent < 0 ? 0 : k.eachSent) << k.name;
    }
    EXPECT_FLOAT_EQ(a->S->出兵间隔t, k.timerAfter) << k.name;
}

// Men above the reserve and not newly arrived are split evenly: 600 - 597 = 3 gives three targets
// one each. The timer tells the outcomes apart: it returns to 0 after a shot and also when the
// garrison is below the reserve, stays at 11 when there are too few men for all targets, and falls
// back to the interval of 10 when smart refill skips every target. A full city needs just over one
// second instead of the interval.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTest,
    ::testing::Values(
        RouteCase{"not yet due", 500, 0, 1, 0, 3, 10, false, false, -1, 3.25f},
        RouteCase{"due after the interval", 500, 0, 1, 0, 10.01f, 10, false, false, 500, 0},
        RouteCase{"reserve kept", 500, 0, 1, 0.25f, 11, 10, false, false, 250, 0},
        RouteCase{"reserve rounds", 500, 0, 1, 0.0005f, 11, 10, false, false, 499, 0},
        RouteCase{"below the reserve", 200, 0, 1, 0.25f, 11, 10, false, false, -1, 0},
        RouteCase{"three targets, two men", 2, 0, 3, 0, 11, 10, false, false, -1, 11},
        RouteCase{"six men, three targets", 6, 0, 3, 0, 11, 10, false, false, 2, 0},
        RouteCase{"new arrivals stay", 600, 597, 3, 0, 11, 10, false, false, 1, 0},
        RouteCase{"full city after a second", 1000, 0, 1, 0, 1.01f, 10, false, false, 1000, 0},
        RouteCase{"full city within the second", 1000, 0, 1, 0, 0.9f, 10, false, false, -1, 1.15f},
        RouteCase{"smart refill skips full own cities", 500, 0, 2, 0, 11, 10, true, true, -1, 10},
        RouteCase{"full own cities without smart refill", 500, 0, 2, 0, 11, 10, false, true, 250, 0}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in the names of parameterised tests,
        // so the blanks and commas of the descriptions are replaced.
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ' || ch == ',') ch = '_';
        return s;
    });

// The timer is cleared instead of running on to 7.5, so a route drawn later starts its waiting
// from zero.
TEST_F(DispatchTest, CityWithoutRoutesKeepsItsTimerAtZero) {
    城* a = City(1, 500);
    a->S->出兵间隔t = 7;
    a->定时路线(0.5f);
    EXPECT_EQ(a->S->出兵间隔t, 0);
    EXPECT_TRUE(o->listB.empty());
}

}  // namespace
}  // namespace fh::dispatch_test

namespace fh::dispatch_test {
namespace {

// The city's own update is switched on, so the timer runs with the frames. Each block of 190
// frames is a little longer than the interval of 3 s and holds one due shot. The reserve is 0.5 ×
// 1000 = 500, so the first shot takes 500 men, the second finds none to spare, and the third takes
// just the 300 added.
TEST_F(DispatchTest, RoutesSendAgainAfterTheirIntervalAndKeepTheReserve) {
    城* a = City(1, 1000, 0, 0);
    城* far = City(2, 10, 30, 0);  // out of a troop's reach in these seconds
    a->S->实际max = 1000;
    a->enabled = true;
    o->最低守军 = 0.5f;
    o->出兵间隔 = 3;
    o->画线壳(a, far, true);
    const auto shots = [&] { return TroopsOf(1).size(); };
    Frames(190);  // 3.17 s: the first shot, down to the reserve
    EXPECT_EQ(shots(), 1u);
    EXPECT_EQ(a->S->兵力, 500);
    Frames(190);  // the next shot finds nothing above the reserve
    EXPECT_EQ(shots(), 1u);
    EXPECT_EQ(a->S->兵力, 500);
    a->S->兵力 += 300;
    Frames(190);
    ASSERT_EQ(shots(), 2u);
    EXPECT_EQ(TroopsOf(1)[1]->S->兵力, 300);
    EXPECT_EQ(a->S->兵力, 500);

    // A full city fires a second after its last shot.
    a->S->兵力 = 1000;
    // 70 frames are about 1.17 s, well short of the interval of 3 s, so this shot comes from the
    // rule for full cities.
    Frames(70);
    EXPECT_EQ(shots(), 3u);
}

}  // namespace
}  // namespace fh::dispatch_test
