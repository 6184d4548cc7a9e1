/*
 * Checks what 变更所属 does when a city changes hands, and the ways a battle leads to it: abandonment,
 * flight and a troop reaching a city. One call moves the city counts, capture counters, relations,
 * capital, drawn routes and attack plans of several factions, and then decides whether the battle
 * is won or lost. The tests therefore build a small map with City, make the call and read the
 * faction records through G. Many maps hold an extra distant city, because losing a last city sets
 * off further effects that would blur the result.
 */
#include <gtest/gtest.h>

#include "game/battle/dispatch_fixture.h"
#include "game/battle/faction.h"

namespace fh::dispatch_test {
namespace {

using OwnerTest = BattleTest;

// A call with the present owner has to leave before any bookkeeping. Otherwise the policy and
// dispatch timer would be reset and the city counted as a capture from itself.
TEST_F(OwnerTest, TheSameOwnerChangesNothing) {
    城* c = City(2, 100);
    c->S->政策 = 2;
    c->S->出兵间隔t = 4;
    const int 城数 = G(2).城数;
    c->变更所属(2);
    EXPECT_EQ(c->S->政策, 2);
    EXPECT_EQ(c->S->出兵间隔t, 4);
    EXPECT_EQ(G(2).城数, 城数);
    EXPECT_EQ(G(2).攻破, 0);
    EXPECT_TRUE(jingle.clips.empty());
}

TEST_F(OwnerTest, CountersAndSoundsByWhoTakesWhat) {
    struct Case {
        int from, to;
        int 攻破, 沦陷, 凶手id;
        const char* clip;  // "" none
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0, "Music/破城"},    // the player takes a neutral city
        {2, 1, 1, 1, 1, "Music/破城"},    // the player takes an enemy city
        {1, 2, 1, 1, 2, "Music/被破城"},  // the player loses one
        {2, 3, 1, 1, 3, ""},
        {2, 0, 0, 0, 0, ""},  // turning neutral counts no capture
    };
    for (const Case& k : cases) {
        // The rows share one map and the same factions, so the counters start from zero in each
        // row while the cities pile up.
        for (const auto& g : *o->listGx) g->攻破 = g->沦陷 = g->凶手id = 0;
        jingle.clips.clear();
        City(k.from, 10, 50, 50);  // a second city keeps the loser alive
        城* c = City(k.from, 10);
        // The loser's 烈度 grows by one over the count it had before the loss. In the third row
        // faction 1 holds two captured and two new cities, so losing one adds 1/4, not 1/3.
        const int before = G(k.from).城数;
        const float 烈度 = G(k.from).烈度;
        const int toBefore = G(k.to).城数;
        c->变更所属(k.to);
        EXPECT_EQ(c->S->所属, k.to);
        EXPECT_EQ(G(k.to).攻破, k.攻破) << k.from << "->" << k.to;
        EXPECT_EQ(G(k.from).沦陷, k.沦陷) << k.from << "->" << k.to;
        EXPECT_EQ(G(k.from).凶手id, k.凶手id) << k.from << "->" << k.to;
        EXPECT_EQ(G(k.from).城数, before - 1);
        EXPECT_EQ(G(k.to).城数, toBefore + 1);
        EXPECT_NEAR(G(k.from).烈度 - 烈度, 1.f / static_cast<float>(before), 1e-6f);
        if (*k.clip)
            EXPECT_EQ(jingle.clips, std::vector<std::string>{k.clip});
        else
            EXPECT_TRUE(jingle.clips.empty());
    }
}

// The city's owner 0 equals the observer's player 0. Comparing owner with player alone would take
// this for the player's own loss and play the defeat sound.
TEST_F(OwnerTest, AnObserverHearsNoJingle) {
    o->player = 0;
    城* c = City(0, 10);
    c->变更所属(2);
    EXPECT_TRUE(jingle.clips.empty());
}

TEST_F(OwnerTest, AnUncountedLoserGainsNoIntensityFromDividingByZero) {
    城* c = City(2, 10);
    // The count is forced out of step with the map. The share 1 / 城数 is then skipped, while the
    // count itself is still lowered and goes to -1 without a clamp.
    G(2).城数 = 0;
    c->变更所属(3);
    EXPECT_EQ(G(2).烈度, 0);
    EXPECT_EQ(G(2).城数, -1);
}

// Both ends of the range are tried: 999 lies past the faction table and -1 before it. The call
// must be refused before any count moves, so faction 2 still has its one city.
TEST_F(OwnerTest, AnOwnerOutsideTheTableIsRefused) {
    城* c = City(2, 10);
    c->变更所属(999);
    c->变更所属(-1);
    EXPECT_EQ(c->S->所属, 2);
    EXPECT_EQ(G(2).城数, 1);
}

TEST_F(OwnerTest, RelationsDropAndTheCommonEnemyIsAvenged) {
    City(2, 10, 50, 50);
    城* c = City(2, 10);
    // Faction 4 has the loser as its 宿敌, so it warms to the taker by 500. Faction 5 names faction
    // 7, which lost nothing, and stays at 0.
    G(4).宿敌 = 2;
    G(5).宿敌 = 7;
    c->变更所属(3);
    EXPECT_EQ(Get关系(G(2), 3), -1000);
    EXPECT_EQ(Get关系(G(4), 3), 500);
    EXPECT_EQ(Get关系(G(5), 3), 0);

    // Turning neutral changes no relation toward faction 0.
    城* d = City(3, 10, 20, 20);
    City(3, 10, 70, 70);
    d->变更所属(0);
    EXPECT_EQ(Get关系(G(3), 0), 0);
}

TEST_F(OwnerTest, TakenCityResetsItsTimersAndPolicy) {
    City(2, 10, 50, 50);
    城* c = City(2, 10);
    c->S->政策 = 2;
    c->S->出兵间隔t = 9;
    c->S->出兵冷却ai = 5;
    c->变更所属(3);
    EXPECT_EQ(c->S->政策, 0);
    EXPECT_EQ(c->S->出兵间隔t, 0);
    EXPECT_EQ(c->S->出兵冷却ai, 0);
}

TEST_F(OwnerTest, LostCapitalMovesToTheNearestCityOrToATroop) {
    城* cap = City(2, 10, 0, 0);
    城* far = City(2, 100, 30, 0);
    // Distance decides here, not strength or list order: this city is 20 away with 10 men, while
    // the one 30 away comes earlier in the list and has 100.
    城* nearer = City(2, 10, 0, 20);
    G(2).都城 = cap->S->id;
    G(2).行在 = 5;
    // A capital that finds a new city also clears 行在, which is used only when no city is left. The
    // 5 set above must therefore become -1.
    cap->变更所属(3);
    EXPECT_EQ(G(2).都城, nearer->S->id);
    EXPECT_EQ(G(2).行在, -1);

    nearer->变更所属(3);  // the capital again
    EXPECT_EQ(G(2).都城, far->S->id);

    // Last city: the first living troop with men carries the leader; the elimination test sees it.
    兵* dying = far->出兵(5, cap, false);
    dying->S->dying = true;
    兵* empty = far->出兵(5, cap, false);
    empty->S->兵力 = 0;
    // Third in line on purpose: the two troops before it are passed over, one for being marked
    // dying and the other for having no men.
    兵* carrier = far->出兵(5, cap, false);
    far->变更所属(3);
    EXPECT_EQ(G(2).都城, -1);
    EXPECT_EQ(G(2).行在, carrier->S->id);
}

// With 战役模式 3 and doorX -3 the change stops right after the owner and the counters. Policy and
// timer keep their values and the relation stays 0, where an ordinary loss sets it to -1000.
TEST_F(OwnerTest, TheTrialsDoorCityEndsTheListAtOnce) {
    o->战役模式 = 3;
    城* door = City(2, 10);
    City(2, 10, 50, 50);
    door->S->doorX = -3;
    door->S->政策 = 2;
    door->S->出兵间隔t = 4;
    door->变更所属(41);
    EXPECT_EQ(door->S->所属, 41);
    EXPECT_EQ(G(41).攻破, 1);
    EXPECT_EQ(door->S->政策, 2);
    EXPECT_EQ(door->S->出兵间隔t, 4);
    EXPECT_EQ(Get关系(G(2), 41), 0);

    // Outside the trial the same city is an ordinary capture.
    o->战役模式 = 0;
    door->变更所属(2);
    // Going back to faction 2 was itself a capture and cleared the policy, so it is set again for
    // the next change to have something to reset.
    door->S->政策 = 2;
    door->变更所属(41);
    EXPECT_EQ(door->S->政策, 0);
}

TEST_F(OwnerTest, RoutesHideWhenLostAndComeBackWhenRetaken) {
    struct Case {
        bool 不恢复;
        bool 回路;              // the second target routes back to the city
        std::vector<int> kept;  // indexes into the targets
    };
    // Retaking a city restores both routes, or only the one whose target does not route back, or
    // none when 不恢复路线 is set.
    const Case cases[] = {{false, false, {0, 1}}, {false, true, {0}}, {true, false, {}}};
    for (const Case& k : cases) {
        o->set->不恢复路线 = k.不恢复;
        城* c = City(1, 100, 0, 0);
        城* t0 = City(1, 10, 5, 0);
        城* t1 = City(1, 10, 0, 5);
        City(1, 10, 60, 60);
        o->画线壳(c, t0, false);
        o->画线壳(c, t1, false);
        c->变更所属(2);
        ASSERT_EQ(c->lines.size(), 2u);
        EXPECT_FALSE(c->lines[0]->activeSelf());
        EXPECT_FALSE(c->lines[1]->activeSelf());
        // The loss hides the lines but keeps the targets; this memory is what lets a later
        // recapture bring the routes back.
        EXPECT_EQ(c->定时目标s.size(), 2u);
        // The opposing route must be drawn between loss and recapture, since it is the recapture
        // that compares directions and drops the route to t1.
        if (k.回路) o->画线壳(t1, c, false);
        c->变更所属(1);
        ASSERT_EQ(c->定时目标s.size(), k.kept.size());
        ASSERT_EQ(c->lines.size(), k.kept.size());
        const 城* targets[] = {t0, t1};
        for (size_t i = 0; i < k.kept.size(); ++i) {
            // Targets and lines are parallel lists, so dropping a route has to remove the same
            // index from both.
            EXPECT_EQ(c->定时目标s[i], targets[k.kept[i]]);
            EXPECT_TRUE(c->lines[i]->activeSelf());
        }
    }
}

TEST_F(OwnerTest, AttackPlansFollowTheFallenCity) {
    城* c = City(3, 10, 0, 0);
    城* own4 = City(4, 10, 6, 0);
    City(3, 10, -6, 0);  // as near as own4, later in the list
    城* own5 = City(5, 10, 0, 7);
    City(3, 10, 90, 90);
    // Faction 4 routed its attack through c; faction 5 attacked c.
    G(4).中转城 = c;
    G(5).势力目标 = c;
    c->变更所属(4);
    EXPECT_EQ(G(4).势力目标, c);
    EXPECT_FLOAT_EQ(G(4).主攻t, 1);
    EXPECT_EQ(G(4).中转城, own4);  // its own city nearest to c
    // The fallen city itself is no candidate: the nearest other city hostile to faction 5.
    EXPECT_EQ(G(5).势力目标, own4);
    EXPECT_FLOAT_EQ(G(5).主攻t, 1);
    EXPECT_EQ(G(5).中转城, own5);

    // When the player leads the ranking, a new target that is not the player's is dropped.
    o->势力强弱 = {int2(1, 900), int2(5, 100)};
    G(5).势力目标 = c;
    G(5).中转城 = own5;
    c->变更所属(3);
    EXPECT_EQ(G(5).势力目标, nullptr);
    EXPECT_EQ(G(5).中转城, nullptr);

    // Nothing hostile within reach: no target and no transit city.
    城* lone = City(6, 10, 400, -400);
    G(7).势力目标 = lone;
    G(7).中转城 = own5;
    // With the ranking empty, the missing target below can come only from the distance and not
    // from the rule about a leading player.
    o->势力强弱.clear();
    lone->变更所属(8);
    EXPECT_EQ(G(7).势力目标, nullptr);
    EXPECT_EQ(G(7).中转城, nullptr);
}

TEST_F(OwnerTest, AbandonmentNeedsASecondCityAndCanEvacuate) {
    城* only = City(2, 300, 0, 0);
    // With nowhere else to go the call does nothing: the owner and all 300 men stay.
    only->放弃城市(true, 5);
    EXPECT_EQ(only->S->所属, 2);
    EXPECT_EQ(only->S->兵力, 300);

    城* refuge = City(2, 10, 8, 0);
    // The 300 men march to the refuge as one troop, and the second argument becomes the garrison
    // of the now neutral city. The 5 men are not taken from the troop.
    only->放弃城市(true, 5);
    EXPECT_EQ(only->S->所属, 0);
    EXPECT_EQ(only->S->兵力, 5);
    ASSERT_EQ(TroopsOf(2).size(), 1u);
    EXPECT_EQ(TroopsOf(2)[0]->目标, refuge);
    EXPECT_EQ(TroopsOf(2)[0]->S->兵力, 300);

    城* n = City(0, 10, 30, 30);
    n->放弃城市(false, 1);  // a neutral city is never abandoned
    EXPECT_EQ(n->S->兵力, 10);
}

TEST_F(OwnerTest, FlightGoesToTheNearestActiveOwnCity) {
    城* c = City(2, 100, 0, 0);
    城* inactive = City(2, 10, 1, 0);
    inactive->gameObject().SetActive(false);
    城* near = City(2, 10, 4, 0);
    City(2, 10, 0, 4);  // as near: the first found wins
    City(3, 10, 2, 0);
    c->S->人口 = 500;
    near->S->人口 = 100;
    // 30 men leave, so 70 remain. Up to 800 people may go but only 500 live here, so the refuge
    // grows from 100 to 600. The inactive city and the enemy one are nearer and must be passed
    // over.
    c->逃(30, 800);
    EXPECT_EQ(c->S->兵力, 70);
    ASSERT_EQ(TroopsOf(2).size(), 1u);
    EXPECT_EQ(TroopsOf(2)[0]->目标, near);
    EXPECT_EQ(c->S->人口, 0);
    EXPECT_EQ(near->S->人口, 600);

    // A crowded refuge saturates instead of overflowing.
    near->S->人口 = 2147483600;
    c->S->人口 = 1000;
    c->逃(0, 1000);
    EXPECT_EQ(near->S->人口, 2147483647);
    EXPECT_EQ(c->S->人口, 0);

    城* alone = City(4, 100, 500, 500);
    // Without a refuge the flight is called off before any men are deducted.
    alone->逃(30, 10);
    EXPECT_EQ(alone->S->兵力, 100);
}

TEST_F(OwnerTest, ATroopTakesANeutralCityThenAnEnemyCity) {
    城* home = City(1, 5000, 0, 0);
    城* neutral = City(0, 0, 3, 0);
    城* enemy = City(2, 0, 0, 3);
    City(2, 100, 60, 60);
    兵* a = home->出兵(1000, neutral, true);
    a->对城碰撞处理(neutral);
    EXPECT_EQ(neutral->S->所属, 1);
    EXPECT_EQ(G(1).攻破, 1);
    // Faction 0 records no loss when a neutral city falls, although the taker's capture counts.
    EXPECT_EQ(G(0).沦陷, 0);
    兵* b = home->出兵(1000, enemy, true);
    b->对城碰撞处理(enemy);
    EXPECT_EQ(enemy->S->所属, 1);
    EXPECT_EQ(G(1).攻破, 2);
    EXPECT_EQ(G(2).沦陷, 1);
    EXPECT_EQ(G(2).凶手id, 1);
    EXPECT_EQ(G(1).城数, 3);
    EXPECT_EQ(G(2).城数, 1);
    EXPECT_EQ(jingle.clips, (std::vector<std::string>{"Music/破城", "Music/破城"}));
}

}  // namespace
}  // namespace fh::dispatch_test

