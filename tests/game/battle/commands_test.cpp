/*
 * Plays out drags and taps on a small battle map and checks which troops, routes and selections
 * come of them. Each gesture is split in two: the cities passed and the release target go into the
 * shared `input`, then 划线操作 receives the start and end points and reads both. Effects are read
 * back from `listB` for troops sent, from each city's route lists, and from 所选城 for the selection.
 * Route tests also call 画线壳 and 定时路线处理 directly, to lay or switch a route without a gesture. A
 * second fixture adds a HUD object, so hints and panel state can be checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/dispatch_fixture.h"
#include "game/battle/hud_rules.h"

namespace fh::dispatch_test {
namespace {

class CommandsTest : public BattleTest {
  protected:
    // A drag from the first city over the others onto the target, released on the target.
    void Drag(std::vector<城*> over, 城* target) {
        // `over` must not be empty, because the start point is taken from its first city. After
        // the move that city has to be read from `input`, not from `over`.
        input.经过 = std::move(over);
        input.目标 = target;
        o->划线操作(input.经过.front()->position(), target->position());
    }
    // A tap is a gesture with no passed cities whose start and end points coincide.
    void Tap(城* c) {
        input.经过.clear();
        input.目标 = c;
        o->划线操作(c->position(), c->position());
    }
    // No target city is reported here, so a city under `p` can only be found from the position.
    void TapGround(Vec3 p) {
        input.经过.clear();
        input.目标 = nullptr;
        o->划线操作(p, p);
    }
    // Sums soldiers over all troops heading for `t`, whatever city or faction they left from.
    int SentTo(城* t) const {
        int n = 0;
        for (兵* b : o->listB)
            if (b->目标 == t) n += b->S->兵力;
        return n;
    }
};

// Each city sends (int)(garrison * share + 0.9): 3 at 0.5 gives 2.4, so 2 leave; 7 at 0.25 gives
// 2.65, so 2 leave. A start city with a single soldier sends nothing and holds back the passed
// city's 50 too, while a passed city with one soldier still sends it.
TEST_F(CommandsTest, ASingleShotSendsTheShareRoundedUp) {
    struct Case {
        float 比例;
        int start, second;  // garrisons; second 0: a drag from the start city alone
        int sentStart, sentSecond;
    };
    const Case cases[] = {
        {1, 100, 0, 100, 0},  {0.5f, 3, 0, 2, 0},  {0.1f, 2, 1, 1, 1},
        {0.25f, 10, 7, 3, 2}, {0.1f, 1, 50, 0, 0}, {0.01f, 5, 0, 0, 0},  // (int)(0.05 + 0.9) = 0
    };
    for (const Case& k : cases) {
        o->出兵比例 = k.比例;
        城* a = City(1, k.start, 0, 0);
        城* enemy = City(2, 10, 10, 0);
        std::vector<城*> over{a};
        城* b = nullptr;
        if (k.second > 0) {
            b = City(1, k.second, 0, 5);
            over.push_back(b);
        }
        // Troops of earlier cases are dropped so the sums cover this drag alone. The command
        // counter runs on across cases, hence the comparison with `ops`.
        o->listB.clear();
        const int ops = o->jc->操作次数;
        Drag(over, enemy);
        int fromA = 0, fromB = 0;
        // The conditional picks which sum to add to; a troop that did not leave from `a` counts
        // for the passed city.
        for (兵* t : o->listB) (t->出发 == a ? fromA : fromB) += t->S->兵力;
        EXPECT_EQ(fromA, k.sentStart) << k.比例 << " " << k.start;
        EXPECT_EQ(fromB, k.sentSecond) << k.比例 << " " << k.start;
        EXPECT_EQ(o->jc->操作次数, ops + 1);  // counted even when nothing leaves
        EXPECT_EQ(a->S->兵力, k.start - k.sentStart);
        if (!o->listB.empty()) {
            EXPECT_EQ(o->last兵.get(), o->listB.back());
        }
        EXPECT_TRUE(input.经过.empty());
    }
}

// Reach is measured from each sending city to the target and includes the limit itself, so one
// city out of reach does not cancel the others.
TEST_F(CommandsTest, ReachOfFortyUnits) {
    城* a = City(1, 100, 0, 0);
    城* b = City(1, 100, -0.01f, 0);
    城* enemy = City(2, 10, 40, 0);
    Drag({a, b}, enemy);
    EXPECT_EQ(SentTo(enemy), 100);  // a at exactly 40 sends, b at 40.01 does not
    EXPECT_EQ(b->S->兵力, 100);
}

TEST_F(CommandsTest, APassedCityLostDuringTheDragSendsNothing) {
    城* a = City(1, 100, 0, 0);
    城* lost = City(1, 100, 0, 3);
    城* enemy = City(2, 10, 6, 0);
    input.经过 = {a, lost};
    input.目标 = enemy;
    // The city changes hands after it was recorded as passed, so ownership has to be judged at
    // release. Its soldiers must not march for the new owner either.
    lost->S->所属 = 3;
    o->划线操作(a->position(), enemy->position());
    EXPECT_EQ(SentTo(enemy), 100);
    EXPECT_EQ(lost->S->兵力, 100);
    EXPECT_TRUE(TroopsOf(3).empty());
}

TEST_F(CommandsTest, DragsThatAreNoCommand) {
    struct Case {
        const char* name;
        int startOwner, targetOwner;
        bool sameCity, allied, truce;
    };
    const Case cases[] = {
        {"start not the player's", 2, 3, false, false, false},
        {"target allied", 1, 3, false, true, false},
        {"target at truce", 1, 3, false, false, true},
        {"onto itself", 1, 1, true, false, false},
    };
    for (const Case& k : cases) {
        // Faction 1 is shared by all cases, so an alliance or truce from the previous case would
        // otherwise block the next one for the wrong reason.
        G(1).同盟->clear();
        G(1).停战s->clear();
        if (k.allied) G(1).同盟->push_back(k.targetOwner);
        if (k.truce) G(1).停战s->push_back(New<int2>(k.targetOwner, 5));
        城* a = City(k.startOwner, 100, 0, 0);
        城* t = k.sameCity ? a : City(k.targetOwner, 10, 5, 0);
        const int ops = o->jc->操作次数;
        Drag({a}, t);
        EXPECT_TRUE(o->listB.empty()) << k.name;
        EXPECT_EQ(o->jc->操作次数, ops) << k.name;
        // A refused command still uses up the gesture: the input is cleared exactly once, though
        // no operation is counted.
        EXPECT_EQ(input.clears, 1) << k.name;
        input.clears = 0;
    }
}

TEST_F(CommandsTest, ADragFromAHiddenCityDoesNothingAtAll) {
    城* a = City(1, 100, 0, 0);
    城* enemy = City(2, 10, 5, 0);
    // An inactive 兵线容器 is what marks a city as hidden. Unlike the refused drags above, this one
    // leaves even the recorded gesture untouched.
    a->兵线容器->SetActive(false);
    Drag({a}, enemy);
    EXPECT_TRUE(o->listB.empty());
    EXPECT_EQ(input.clears, 0);
    EXPECT_EQ(input.经过.size(), 1u);
}

TEST_F(CommandsTest, ADragStartingOffEveryCityOnlyForgetsIt) {
    城* a = City(1, 100, 0, 0);
    城* enemy = City(2, 10, 5, 0);
    input.经过 = {a};
    input.目标 = enemy;
    // The start point decides: (2, 2) lies on no city, so the drag is dropped even though `a` is
    // recorded as passed and the target is valid.
    o->划线操作({2, 2, 0}, enemy->position());
    EXPECT_TRUE(o->listB.empty());
    EXPECT_EQ(input.clears, 1);
}

TEST_F(CommandsTest, PickingLooksAtCityShapesOnly) {
    城* a = City(1, 100, 0, 0);
    // A troop and a terrain zone over the city do not hide it.
    Zone(0.3f, {0, 0}, {3, 3});
    auto* over = GameObject::Create("兵");
    over->AddComponent<physics::TriggerCollider>(0, physics::Motion::Static)->AddCircle({0, 0}, 1);
    EXPECT_EQ(城在({0.1f, 0.1f, 0}), a);
    EXPECT_EQ(城在({2, 2, 0}), nullptr);
}

TEST_F(CommandsTest, RouteModeTogglesOneRoute) {
    struct Case {
        bool 多兵线;
    };
    for (const Case k : {Case{false}, Case{true}}) {
        o->set->多兵线 = k.多兵线;
        o->路线模式 = true;
        // These two settings belong to the battle and are copied to the start city when a route is
        // made, as checked below.
        o->最低守军 = 0.25f;
        o->出兵间隔 = 3;
        城* a = City(1, 100, 0, 0);
        城* enemy = City(2, 10, 5, 0);
        Drag({a}, enemy);
        ASSERT_EQ(a->定时目标s, std::vector<城*>{enemy});
        ASSERT_EQ(a->lines.size(), 1u);
        EXPECT_FLOAT_EQ(a->S->最低守军, 0.25f);
        EXPECT_FLOAT_EQ(a->S->出兵间隔, 3);
        EXPECT_TRUE(o->listB.empty());  // a route sends nothing at once
        // The identical drag acts as a switch: the route and its drawn line must disappear
        // together, in both modes.
        Drag({a}, enemy);
        EXPECT_TRUE(a->定时目标s.empty());
        EXPECT_TRUE(a->lines.empty());
    }
}

TEST_F(CommandsTest, OneRoutePerCityReplacesTheOldOne) {
    o->路线模式 = true;
    城* a = City(1, 100, 0, 0);
    城* e1 = City(2, 10, 5, 0);
    城* e2 = City(3, 10, 0, 5);
    Drag({a}, e1);
    Drag({a}, e2);
    EXPECT_EQ(a->定时目标s, std::vector<城*>{e2});
    EXPECT_EQ(a->lines.size(), 1u);

    // With several routes allowed, a new target is appended after the existing one instead of
    // replacing it.
    o->set->多兵线 = true;
    Drag({a}, e1);
    EXPECT_EQ(a->定时目标s, (std::vector<城*>{e2, e1}));
    EXPECT_EQ(a->lines.size(), 2u);
}

// The reverse route from `b` to `a` goes in every case. Between two cities of the player the drag
// only cancels it; when `b` belongs to another faction the new route is made as well. The mode
// makes no difference.
TEST_F(CommandsTest, ADragAgainstAReverseRoute) {
    struct Case {
        bool 多兵线;
        int bOwner;
        bool routeMade;
    };
    const Case cases[] = {{false, 1, false}, {false, 2, true}, {true, 1, false}, {true, 2, true}};
    for (const Case& k : cases) {
        o->set->多兵线 = k.多兵线;
        城* a = City(1, 100, 0, 0);
        城* b = City(k.bOwner, 100, 5, 0);
        o->画线壳(b, a, false);
        o->定时路线处理(a, b, false);
        EXPECT_TRUE(b->定时目标s.empty()) << k.多兵线 << k.bOwner;
        EXPECT_TRUE(b->lines.empty());
        EXPECT_EQ(a->定时目标s.size(), k.routeMade ? 1u : 0u) << k.多兵线 << k.bOwner;
    }
}

TEST_F(CommandsTest, AChainedDragBuildsRoutesToTheTarget) {
    o->路线模式 = true;
    o->set->多兵线 = true;
    城* a = City(1, 100, 0, 0);
    城* b = City(1, 100, 5, 0);
    城* c = City(1, 100, 10, 0);
    城* enemy = City(2, 10, 15, 0);
    // Every passed city gets a route to the next one and the last gets the target, so soldiers are
    // handed along the chain rather than sent straight to the enemy.
    Drag({a, b, c}, enemy);
    EXPECT_EQ(a->定时目标s, std::vector<城*>{b});
    EXPECT_EQ(b->定时目标s, std::vector<城*>{c});
    EXPECT_EQ(c->定时目标s, std::vector<城*>{enemy});

    // The same chain again keeps the routes and only refreshes their settings.
    o->最低守军 = 0.5f;
    o->出兵间隔 = 5;
    Drag({a, b, c}, enemy);
    EXPECT_EQ(a->定时目标s, std::vector<城*>{b});
    EXPECT_EQ(a->lines.size(), 1u);
    EXPECT_FLOAT_EQ(a->S->最低守军, 0.5f);
    EXPECT_FLOAT_EQ(b->S->出兵间隔, 5);

    // With one route per city a chained link is drawn anew, not switched off.
    o->set->多兵线 = false;
    // A single-city drag repeated in this mode would remove its route; the link from `a` to `b`
    // must survive with one line, not two.
    Drag({a, b, c}, enemy);
    EXPECT_EQ(a->定时目标s, std::vector<城*>{b});
    EXPECT_EQ(a->lines.size(), 1u);
}

// Routes share the 40-unit limit of single shots: 40.01 is refused, exactly 40 is accepted.
TEST_F(CommandsTest, ARouteBeyondReachIsNotMade) {
    城* a = City(1, 100, 0, 0);
    城* far = City(2, 10, 40.01f, 0);
    城* edge = City(2, 10, 0, 40);
    o->定时路线处理(a, far, false);
    EXPECT_TRUE(a->定时目标s.empty());
    o->set->多兵线 = true;
    o->定时路线处理(a, edge, false);
    EXPECT_EQ(a->定时目标s, std::vector<城*>{edge});
}

// Entry i of 定时目标s belongs to entry i of `lines`, so both must lose the same index. Removing index
// 1 leaves t0, t2, t3; removing t3 by city leaves t0, t2; the last two calls match nothing and
// must change nothing.
TEST_F(CommandsTest, RemovingARouteKeepsTheListsParallel) {
    o->set->多兵线 = true;
    城* a = City(1, 100, 0, 0);
    城* t[4] = {City(2, 10, 4, 0), City(2, 10, 0, 4), City(2, 10, -4, 0), City(2, 10, 0, -4)};
    for (城* c : t) o->画线壳(a, c, false);
    a->清空某兵线(1);
    a->清空某兵线(t[3]);
    a->清空某兵线(7);     // no such route
    a->清空某兵线(t[1]);  // already gone
    ASSERT_EQ(a->定时目标s, (std::vector<城*>{t[0], t[2]}));
    ASSERT_EQ(a->lines.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // `a` stands at the origin, so half the target's position is the middle of the route,
        // where its line sits. This shows that each remaining line still belongs to its target.
        const Vec3 mid = a->定时目标s[i]->position() * 0.5f;
        EXPECT_NEAR(a->lines[i]->position().x, mid.x, 1e-5f);
        EXPECT_NEAR(a->lines[i]->position().y, mid.y, 1e-5f);
    }
    a->清空全兵线();
    EXPECT_TRUE(a->定时目标s.empty());
    EXPECT_TRUE(a->lines.empty());
}

// Zero degrees points up and angles grow counterclockwise, so a target to the right gives -90.
// Every target is 6 units away, the diagonal included (4.2426 squared twice is 36), and the line
// is 60 long, ten per unit.
TEST_F(CommandsTest, RouteLinePointsAlongTheRouteInTheOwnersColour) {
    struct Case {
        Vec2 to;
        float angle;
    };
    const Case cases[] = {
        {{0, 6}, 0}, {{6, 0}, -90}, {{-6, 0}, 90}, {{0, -6}, 180}, {{4.2426407f, 4.2426407f}, -45}};
    for (const Case& k : cases) {
        城* a = City(3, 100, 0, 0);
        城* b = City(2, 10, k.to.x, k.to.y);
        o->画线壳(a, b, true);
        const GameObject& line = *a->lines.back();
        EXPECT_EQ(line.parent(), a->兵线容器);
        EXPECT_NEAR(line.localRotation(), k.angle, 1e-3f) << k.to.x << "," << k.to.y;
        const auto* s = line.GetComponent<SpriteRenderer>();
        EXPECT_NEAR((*s)->size.x, 5, 1e-6f);
        EXPECT_NEAR((*s)->size.y, 60, 1e-3f);
        // The two cities have different owners, so this tells the sending faction's colour from
        // the target's.
        EXPECT_EQ((*s)->color, o->G(3)->color.WithAlpha(0.6f));
    }
}

TEST_F(CommandsTest, TapsSelectAndClear) {
    城* a = City(1, 100, 0, 0);
    城* b = City(2, 100, 5, 0);
    Tap(b);
    EXPECT_EQ(o->所选城, b);
    EXPECT_TRUE(b->选环->activeSelf());
    Tap(b);  // the selected city again: nothing
    EXPECT_EQ(o->所选城, b);
    // Selection also works by position alone, and choosing `a` must switch off the ring of `b`.
    TapGround(a->position());
    EXPECT_EQ(o->所选城, a);
    EXPECT_FALSE(b->选环->activeSelf());
    EXPECT_TRUE(a->选环->activeSelf());
    EXPECT_EQ(o->新, a);

    input.ui = true;  // over the interface nothing changes
    TapGround({20, 20, 0});
    Tap(b);
    EXPECT_EQ(o->所选城, a);
    input.ui = false;
    TapGround({20, 20, 0});
    EXPECT_EQ(o->所选城, nullptr);
    EXPECT_FALSE(a->选环->activeSelf());

    // A fogged city can be selected neither as the reported target nor through the point under the
    // tap.
    b->兵线容器->SetActive(false);  // hidden by the fog
    Tap(b);
    EXPECT_EQ(o->所选城, nullptr);
    TapGround(b->position());
    EXPECT_EQ(o->所选城, nullptr);
}

TEST_F(CommandsTest, NoInputNoCommand) {
    城* a = City(1, 100, 0, 0);
    城* enemy = City(2, 10, 5, 0);
    // With the input source detached, the filled gesture below must not reach the command.
    设置划线输入(nullptr);
    input.经过 = {a};
    input.目标 = enemy;
    o->划线操作(a->position(), enemy->position());
    EXPECT_TRUE(o->listB.empty());
}

}  // namespace
}  // namespace fh::dispatch_test

namespace fh::dispatch_test {
namespace {

class CommandsHudTest : public CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        hud = GameObject::Create("游戏Panel")->AddComponent<HudRules>();
    }
    // Copies the hint texts in the order they were raised, so tests can compare number and order
    // at once.
    std::vector<std::string> Hints() const {
        std::vector<std::string> r;
        for (const auto& h : hud->提示s) r.push_back(h.text);
        return r;
    }
    HudRules* hud = nullptr;
};

// The enemy is 38 from `a` but 43 and 44 from the other two, so two cities raise a hint each while
// `a` still sends all 100.
TEST_F(CommandsHudTest, TooFarTargetsGetOneHintEachAndTheOthersStillAct) {
    城* a = City(1, 100, 0, 0);
    城* far1 = City(1, 100, -5, 0);
    城* far2 = City(1, 100, -6, 0);
    城* enemy = City(2, 10, 38, 0);
    hud->提示s.clear();
    Drag({a, far1, far2}, enemy);
    EXPECT_EQ(Hints(), (std::vector<std::string>{"目标距离太远了!", "目标距离太远了!"}));
    EXPECT_EQ(SentTo(enemy), 100);

    hud->提示s.clear();
    o->路线模式 = true;
    // In route mode each hop is measured by itself: 1, 5 and 38 units, all within 40, although
    // far2 is 44 from the enemy.
    Drag({far2, far1, a}, enemy);  // far2 -> far1 -> a are in reach, a -> enemy too
    EXPECT_TRUE(Hints().empty());
    城* beyond = City(2, 10, 41, 0);
    // From far1 to this city is 46 units. The refused route must leave the existing one to `a` in
    // place, although a city holds one route by default.
    Drag({far1}, beyond);
    EXPECT_EQ(Hints(), std::vector<std::string>{"目标距离太远了!"});
    EXPECT_TRUE(far1->定时目标s.size() == 1 && far1->定时目标s[0] == a);
}

TEST_F(CommandsHudTest, SelectionClosesTheBoxesAndClearingEmptiesTheCityText) {
    城* a = City(1, 100, 0, 0);
    hud->兵种bk.shown = hud->一键bk.shown = true;
    Tap(a);
    EXPECT_FALSE(hud->兵种bk.shown);
    EXPECT_FALSE(hud->一键bk.shown);
    // These are given visible values first, so the checks prove that deselecting resets them.
    hud->右上.shown = true;
    hud->城市信息.text = "x";
    TapGround({20, 20, 0});
    EXPECT_FALSE(hud->右上.shown);
    EXPECT_TRUE(hud->城市信息.text.empty());
    EXPECT_EQ(hud->城市信息size.x, 0);
    EXPECT_EQ(hud->城市信息size.y, 0);
}

}  // namespace
}  // namespace fh::dispatch_test
