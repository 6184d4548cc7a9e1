/*
 * Checks troop rules by placing troops and cities, running scene frames or calling a troop method
 * directly, and comparing the resulting troop, city and faction records. A frame of length zero
 * lets a troop start without any time passing, so many cases run one first and then overwrite
 * single fields. Cases about rules run without a view. Those about colours, figures, the crown and
 * visibility use a second fixture that adds one.
 */
#include "game/battle/troop.h"

#include <gtest/gtest.h>

#include "engine/draw/components.h"
#include "engine/draw/view.h"
#include "game/battle/troop_fixture.h"

namespace fh::test {
namespace {

using TroopTest = TroopWorld;

// The drawn parts are built only where a view draws them.
class DrawnTroopTest : public TroopWorld {
  protected:
    // Constructed after the scene and before SetUp, so it exists before a test places its first
    // troop and is still there when TearDown clears the scene.
    View view;
};

// Ids are handed out on creation, before a frame runs: 41 becomes 42, then 43. Life is set later,
// by the first frame, which overwrites the 7 written here with 40, or with 0 for a poisoned troop.
TEST_F(TroopTest, CreationTakesTheNextIdAndFirstFrameSetsLife) {
    O->jc->maxId = 41;
    兵* a = Troop(1, 500, {0, 0}, nullptr, nullptr);
    兵* b = Troop(1, 500, {3, 0}, nullptr, nullptr);
    b->S->毒圈 = true;
    a->S->life = 7;
    EXPECT_EQ(a->S->id, 42);
    EXPECT_EQ(b->S->id, 43);
    EXPECT_EQ(O->jc->maxId, 43);
    Frames(1, 0.f);
    EXPECT_FLOAT_EQ(a->S->life, 40);
    EXPECT_FLOAT_EQ(b->S->life, 0);
}

TEST_F(TroopTest, SizeFollowsStrength) {
    struct Case {
        int men;
        float scale;
    };
    // The scale does not grow evenly: it drops slightly from 9999 men (0.2637) to 10000 (0.2623).
    // The tolerance of 0.0005 is tighter than that step, so the two rows cannot pass with each
    // other's value.
    const Case cases[] = {
        {1, 0.1815f}, {9999, 0.2637f}, {10000, 0.2623f}, {100000, 0.3544f}, {1000000, 0.4979f}};
    float x = 0;
    for (const Case& c : cases) {
        // The spacing of 10 keeps the colliders, of radius 0.2, well apart.
        兵* b = Troop(1, c.men, {x += 10, 0}, nullptr, nullptr);
        b->兵变化();
        EXPECT_NEAR(b->gameObject().localScale().x, c.scale, 5e-4f) << c.men;
        EXPECT_EQ(b->gameObject().localScale().x, b->gameObject().localScale().z);
    }
}

TEST_F(TroopTest, AttritionAfterLifeRunsOut) {
    struct Case {
        int men;
        int left;  // 0: the troop dies
    };
    float x = 0;
    for (const Case c : {Case{1000, 800}, Case{100, 0}, Case{112, 0}, Case{113, 1}}) {
        兵* b = Troop(1, c.men, {x += 10, 0}, nullptr, nullptr);
        Frames(1, 0.f);
        b->S->life = 0.01f;
        // The faction's dead add up over all four cases, so each case compares with the count
        // before its own loss.
        const int64_t dead0 = G(1).dead;
        Frames(1, 0.02f);
        EXPECT_EQ(b->S->兵力, c.left) << c.men;
        EXPECT_EQ(b->S->dying, c.left == 0) << c.men;
        EXPECT_EQ(G(1).dead - dead0, c.men - c.left) << c.men;
        if (c.left > 0) {
            // 0.01 − 0.02 is −0.01, and the loss adds 3 seconds to what is left instead of
            // restarting at 3.
            EXPECT_NEAR(b->S->life, 2.99f, 1e-4f);
            EXPECT_NEAR(b->S->HurtT, 0.98f, 1e-5f);  // the flash started in this frame's update
        }
        Frames(30, 0.02f);  // removal delay
    }
}

// Poisoned life starts at 0, so the first frame takes it to −0.125: men are lost and 0.5 is added,
// leaving 0.375. Three more frames reach 0, which costs nothing, and the fifth goes below again:
// 800 × 0.9 − 100 = 620. Steps of 0.125 are exact in binary, so the zero is exact too.
TEST_F(TroopTest, PoisonedTroopLosesMenFromItsFirstFrameEveryHalfSecond) {
    兵* b = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    b->S->毒圈 = true;
    Frames(1, 0.125f);
    EXPECT_EQ(b->S->兵力, 800);
    Frames(3, 0.125f);  // life is back to exactly 0, not below
    EXPECT_EQ(b->S->兵力, 800);
    Frames(1, 0.125f);
    EXPECT_EQ(b->S->兵力, 620);
}

TEST_F(TroopTest, MarchSpeedByTerrainAndAttackPose) {
    struct Case {
        int 兵种;
        int 地形;
        float 地形t;
        float atkT;
        float moved;  // in 0.5 s at speed 2
    };
    // Full speed gives 2 × 0.5 = 1.0. Terrain 2 halves it for both troop types, unless 地形状态t is
    // still running, as in the row with 3.5. An atkT of 5 outlasts the half second and holds the
    // troop still.
    const Case cases[] = {
        {0, 0, 0, 0, 1.0f}, {0, 2, 0, 0, 0.5f},    {1, 5, 0, 0, 1.0f}, {1, 6, 0, 0, 1.0f},
        {1, 2, 0, 0, 0.5f}, {0, 2, 3.5f, 0, 1.0f}, {0, 0, 0, 5, 0.0f},
    };
    O->listBZ[1].速度 = 2;
    O->listBZ[0].速度 = 2;
    for (const Case& c : cases) {
        城* goal = City(1, 2, 10, {100, 0});
        兵* b = Troop(1, 500, {0, 0}, nullptr, goal, c.兵种);
        // The troop takes its speed from its type in this frame, so the case's terrain and pose
        // are written afterwards, onto a started troop.
        Frames(1, 0.f);
        ASSERT_FLOAT_EQ(b->S->speed, 2);
        b->S->地形状态 = c.地形;
        b->S->地形状态t = c.地形t;
        b->S->atkT = c.atkT;
        Frames(5, 0.1f);
        EXPECT_NEAR(b->position().x, c.moved, 1e-4f) << c.兵种 << " " << c.地形;
        Destroy(&b->gameObject());
        Destroy(&goal->gameObject());
        // listB holds plain pointers, so it is emptied before another frame runs with the
        // destroyed troop still listed.
        O->listB.clear();
        Frames(1, 0.f);
    }
}

// Both troops have the same type and a base speed of 1, so the owner alone makes the difference
// between 1.8 and 1.
TEST_F(TroopTest, WarCelebrationSpeedsThePlayersTroopsOnly) {
    O->jc->当前庆典 = 2;
    兵* mine = Troop(1, 500, {0, 0}, nullptr, nullptr);
    兵* theirs = Troop(2, 500, {0, 5}, nullptr, nullptr);
    Frames(1, 0.f);
    EXPECT_FLOAT_EQ(mine->S->speed, 1.8f);
    EXPECT_FLOAT_EQ(theirs->S->speed, 1.f);
}

// The garrison becomes 300 + 250 = 550. The earlier 100 newcomers count for half because their
// timer stands at 0.5, so 新进兵力 becomes 250 + 50 and the timer restarts at 0.
TEST_F(TroopTest, ArrivalAtOwnTargetJoinsTheGarrison) {
    城* home = City(0, 1, 0, {-50, 0});
    城* goal = City(1, 1, 300, {1, 0});
    goal->S->新进兵力 = 100;
    goal->S->新进t = 0.5f;
    兵* b = Troop(1, 250, {0, 0}, home, goal);
    b->对城碰撞处理(goal);
    EXPECT_EQ(goal->S->兵力, 550);
    EXPECT_EQ(goal->S->新进兵力, 250 + 50);
    EXPECT_FLOAT_EQ(goal->S->新进t, 0);
    EXPECT_TRUE(b->S->dying);
    EXPECT_FALSE(InList(O->listB, b));
    // A second contact of the same troop changes nothing.
    b->对城碰撞处理(goal);
    EXPECT_EQ(goal->S->兵力, 550);
}

TEST_F(TroopTest, ReachingTheCentreCountsAsArrival) {
    城* goal = City(1, 1, 0, {0.5f, 0});
    // A ComponentRef turns false once its component is gone, whereas a plain pointer could not be
    // tested after the removal.
    ComponentRef<兵> b = Troop(1, 40, {0, 0}, nullptr, goal);
    // No trigger phase: only the march's own distance test can see the arrival.
    scene.SetTriggerPhase(nullptr);
    // One second at speed 1 would cover 1 unit, twice the distance to the city.
    Frames(60, 1.f / 60);
    EXPECT_EQ(goal->S->兵力, 40);
    EXPECT_FALSE(b);  // removed at once
}

TEST_F(TroopTest, HurtAndDieAccountTheLossOnce) {
    兵* a = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    兵* enemy = Troop(2, 1000, {5, 0}, nullptr, nullptr);
    // The first argument is the strength that remains, not the loss: 1000 − 700 = 300 goes to the
    // enemy's kills and the owner's dead. Kind 1 starts the attack pose, and kind 2 below starts
    // the hit flash.
    a->HurtXby(700, enemy, 1);
    EXPECT_EQ(a->S->兵力, 700);
    EXPECT_EQ(G(2).kill, 300);
    EXPECT_EQ(G(1).dead, 300);
    EXPECT_FLOAT_EQ(a->S->atkT, 0.5f);
    EXPECT_NEAR(G(1).烈度, 300.f / (10 * 12 + 2000), 1e-6f);

    // Area skills can raise a troop: the loss is negative.
    a->HurtXby(750, nullptr, 2);
    // Going from 700 to 750 is a loss of −50, so the dead fall from 300 to 250.
    EXPECT_EQ(G(1).dead, 250);
    EXPECT_FLOAT_EQ(a->S->HurtT, 1);

    // The remaining 750 men are counted on both sides: kills 300 + 750 = 1050, dead 250 + 750 =
    // 1000. They differ by 50 because the rise had no attacker to charge.
    a->DieXby(enemy, 1);
    EXPECT_TRUE(a->S->dying);
    EXPECT_EQ(a->S->兵力, 0);
    EXPECT_EQ(G(2).kill, 1050);
    EXPECT_EQ(G(1).dead, 1000);

    // Dying already: nothing is counted again.
    a->DieXby(enemy, 1);
    a->HurtXby(0, enemy, 2);
    a->HurtXby(500, enemy, 2);
    a->兵消灭事件(0);
    EXPECT_EQ(G(2).kill, 1050);
    EXPECT_EQ(G(1).dead, 1000);
    EXPECT_EQ(a->S->兵力, 0);
}

TEST_F(TroopTest, LeaderOfADyingTroopMovesToTheNearestCity) {
    City(0, 1, 10, {20, 0});
    城* near = City(1, 1, 10, {3, 0});
    兵* b = Troop(1, 100, {0, 0}, nullptr, nullptr);
    // 行在 holds the id of the troop the leader is with and 都城 that of his city; −1 means none.
    G(1).行在 = b->S->id;
    b->DieXby(nullptr, 2);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, near->S->id);
}

// The search passes over another faction's troop and an own troop with 0 men before it settles on
// the one with 30. When that one dies too, nothing is left and both places stay −1.
TEST_F(TroopTest, LeaderWithoutCitiesMovesToTheFirstTroopWithMen) {
    兵* b = Troop(1, 100, {0, 0}, nullptr, nullptr);
    Troop(2, 100, {1, 0}, nullptr, nullptr);
    兵* empty = Troop(1, 0, {2, 0}, nullptr, nullptr);
    兵* next = Troop(1, 30, {3, 0}, nullptr, nullptr);
    G(1).行在 = b->S->id;
    b->DieXby(nullptr, 0);
    EXPECT_EQ(G(1).都城, -1);
    EXPECT_EQ(G(1).行在, next->S->id);
    (void)empty;

    next->DieXby(nullptr, 0);
    EXPECT_EQ(G(1).行在, -1);
    EXPECT_EQ(G(1).都城, -1);
}

// Turning back also works out the speed again: the skill arrives after the start frame, and 1 × (1
// + 0.5) = 1.5 appears once 撤退 has run.
TEST_F(TroopTest, TurningBackSwapsOriginAndTarget) {
    城* a = City(0, 1, 10, {0, 0});
    城* c = City(1, 2, 10, {10, 0});
    兵* b = Troop(1, 100, {1, 0}, a, c);
    Frames(1, 0.f);
    EXPECT_FLOAT_EQ(b->S->speed, 1);
    Skill(1, 56, true, {0.5f});  // a march-speed skill gained on the way
    b->撤退();
    EXPECT_EQ(b->出发, c);
    EXPECT_EQ(b->目标, a);
    EXPECT_FLOAT_EQ(b->S->speed, 1.5f);
}

// An unknown id gives null, and so does the id of a troop already wiped out, even before a frame
// has run.
TEST_F(TroopTest, LookupById) {
    兵* a = Troop(1, 100, {0, 0}, nullptr, nullptr);
    兵* b = Troop(2, 100, {1, 0}, nullptr, nullptr);
    EXPECT_EQ(兵::由id(b->S->id), b);
    EXPECT_EQ(兵::由id(a->S->id), a);
    EXPECT_EQ(兵::由id(999), nullptr);
    a->兵消灭事件(0);
    EXPECT_EQ(兵::由id(a->S->id), nullptr);
}

// One second at speed 1 would otherwise have carried the troop 1 unit towards its target.
TEST_F(TroopTest, NothingMovesWhileNoBattleRuns) {
    城* goal = City(1, 2, 10, {10, 0});
    兵* b = Troop(1, 100, {0, 0}, nullptr, goal);
    O->gaming = false;
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(b->position().x, 0);
}

TEST_F(TroopTest, TrialFogPenaltyOutsideTheVisionDisc) {
    O->foging = true;
    // The default fog centre is the origin with radius 12: a troop at 20 is outside, d² = 400.
    兵* b = Troop(41, 5000, {20, 0}, nullptr, nullptr);
    // The penalty takes fogX men first and then raises fogX by d²: 5000 − 700 = 4300, and 700 +
    // 400 = 1100.
    b->S->fogX = 700;
    Frames(1, 0.f);
    Frames(1, 0.01f);
    EXPECT_EQ(b->S->兵力, 4300);
    EXPECT_FLOAT_EQ(b->S->fogX, 1100);
    EXPECT_FALSE(b->S->dying);
    // Clearing fogt makes the next penalty due at once, and 6000 is more than the 4300 men left,
    // so the troop dies.
    b->fogt = 0;
    b->S->fogX = 6000;
    // The troop goes at the end of the frame: keep its record to look at.
    auto data = b->S;
    Frames(1, 0.01f);
    EXPECT_TRUE(data->dying);
    EXPECT_EQ(兵::由id(data->id), nullptr);
}

// Without a view nothing would draw the parts: the troop is its one object, and its rules run as usual.
TEST_F(TroopTest, WithoutAViewATroopIsOneObject) {
    兵::注册模板();
    城* goal = City(1, 1, 10, {5, 0});
    // Counted after the city is placed, so the troop accounts for the whole difference.
    const size_t before = scene.objectCount();
    GameObject* go = Templates::Instantiate("弓兵", nullptr, {0, 0, 0});
    ASSERT_NE(go, nullptr);
    兵* b = go->GetComponent<兵>();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(go->GetComponent<physics::TriggerCollider>(), nullptr);
    b->S->兵力 = 500;
    b->目标 = goal;
    Frames(1, 1.f / 60);
    EXPECT_EQ(scene.objectCount(), before + 1);
    EXPECT_EQ(go->childCount(), 0u);
    EXPECT_EQ(b->animator, nullptr);
    EXPECT_EQ(b->皇冠, nullptr);
    b->HurtXby(400, nullptr, 2);  // the hit flash and the leader's bar have nothing to paint
    b->HurtXby(300, nullptr, 1);
    G(1).王血max = 10;
    b->王血变();
    Frames(3, 0.25f);
    EXPECT_GT(go->position().x, 0);
    EXPECT_EQ(b->S->兵力, 300);
    Destroy(go);
}

// No frame runs between building and checking, so the collider, figure and hidden crown must exist
// as soon as Instantiate returns.
TEST_F(DrawnTroopTest, TemplatesBuildATroopWithColliderAndFigure) {
    兵::注册模板();  // other tests may have replaced or removed them
    for (const char* path : {"兵", "步兵", "弓兵", "长矛兵", "冲车", "象骑兵"}) {
        ASSERT_TRUE(Templates::Has(path)) << path;
        GameObject* go = Templates::Instantiate(path);
        ASSERT_NE(go, nullptr);
        兵* b = go->GetComponent<兵>();
        ASSERT_NE(b, nullptr) << path;
        EXPECT_NE(go->GetComponent<physics::TriggerCollider>(), nullptr);
        EXPECT_NE(b->animator, nullptr);
        EXPECT_NE(b->显示, nullptr);
        EXPECT_NE(b->兵体, nullptr);
        ASSERT_NE(b->皇冠, nullptr);
        EXPECT_FALSE(b->皇冠->activeSelf());
        Destroy(go);
    }
}

TEST_F(DrawnTroopTest, DrawnInTheOwnersColoursWithItsStrength) {
    O->listG[2].color = {0.2f, 0.4f, 0.6f, 1};
    O->listG[2].colorf = {0.9f, 0.8f, 0.7f, 1};
    城* goal = City(1, 1, 10, {-10, 0});
    兵* b = Troop(2, 1234, {0, 0}, nullptr, goal, 3);
    Frames(1, 0.f);
    EXPECT_EQ((*b->底)->color, O->listG[2].color);
    EXPECT_EQ((*b->兵框)->color, O->listG[2].color);
    EXPECT_EQ((*b->环)->color, O->listG[2].colorf);
    EXPECT_EQ((*b->显示)->color, O->listG[2].colorf);
    EXPECT_EQ((*b->显示)->text, "1234");
    EXPECT_EQ((*b->animator)->banner, O->listG[2].color);
    // The target lies to the left: the figure is mirrored; turning back faces it right.
    EXPECT_FLOAT_EQ(b->animator->gameObject().localScale().x, -1);
    // The troop was placed without an origin, so after the swap its target is null, and the figure
    // must still end up facing right.
    b->撤退();
    EXPECT_FLOAT_EQ(b->animator->gameObject().localScale().x, 1);

    // Another type draws another marker.
    兵* c = Troop(2, 10, {0, 5}, nullptr, nullptr, 4);
    Frames(1, 0.f);
    EXPECT_NE((*c->兵体)->shape, (*b->兵体)->shape);
}

TEST_F(DrawnTroopTest, HitFlashAndAttackPoseWearOff) {
    兵* b = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    Frames(1, 0.f);
    b->HurtXby(900, nullptr, 2);
    EXPECT_EQ((*b->兵体)->color, (Color{1, 0, 0, 1}));
    b->HurtXby(800, nullptr, 1);
    EXPECT_TRUE((*b->animator)->attacking());
    // 1.5 seconds outlast both the flash of 1 and the pose of 0.5, and the timers must stop at
    // exactly 0 instead of running below it.
    Frames(6, 0.25f);
    EXPECT_EQ((*b->兵体)->color, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(b->S->HurtT, 0);
    EXPECT_FALSE((*b->animator)->attacking());
    EXPECT_FLOAT_EQ(b->S->atkT, 0);
}

TEST_F(DrawnTroopTest, CrownAndLeaderHealthBar) {
    兵* b = Troop(1, 1000, {0, 0}, nullptr, nullptr);
    Frames(1, 0.f);
    G(1).王血 = 50;
    G(1).王血max = 100;
    b->王血变();
    EXPECT_TRUE(b->皇冠->activeSelf());
    // The bar's full scale is 1.4, so half health gives 1.4 × 50 / 100 = 0.7. Its position shifts
    // along with the scale.
    EXPECT_FLOAT_EQ(b->王血->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(b->王血->localPosition().x, 0.7f - 1.42f);
    G(1).王血max = 0;
    b->王血变();
    // A maximum of 0 is treated as 1 and does not divide by zero: 1.4 × 50 = 70.
    EXPECT_FLOAT_EQ(b->王血->localScale().x, 70);
}

TEST_F(TroopTest, WarningLineFollowsTheTroopWhileThePlayersCityIsTargeted) {
    城* mine = City(1, 1, 10, {10, 0});
    兵* b = Troop(2, 1000, {0, 0}, nullptr, mine);
    b->画警告线();
    ASSERT_NE(b->lineATK, nullptr);
    EXPECT_TRUE((*b->lineATK)->visible);
    EXPECT_FLOAT_EQ((*b->lineATK)->width, 0.06f);
    EXPECT_EQ((*b->lineATK)->startColor, (Color{0, 0, 0, 1}));
    Frames(30, 1.f / 60);
    EXPECT_FLOAT_EQ((*b->lineATK)->points[0].x, b->position().x);
    EXPECT_FLOAT_EQ((*b->lineATK)->points[1].x, 10);
    // Once the city changes hands the next frame hides the line, but the object stays and lineATK
    // can still be read.
    mine->S->所属 = 3;
    Frames(1, 1.f / 60);
    EXPECT_FALSE((*b->lineATK)->visible);
}

// The default disc has radius 12 around the origin, so the troop at 1 is drawn and the one at 30
// is not.
TEST_F(DrawnTroopTest, FogHidesTheBodyOutsideTheVisionDisc) {
    O->foging = true;
    兵* near = Troop(2, 100, {1, 0}, nullptr, nullptr);
    兵* far = Troop(2, 100, {30, 0}, nullptr, nullptr);
    Frames(1, 0.f);
    EXPECT_TRUE((*near->兵体)->visible);
    EXPECT_FALSE((*far->兵体)->visible);
    EXPECT_FALSE((*far->兵框)->visible);
    EXPECT_EQ(far->S->兵力, 100);  // only the trial's player troops pay for the fog
}

}  // namespace
}  // namespace fh::test