namespace fh::dispatch_test {
namespace {

TEST_F(OwnerTest, EndOfBattleTests) {
    struct Case {
        const char* name;
        bool observer, trial, decidedBefore;
        int taker, from;    // the city that changes hands
        int otherOwner;     // owner of the one other city (-1: none)
        bool allyOfPlayer;  // the other city's owner is the player's ally
        bool success, fail;
    };
    // The player wins when no enemy city is left; neutral and allied cities do not stand in the
    // way. An observer's battle ends once at most one faction owns cities. In the trial this check
    // can report a defeat but not a victory.
    const Case cases[] = {
        {"last enemy city taken", false, false, false, 1, 2, 0, false, true, false},
        {"an enemy city is left", false, false, false, 1, 2, 3, false, false, false},
        {"only an ally is left", false, false, false, 1, 2, 3, true, true, false},
        {"the trial is not won here", false, true, false, 1, 2, 0, false, false, false},
        {"the player's last city lost", false, false, false, 2, 1, 3, false, false, true},
        {"the trial is lost here", false, true, false, 2, 1, 3, false, false, true},
        {"an observer sees one faction win", true, false, false, 2, 3, 2, false, true, false},
        {"an observer waits for unity", true, false, false, 2, 3, 4, false, false, false},
        {"an observer sees the last owned city turn neutral", true, false, false, 0, 3, 0, false, true, false},
        {"a decided battle stays decided", false, false, true, 1, 2, 0, false, false, true},
    };
    for (const Case& k : cases) {
        ClearMap();
        o->success = false;
        o->fail = k.decidedBefore;
        o->t = k.decidedBefore ? 3.f : 0.f;
        o->观察者 = k.observer;
        o->player = k.observer ? 0 : 1;
        o->战役模式 = k.trial ? 3 : 0;
        G(1).同盟->clear();
        if (k.allyOfPlayer) G(1).同盟->push_back(k.otherOwner);
        城* c = City(k.from, 10, 0, 0);
        // When the player is the one losing, no spare city is made, so c is the player's last.
        if (k.from != 1 && !k.observer) City(1, 10, 60, 0);  // the player lives on elsewhere
        if (k.otherOwner >= 0) City(k.otherOwner, 10, 0, 60);
        c->变更所属(k.taker);
        EXPECT_EQ(o->success, k.success) << k.name;
        EXPECT_EQ(o->fail, k.fail) << k.name;
        // A fresh decision starts the clock o->t at 1, and an open battle leaves it at 0. The row
        // decided beforehand came in with 3 and is left out.
        if (!k.decidedBefore) {
            EXPECT_EQ(o->t, k.success || k.fail ? 1.f : 0.f) << k.name;
        }
    }
}

}  // namespace
}  // namespace fh::dispatch_test
