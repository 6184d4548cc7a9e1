/*
 * Checks the contacts and spatial queries of TriggerGrid against hand-worked scenes and
 * brute-force models. A test builds its own grid, adds colliders, often through Circle and Box,
 * changes poses, layers or switches, then calls Step, which returns the contacts that began since
 * the step before. Touching is read after a Step, while the overlap and line queries also have to
 * be right with no Step after a change. DispatchContacts turns a Step's contacts into callbacks.
 * The last three tests run seeded random scenes against Box2D's own overlap test or plain distance
 * checks.
 */
#include "engine/core/physics/trigger_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace fh::physics {
namespace {

using Pairs = std::vector<std::pair<ObjectId, ObjectId>>;

// Keeps just the two owner ids of a contact, in the order Step gave them, so comparing with a
// literal list checks both the pairing and the sorting.
Pairs ToPairs(std::span<const Contact> cs) {
    Pairs out;
    for (const Contact& c : cs) out.emplace_back(c.a, c.b);
    return out;
}

// The circle is centred on the collider's own origin, so at is its centre in the world. The shape
// check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
ColliderId Circle(TriggerGrid& g, ObjectId owner, Vec2 at, float r, Motion m = Motion::Moving,
                  int layer = 0) {
    ColliderId id = g.Add({.owner = owner, .layer = layer, .motion = m, .position = at});
    EXPECT_TRUE(g.AddCircle(id, {}, r));
    return id;
}

// half holds half extents: {3, 3} gives a box 6 wide and 6 high. Unlike Circle, the default motion
// is static.
ColliderId Box(TriggerGrid& g, ObjectId owner, Vec2 at, Vec2 half, Motion m = Motion::Static, int layer = 0,
               float angle = 0) {
    ColliderId id = g.Add({.owner = owner, .layer = layer, .motion = m, .position = at, .angle = angle});
    EXPECT_TRUE(g.AddBox(id, half));
    return id;
}

// One troop walking past a city: a contact when it first touches, none while it stays, none while
// apart, and a new one after it came back.
TEST(TriggerGrid, BeginOnlyAndRefireAfterSeparation) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    ColliderId troop = Circle(g, 2, {5, 0}, 0.5f);
    struct StepCase {
        float x;
        size_t begins;
    };
    // Radii 1 and 0.5 touch up to a centre distance of 1.5. At 1.45 a contact begins; 1.5 is still
    // touching, so nothing new; 1.51 and 4 are apart, which lets the pair fire again at 1.4.
    const StepCase steps[] = {{5, 0},     {1.45f, 1}, {1.0f, 0}, {0, 0},   {1.5f, 0} /* touching still */,
                              {1.51f, 0}, {4, 0},     {1.4f, 1}, {1.2f, 0}};
    for (const StepCase& s : steps) {
        g.SetPose(troop, {s.x, 0});
        EXPECT_EQ(g.Step().size(), s.begins) << "troop at x=" << s.x;
    }
}

TEST(TriggerGrid, ContactsSortedByObjectIdWhateverTheCreationOrder) {
    TriggerGrid g;
    // Created in a scrambled order; three cities in a row with troops on them.
    Circle(g, 30, {0, 0}, 1, Motion::Static);
    Circle(g, 10, {10, 0}, 1, Motion::Static);
    Circle(g, 20, {20, 0}, 1, Motion::Static);
    Circle(g, 7, {20.5f, 0}, 0.3f);
    Circle(g, 40, {0.2f, 0}, 0.3f);
    Circle(g, 5, {9.5f, 0}, 0.3f);
    Circle(g, 25, {10.5f, 0}, 0.3f);
    // The lower id comes first in a pair, whichever side is the city. Troops 5 and 25 both touch
    // city 10 but not each other: they are 1.0 apart and their radii add up to 0.6.
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{5, 10}, {7, 20}, {10, 25}, {30, 40}}));
}

// A contact becomes two calls, first with the lower id as self, then with the roles swapped. The
// two groups lie 30 apart, so there are two contacts and four calls.
TEST(TriggerGrid, DispatchReachesBothObjectsLowerIdFirst) {
    TriggerGrid g;
    Circle(g, 9, {0, 0}, 1, Motion::Static);
    Circle(g, 3, {0.5f, 0}, 0.5f);
    Circle(g, 4, {30, 0}, 1, Motion::Static);
    Circle(g, 8, {30, 1}, 0.5f);
    std::vector<std::pair<ObjectId, ObjectId>> got;
    DispatchContacts(
        g.Step(), g, [](ObjectId) { return true; },
        [&](ObjectId self, ObjectId other, ColliderId, ColliderId) { got.emplace_back(self, other); });
    EXPECT_EQ(got, (Pairs{{3, 9}, {9, 3}, {4, 8}, {8, 4}}));
}

// Object 2 dies in its first contact; its later contacts of the same dispatch are dropped, the others go.
TEST(TriggerGrid, ObjectDestroyedEarlierInTheDispatchGetsNothingMore) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    Circle(g, 2, {0.5f, 0}, 0.6f);
    Circle(g, 3, {1.0f, 0}, 0.6f);
    // Even the farthest pair touches: 1 and 4 are 1.5 apart with radii adding up to 1.6.
    Circle(g, 4, {1.5f, 0}, 0.6f);
    std::set<ObjectId> dead;
    Pairs got;
    DispatchContacts(
        g.Step(), g, [&](ObjectId id) { return !dead.count(id); },
        [&](ObjectId self, ObjectId other, ColliderId, ColliderId) {
            got.emplace_back(self, other);
            // The id is marked between the two halves of contact (1,2), so the reverse call (2,1)
            // is dropped as well. The liveness callback therefore has to be asked before each
            // call, not once per contact.
            if (self == 1 && other == 2) dead.insert(2);
        });
    // Pairs: (1,2) (1,3) (1,4) (2,3) (2,4) (3,4); 2 dies on the first delivery.
    EXPECT_EQ(got, (Pairs{{1, 2}, {1, 3}, {3, 1}, {1, 4}, {4, 1}, {3, 4}, {4, 3}}));
}

// The liveness callback says yes to everyone here, so dropping 2's calls rests on its collider's
// enabled state being read during the dispatch. Contacts (1,2), (1,3) and (2,3) begin; (2,1) and
// both halves of (2,3) are lost.
TEST(TriggerGrid, ColliderSwitchedOffDuringDispatchGetsNothingMore) {
    TriggerGrid g;
    ColliderId city = Circle(g, 1, {0, 0}, 1, Motion::Static);
    ColliderId troop = Circle(g, 2, {0.5f, 0}, 0.5f);
    Circle(g, 3, {0.9f, 0}, 0.5f);
    Pairs got;
    DispatchContacts(
        g.Step(), g, [](ObjectId) { return true; },
        [&](ObjectId self, ObjectId other, ColliderId mine, ColliderId) {
            got.emplace_back(self, other);
            if (mine == city) g.SetEnabled(troop, false);  // the troop arrives and is switched off
        });
    EXPECT_EQ(got, (Pairs{{1, 2}, {1, 3}, {3, 1}}));
}

TEST(TriggerGrid, DisabledColliderTouchesNothingAndFiresAgainWhenEnabled) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    ColliderId troop = g.Add({.owner = 2, .position = {0.5f, 0}, .enabled = false});
    ASSERT_TRUE(g.AddCircle(troop, {}, 0.5f));
    EXPECT_TRUE(g.Step().empty());
    g.SetEnabled(troop, true);
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}}));
    EXPECT_TRUE(g.Step().empty());
    g.SetEnabled(troop, false);
    // Switching off ends the contact silently: Step reports begins, not ends.
    EXPECT_TRUE(g.Step().empty());
    EXPECT_FALSE(g.Touching(troop, ColliderId{0, 0}));
    // The troop never moved, yet the pair fires again, since the time it was off counts as
    // separation.
    g.SetEnabled(troop, true);
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}}));
}

// No Step runs in this test, so the queries must notice the switch by themselves, both off and on
// again.
TEST(TriggerGrid, DisabledStaticColliderIsSkippedByQueriesToo) {
    TriggerGrid g;
    ColliderId probe = Circle(g, 1, {0, 0}, 1, Motion::Static);
    g.SetEnabled(probe, false);
    EXPECT_FALSE(g.OverlapPoint({0, 0}));
    EXPECT_TRUE(g.LineCast({-5, 0}, {5, 0}).empty());
    EXPECT_TRUE(g.OverlapCircle({0, 0}, 3).empty());
    g.SetEnabled(probe, true);
    EXPECT_TRUE(g.OverlapPoint({0, 0}));
}

TEST(TriggerGrid, LayerMatrixDecidesWhoSeesWhom) {
    TriggerGrid g;
    Layers& l = g.layers();
    const int troop = l.Id("troop"), terrain = l.Id("terrain"), cityD = l.Id("cityD");
    // Layers collide until told otherwise: terrain and cityD are never paired here, yet 1 and 3
    // make a contact. The argument order does not matter for this pair, where 3 is the cityD side
    // and 4 the troop.
    l.SetCollides(troop, cityD, false);
    l.SetCollides(terrain, terrain, false);
    Box(g, 1, {0, 0}, {3, 3}, Motion::Static, terrain);
    Box(g, 2, {1, 0}, {3, 3}, Motion::Static, terrain);
    Circle(g, 3, {0, 0}, 0.5f, Motion::Static, cityD);
    Circle(g, 4, {0.2f, 0}, 0.5f, Motion::Moving, troop);
    // 1-2 terrain/terrain off, 3-4 cityD/troop off.
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    EXPECT_EQ(l.Name(troop), "troop");
    EXPECT_EQ(l.Mask({"troop", "cityD"}), Layers::Bit(troop) | Layers::Bit(cityD));
}

// Changing the matrix mid-battle ends or starts pairs at the next step, static pairs included.
TEST(TriggerGrid, LayerMatrixChangeReachesCachedStaticPairs) {
    TriggerGrid g;
    const int zone = g.layers().Id("terrain"), probe = g.layers().Id("cityD");
    Box(g, 1, {0, 0}, {2, 2}, Motion::Static, zone);
    Circle(g, 2, {0, 0}, 0.5f, Motion::Static, probe);
    Circle(g, 3, {0.5f, 0}, 0.5f, Motion::Moving, probe);
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}, {1, 3}, {2, 3}}));
    // Nothing moves here, so the change of the matrix must by itself invalidate what was found for
    // the static pair (1,2).
    g.layers().SetCollides(zone, probe, false);
    EXPECT_TRUE(g.Step().empty());
    EXPECT_FALSE(g.Touching({0, 0}, {1, 0}));
    g.layers().SetCollides(zone, probe, true);
    // (2,3) is absent because both are on the cityD layer, stayed in touch through all the steps
    // and so did not begin again.
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}, {1, 3}}));
}

// A static collider moved to a layer the troops see meets them at the next step, and one moved away
// from it stops meeting them, though no static collider moved.
TEST(TriggerGrid, StaticColliderChangingLayerMeetsTroopsAccordingly) {
    TriggerGrid g;
    Layers& l = g.layers();
    const int troop = l.Id("troop"), path = l.Id("path"), city = l.Id("city");
    l.SetCollides(troop, path, false);
    const ColliderId wall = Box(g, 1, {0, 0}, {3, 3}, Motion::Static, path);
    Circle(g, 2, {0.5f, 0}, 0.3f, Motion::Moving, troop);
    EXPECT_TRUE(g.Step().empty());
    // Layer city was left at the default, so troops see it; path is the one layer they do not see.
    ASSERT_TRUE(g.SetLayer(wall, city));
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}}));
    ASSERT_TRUE(g.SetLayer(wall, path));
    EXPECT_TRUE(g.Step().empty());
    EXPECT_FALSE(g.Touching(wall, {1, 0}));
}

// A crowd in one cell: every pair of its members once, in a grid cell of many moving pieces.
TEST(TriggerGrid, CrowdInOneCellGivesEveryPairOnce) {
    for (int n : {2, 3, 9, 24}) {
        TriggerGrid g;
        Pairs want;
        // The factor 7 shares no divisor with 2, 3, 9 or 24, so each owner from 1 to n comes up
        // once. For n = 3 the order is 2, 3, 1.
        for (int i = 1; i <= n; ++i) {
            // Added in a shuffled order, so piece order is not owner order.
            const int owner = 1 + (i * 7) % n;
            // Centres lie at most 0.23 apart and radii add up to 0.8, so everyone touches
            // everyone; 24 circles give 276 pairs.
            Circle(g, static_cast<ObjectId>(owner), {0.01f * static_cast<float>(i), 0.2f}, 0.4f);
        }
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) want.emplace_back(a, b);
        EXPECT_EQ(ToPairs(g.Step()), want) << n;
    }
}

TEST(TriggerGrid, CollidersOfOneObjectNeverTouch) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    // At 0.5 apart with radii of 1 the two overlap deeply; the shared owner id alone keeps them
    // from making a contact.
    Circle(g, 1, {0.5f, 0}, 1);
    EXPECT_TRUE(g.Step().empty());
}

// A zone of two convex pieces is one collider: crossing from one piece into the other is no new contact.
TEST(TriggerGrid, ZoneOfSeveralPiecesIsOneContact) {
    TriggerGrid g;
    ColliderId zone = g.Add({.owner = 1, .motion = Motion::Static});
    // The pieces share the edge x = 0. The slanted right side crosses the troop's path at x = 3,
    // so the troop, of radius 0.25, is in touch from about -4.25 to 3.35.
    const Vec2 left[] = {{-4, -1}, {0, -1}, {0, 1}, {-4, 1}};
    const Vec2 right[] = {{0, -1}, {4, -1}, {2, 1}, {0, 1}};
    ASSERT_TRUE(g.AddPolygon(zone, left));
    ASSERT_TRUE(g.AddPolygon(zone, right));
    ColliderId troop = Circle(g, 2, {-6, 0}, 0.25f);
    // Sums the begins over the whole walk. Contacts kept per piece would give 2, as the troop
    // meets the right piece while still on the left one.
    size_t total = 0;
    for (float x = -6; x <= 6; x += 0.1f) {
        g.SetPose(troop, {x, 0});
        total += g.Step().size();
    }
    EXPECT_EQ(total, 1u);
}

// A static probe switched on over a static zone reports the overlap, as the road survey relies on.
TEST(TriggerGrid, StaticPairsAppearWhenAStaticIsEnabled) {
    TriggerGrid g;
    Box(g, 1, {0, 0}, {4, 4});
    ColliderId probe = g.Add({.owner = 2, .motion = Motion::Static, .position = {1, 1}, .enabled = false});
    ASSERT_TRUE(g.AddCircle(probe, {}, 0.5f));
    EXPECT_TRUE(g.Step().empty());
    // Neither collider moves, and both are static; switching one on has to be enough to look for
    // static pairs again.
    g.SetEnabled(probe, true);
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}}));
    // Static colliders can still be moved by SetPose. The move ends the pair, and the return to
    // the middle begins it anew.
    g.SetPose(probe, {10, 10});
    EXPECT_TRUE(g.Step().empty());
    g.SetPose(probe, {0, 0});
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}}));
}

TEST(TriggerGrid, RemovedColliderSlotReusedStartsFresh) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    ColliderId troop = Circle(g, 2, {0.5f, 0}, 0.5f);
    EXPECT_EQ(g.Step().size(), 1u);
    EXPECT_TRUE(g.Remove(troop));
    // Takes the freed slot, but its id differs from the old one, so a stale handle cannot reach
    // the newcomer.
    ColliderId again = Circle(g, 3, {0.5f, 0}, 0.5f);
    EXPECT_EQ(again.slot, troop.slot);
    EXPECT_NE(again, troop);
    // The slot was touching city 1 at the last step. The new collider must not inherit that, or
    // this begin would be lost.
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 3}}));
    // The old handle is dead.
    EXPECT_FALSE(g.SetPose(troop, {1, 1}));
    EXPECT_FALSE(g.Contains(troop));
    EXPECT_EQ(g.Owner(again), 3u);
    g.RemoveOwner(3);
    EXPECT_EQ(g.colliderCount(), 1u);
}

TEST(TriggerGrid, ShapesOutsideTheBoundsAndAcrossManyCellsStillWork) {
    // The bounds limit the cells, not where colliders may be: circles sit at x = 50, far outside,
    // and the box of half width 30 sticks out on both sides.
    TriggerGrid g({.min = {-10, -10}, .max = {10, 10}, .cellSize = 1});
    Circle(g, 1, {50, 50}, 1, Motion::Static);
    ColliderId far = Circle(g, 2, {51, 50}, 0.5f);
    Box(g, 3, {0, 0}, {30, 0.5f});  // spans every column
    Circle(g, 4, {3, 0}, 0.2f);
    Circle(g, 5, {-7.5f, 0.3f}, 0.2f);
    EXPECT_EQ(ToPairs(g.Step()), (Pairs{{1, 2}, {3, 4}, {3, 5}}));
    g.SetPose(far, {53, 50});
    EXPECT_TRUE(g.Step().empty());
    EXPECT_EQ(g.OverlapPoint({50, 50})->owner, 1u);
}

// Polygons carry no skin: the edge counts as inside, a hair outside does not.
TEST(TriggerGrid, PolygonAgainstCircleIsExactAtTheEdge) {
    struct Case {
        const char* what;
        float gap;  // between the circle and the polygon's edge
        bool touching;
    };
    // Box2D gives polygons a radius of 0.01, so with that skin left on, gaps of 0.005 and 0.0005
    // would read as touching. A gap of 0 must still count.
    const Case cases[] = {{"apart", 0.02f, false},          {"inside Box2D's skin", 0.005f, false},
                          {"a hair apart", 0.0005f, false}, {"touching", 0.0f, true},
                          {"a hair in", -0.0005f, true},    {"deep", -0.3f, true}};
    // Each coordinate of a unit vector along the diagonal, so {d * s, d * s} lies d from the
    // origin, square on to the turned box's edge.
    const float s = std::sqrt(0.5f);
    for (const Case& c : cases) {
        TriggerGrid g;
        // A box turned 45 degrees and a triangle; circles of radius 0.5 approach an edge head-on.
        Box(g, 1, {0, 0}, {1, 1}, Motion::Static, 0, b2_pi / 4);
        ColliderId tri = g.Add({.owner = 2, .motion = Motion::Static, .position = {10, 0}});
        const Vec2 pts[] = {{0, 0}, {2, 0}, {0, 2}};
        ASSERT_TRUE(g.AddPolygon(tri, pts));
        const float d = 1 + 0.5f + c.gap;  // the turned box's edge lies 1 from its centre
        Circle(g, 3, {d * s, d * s}, 0.5f);
        Circle(g, 4, {10 + 1, -0.5f - c.gap}, 0.5f);
        g.Step();
        // Handles are written out as slot and a second number, 0 for a slot in its first use.
        // Slots follow the order of adding: box 0, triangle 1, circles 2 and 3.
        EXPECT_EQ(g.Touching({0, 0}, {2, 0}), c.touching) << c.what << " (box)";
        EXPECT_EQ(g.Touching({1, 0}, {3, 0}), c.touching) << c.what << " (triangle)";
        // Circle 3 sits on the queried spot and is found too, so a non-empty list proves nothing
        // by itself. Hits come by owner id, so the box, owner 1, is in front when touched, and
        // circle 3 otherwise.
        EXPECT_EQ(!g.OverlapCircle({d * s, d * s}, 0.5f, Layers::Bit(0)).empty() &&
                      g.OverlapCircle({d * s, d * s}, 0.5f).front().owner == 1,
                  c.touching)
            << c.what << " (query)";
    }
}

TEST(TriggerGrid, LineCastReturnsEveryHitNearestFirstOnTheMaskedLayers) {
    TriggerGrid g;
    const int cityD = g.layers().Id("cityD"), troop = g.layers().Id("troop");
    // Created out of order along the line y = 0.
    Circle(g, 1, {8, 0}, 1, Motion::Static, cityD);
    Box(g, 2, {3, 0}, {0.5f, 2}, Motion::Static, cityD);
    Circle(g, 3, {5, 0}, 0.5f, Motion::Moving, troop);
    Circle(g, 4, {5, 5}, 1, Motion::Static, cityD);  // off the line
    ColliderId zone = g.Add({.owner = 5, .layer = cityD, .motion = Motion::Static, .position = {6, 0}});
    // Two boxes meeting at x = 6 cover 5.5 to 6.5. The line passes through both, but the zone
    // counts as one hit, at its nearest point.
    ASSERT_TRUE(g.AddBox(zone, {0.25f, 1}, {-0.25f, 0}));
    ASSERT_TRUE(g.AddBox(zone, {0.25f, 1}, {0.25f, 0}));

    std::vector<RayHit> hits = g.LineCast({0, 0}, {10, 0}, Layers::Bit(cityD));
    struct Expect {
        ObjectId owner;
        float x;
    };
    // Entry points: the box at 3 - 0.5, the zone at 6 - 0.5, the circle at 8 - 1. The line runs 10
    // from the origin, so fraction is x / 10 and distance is x.
    const Expect want[] = {{2, 2.5f}, {5, 5.5f}, {1, 7}};
    ASSERT_EQ(hits.size(), std::size(want));
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].owner, want[i].owner) << i;
        EXPECT_NEAR(hits[i].point.x, want[i].x, 1e-5f) << i;
        EXPECT_NEAR(hits[i].fraction, want[i].x / 10, 1e-5f) << i;
        EXPECT_NEAR(hits[i].distance, want[i].x, 1e-4f) << i;
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-5f) << i;
    }
    hits = g.LineCast({0, 0}, {10, 0});
    ASSERT_EQ(hits.size(), 4u);
    // Without the mask the troop joins in at x = 4.5, between the box at 2.5 and the zone at 5.5.
    EXPECT_EQ(hits[1].owner, 3u);
    // Reversed, the far side comes first; a line that stops short misses what lies beyond.
    hits = g.LineCast({10, 0}, {4, 0}, Layers::Bit(cityD));
    // Circle 1 is met at 9 and the zone at 6.5. The line ends at 4, before the box, whose right
    // side is at 3.5.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].owner, 1u);
    EXPECT_NEAR(hits[0].point.x, 9, 1e-5f);
    EXPECT_EQ(hits[1].owner, 5u);
}

// The road survey casts from a city's own probe: the probe it starts in is the first hit, at 0.
TEST(TriggerGrid, LineCastStartingInsideAColliderHitsItAtTheStart) {
    TriggerGrid g;
    Circle(g, 1, {0, 0}, 1, Motion::Static);
    Circle(g, 2, {6, 0}, 1, Motion::Static);
    std::vector<RayHit> hits = g.LineCast({0, 0}, {6, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].owner, 1u);
    // Compared without a tolerance: a start inside is reported as the start itself, not as the
    // exit on the far side.
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[0].point, (Vec2{0, 0}));
    EXPECT_EQ(hits[1].owner, 2u);
    EXPECT_NEAR(hits[1].fraction, 5.0f / 6, 1e-5f);
    // A line of no length is a point test.
    EXPECT_EQ(g.LineCast({6, 0}, {6, 0}).size(), 1u);
    EXPECT_TRUE(g.LineCast({3, 0}, {3, 0}).empty());
}

TEST(TriggerGrid, PointQueryPicksTheTopColliderByOrderThenNewest) {
    TriggerGrid g;
    const int ui = *g.layers().Find("UI");
    Box(g, 1, {0, 0}, {5, 5});  // a terrain zone under everything
    // Order 1 lifts the city above the others, which stay at 0, although troop 3 and box 4 are
    // added later.
    ColliderId city = g.Add({.owner = 2, .motion = Motion::Static, .order = 1});
    ASSERT_TRUE(g.AddCircle(city, {}, 1));
    Circle(g, 3, {0.5f, 0}, 0.3f);  // a troop, order 0 but newer than the zone
    Box(g, 4, {0, 0}, {1, 1}, Motion::Static, ui);

    struct Case {
        Vec2 p;
        LayerMask mask;
        ObjectId want;  // 0: nothing
    };
    // Order beats age: at the origin city 2 wins over the newer box 4. With layer 0 masked out,
    // box 4 is what remains at (0.5, 0). Nothing is on layer 7.
    const Case cases[] = {
        {{0, 0}, kAllLayers, 2},
        {{0.5f, 0}, kAllLayers, 2},
        {{0.5f, 0}, ~Layers::Bit(0), 4},
        {{3, 3}, kAllLayers, 1},
        {{5, 5}, kAllLayers, 1} /* corner counts */,
        {{5.01f, 5}, kAllLayers, 0},
        {{0, 0}, Layers::Bit(7), 0},
    };
    for (const Case& c : cases) {
        std::optional<Hit> hit = g.OverlapPoint(c.p, c.mask);
        // No object here has id 0, so 0 can stand for no hit.
        EXPECT_EQ(hit ? hit->owner : 0, c.want) << c.p.x << "," << c.p.y;
    }
    std::vector<Hit> all;
    g.OverlapPointAll({0.5f, 0}, kAllLayers, all);
    std::vector<ObjectId> owners;
    for (const Hit& h : all) owners.push_back(h.owner);
    // Order 1 comes first, then the colliders of order 0 from newest to oldest: 4, 3, 1.
    EXPECT_EQ(owners, (std::vector<ObjectId>{2, 4, 3, 1}));
}

TEST(TriggerGrid, QueriesSeeMovesMadeSinceTheLastStep) {
    TriggerGrid g;
    ColliderId troop = Circle(g, 1, {0, 0}, 0.5f);
    g.Step();
    // No Step follows this move. The old place must be empty at once and the new one filled: the
    // query circle is 1 from the troop, against radii adding up to 1.1.
    g.SetPose(troop, {20, 0});
    EXPECT_FALSE(g.OverlapPoint({0, 0}));
    EXPECT_EQ(g.OverlapCircle({20, 1}, 0.6f).size(), 1u);
}

TEST(TriggerGrid, CircleOverlapListsObjectsByIdOnTheMaskedLayers) {
    TriggerGrid g;
    const int troop = g.layers().Id("troop");
    Circle(g, 9, {1, 0}, 0.3f, Motion::Moving, troop);
    Circle(g, 2, {-1.2f, 0}, 0.3f, Motion::Moving, troop);
    Circle(g, 5, {0, 1.75f}, 0.25f, Motion::Moving, troop);  // 1.5 + 0.25: just touching
    Circle(g, 6, {0, -1.76f}, 0.25f, Motion::Moving, troop);
    Circle(g, 1, {0, 0}, 1, Motion::Static);  // the city itself, on Default
    std::vector<ObjectId> got;
    for (const Hit& h : g.OverlapCircle({0, 0}, 1.5f, Layers::Bit(troop))) got.push_back(h.owner);
    // Sorted by id, not in the order of adding, which was 9, 2, 5. Object 6 is 1.76 away, just
    // past the reach of 1.75.
    EXPECT_EQ(got, (std::vector<ObjectId>{2, 5, 9}));
    EXPECT_EQ(g.OverlapCircle({0, 0}, 1.5f).size(), 4u);
    EXPECT_TRUE(g.OverlapCircle({0, 0}, NAN).empty());
}

TEST(TriggerGrid, BadShapesAndPosesAreRefusedAndChangeNothing) {
    TriggerGrid g;
    // Has no shape yet, so a refused circle that was kept all the same would be found by the point
    // query at (1, 1) below.
    ColliderId id = g.Add({.owner = 1, .position = {1, 1}});
    struct Case {
        const char* what;
        std::vector<Vec2> pts;
    };
    // Nine points are one more than Box2D's polygon limit of 8. The star turns the same way at
    // each corner but goes round twice, so a check of the corner turns alone would accept it.
    const Case polys[] = {
        {"two points", {{0, 0}, {1, 0}}},
        {"nine points", {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {2, 5}, {0, 6}, {-2, 5}, {-3, 3}, {-2, 1}}},
        {"concave", {{0, 0}, {4, 0}, {1, 1}, {0, 4}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}},
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}},
        {"star", {{0, 3}, {1.8f, -2.4f}, {-2.9f, 0.9f}, {2.9f, 0.9f}, {-1.8f, -2.4f}}},
        {"not a number", {{0, 0}, {1, NAN}, {0, 1}}},
    };
    for (const Case& c : polys) {
        ShapeResult r = g.AddPolygon(id, c.pts);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
    EXPECT_FALSE(g.AddCircle(id, {}, 0));
    EXPECT_FALSE(g.AddCircle(id, {}, INFINITY));
    EXPECT_FALSE(g.AddBox(id, {0, 1}));
    EXPECT_FALSE(g.AddCircle(ColliderId{}, {}, 1));
    // Refused as a whole: y is a good number, but it must not be taken over either, so the
    // position stays (1, 1).
    EXPECT_FALSE(g.SetPose(id, {NAN, 0}));
    EXPECT_EQ(g.Position(id), (Vec2{1, 1}));
    EXPECT_FALSE(g.OverlapPoint({1, 1}));  // no piece was taken
    // Clockwise convex polygons are fine.
    const Vec2 cw[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_TRUE(g.AddPolygon(id, cw));
    // In the world the square runs from (1, 1) to (2, 2). A hit also shows that the refusals above
    // left the collider usable.
    EXPECT_TRUE(g.OverlapPoint({1.5f, 1.5f}));
    EXPECT_FALSE(g.Add({.owner = 2, .layer = 31}).valid());
    EXPECT_FALSE(g.SetLayer(id, -1));
    // A constructor has no result to refuse with, so it throws. The second grid would need 1e8
    // cells along a side, 1e16 in all.
    EXPECT_THROW(TriggerGrid({.cellSize = 0}), std::invalid_argument);
    EXPECT_THROW(TriggerGrid({.min = {0, 0}, .max = {1e6f, 1e6f}, .cellSize = 0.01f}), std::invalid_argument);
}

TEST(TriggerGrid, LayerRegistryRunsOutWithAClearError) {
    Layers l;
    EXPECT_EQ(l.Id("Default"), 0);
    EXPECT_EQ(l.Id("UI"), 1);
    for (int i = l.count(); i < kMaxLayers; ++i) l.Id("layer" + std::to_string(i));
    EXPECT_THROW(l.Id("one too many"), std::length_error);
    // Layer 40 is past the end of the full registry; asking about it gives false and an empty name
    // instead of an exception.
    EXPECT_FALSE(l.Collides(0, 40));
    EXPECT_EQ(l.Name(40), "");
}

// Against every pair tested directly with Box2D, over random scenes and moves.
TEST(TriggerGrid, AgreesWithBruteForceOnRandomScenes) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(-30, 30), rad(0.1f, 2.5f), ang(0, 6.28f);
    for (int scene = 0; scene < 4; ++scene) {
        // Cell sizes run over 1.5, 2.5, 3.5 and 4.5. Positions reach 30 while the bounds end at
        // 25, so colliders can lie outside the cells.
        TriggerGrid g({.min = {-25, -25}, .max = {25, 25}, .cellSize = 1.5f + scene});
        struct Item {
            ColliderId id;
            ObjectId owner;
            bool circle;
            Vec2 at;
            float angle, size;
        };
        std::vector<Item> items;
        for (int i = 0; i < 150; ++i) {
            // A braced list is evaluated from left to right, which fixes the order of the random
            // draws. Indices divisible by 3 become boxes.
            Item it{{}, static_cast<ObjectId>(i + 1), i % 3 != 0, {pos(rng), pos(rng)}, ang(rng), rad(rng)};
            it.id = g.Add({.owner = it.owner,
                           .motion = i % 2 ? Motion::Moving : Motion::Static,
                           .position = it.at,
                           .angle = it.angle});
            if (it.circle) {
                // The offsets here, and the box's extra angle of 0.3, must match the shapes built
                // for Box2D below, or the two sides compare different scenes.
                ASSERT_TRUE(g.AddCircle(it.id, {0.1f, 0}, it.size));
            } else {
                ASSERT_TRUE(g.AddBox(it.id, {it.size, it.size * 0.4f}, {0.2f, 0}, 0.3f));
            }
            items.push_back(it);
        }
        for (int round = 0; round < 5; ++round) {
            // Odd indices are the moving ones. The statics keep their places through the five
            // rounds, so their pairs must stay right from step to step.
            for (size_t i = 1; i < items.size(); i += 2) {
                items[i].at = {pos(rng), pos(rng)};
                g.SetPose(items[i].id, items[i].at, items[i].angle);
            }
            // The begins are ignored; the state of the whole scene is compared instead, 11175
            // pairs a round for 150 items.
            g.Step();
            for (size_t i = 0; i < items.size(); ++i) {
                for (size_t j = i + 1; j < items.size(); ++j) {
                    // Fills the caller's c or p and returns a pointer to it, so those objects must
                    // outlive the b2TestOverlap call.
                    auto shape = [](const Item& it, b2CircleShape& c, b2PolygonShape& p) -> const b2Shape* {
                        if (it.circle) {
                            c.m_p = {0.1f, 0};
                            c.m_radius = it.size;
                            return &c;
                        }
                        p.SetAsBox(it.size, it.size * 0.4f, {0.2f, 0}, 0.3f);
                        // Takes off Box2D's polygon skin, as the grid's polygons have none.
                        p.m_radius = 0;
                        return &p;
                    };
                    b2CircleShape ci, cj;
                    b2PolygonShape pi, pj;
                    b2Transform xi, xj;
                    xi.Set({items[i].at.x, items[i].at.y}, items[i].angle);
                    xj.Set({items[j].at.x, items[j].at.y}, items[j].angle);
                    const bool want =
                        b2TestOverlap(shape(items[i], ci, pi), 0, shape(items[j], cj, pj), 0, xi, xj);
                    ASSERT_EQ(g.Touching(items[i].id, items[j].id), want)
                        << "scene " << scene << " round " << round << " pair " << i << "," << j;
                }
            }
        }
    }
}

// Random adds, removals, switches and moves between steps: the begins are exactly the pairs touching now
// that were not touching at the last step, counting a switched-off or removed collider as apart.
TEST(TriggerGrid, BeginsMatchAModelUnderRandomChanges) {
    std::mt19937 rng(777);
    std::uniform_real_distribution<float> pos(-12, 12), rad(0.3f, 1.5f);
    std::uniform_int_distribution<int> op(0, 9);
    TriggerGrid g({.min = {-10, -10}, .max = {10, 10}, .cellSize = 2});
    struct Item {
        ColliderId id;
        ObjectId owner;
        Vec2 at;
        float r;
        bool on;
    };
    std::vector<Item> items;
    ObjectId nextOwner = 1;
    auto add = [&] {
        // Owner ids grow and are never reused, so a pair of ids means the same two colliders
        // throughout the test.
        Item it{{}, nextOwner++, {pos(rng), pos(rng)}, rad(rng), true};
        it.id = g.Add(
            {.owner = it.owner, .motion = it.owner % 3 ? Motion::Moving : Motion::Static, .position = it.at});
        ASSERT_TRUE(g.AddCircle(it.id, {}, it.r));
        items.push_back(it);
    };
    for (int i = 0; i < 40; ++i) add();
    // The pairs touching at the last step, less those whose side was switched off or removed since.
    std::set<std::pair<ObjectId, ObjectId>> last;
    size_t begins = 0;
    // Used when a collider goes off or away. Its pairs leave last, so if it is switched on again
    // before the next step, still overlapping, the model expects a new begin.
    auto forget = [&](ObjectId o) {
        std::erase_if(last, [o](const auto& p) { return p.first == o || p.second == o; });
    };
    for (int step = 0; step < 200; ++step) {
        for (int k = 0; k < 8; ++k) {
            // Removal needs more than 10 items, so the list never falls below 10 and size() - 1
            // cannot wrap.
            const size_t i = std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng);
            // Of ten equally likely values, 0 adds, 1 removes, 2 switches and the other seven
            // move.
            switch (op(rng)) {
                case 0:
                    add();
                    break;
                case 1:
                    if (items.size() > 10) {
                        // Must come before the erase, after which index i names another item or
                        // none.
                        forget(items[i].owner);
                        g.Remove(items[i].id);
                        items.erase(items.begin() + static_cast<long>(i));
                    }
                    break;
                case 2:
                    items[i].on = !items[i].on;
                    if (!items[i].on) forget(items[i].owner);
                    g.SetEnabled(items[i].id, items[i].on);
                    break;
                default:
                    items[i].at = {items[i].at.x + pos(rng) / 6, items[i].at.y + pos(rng) / 6};
                    g.SetPose(items[i].id, items[i].at);
                    break;
            }
        }
        std::set<std::pair<ObjectId, ObjectId>> now;
        for (const Item& it : items) {
            if (!it.on) continue;
            for (const Item& o : items) {
                const float d = it.r + o.r;
                // The owner test takes each pair once, lower id first, as Step does, and <= makes
                // bare touching count.
                if (o.on && it.owner < o.owner &&
                    b2DistanceSquared({it.at.x, it.at.y}, {o.at.x, o.at.y}) <= d * d) {
                    now.insert({it.owner, o.owner});
                }
            }
        }
        Pairs want;
        // Walking a sorted set puts want in the order in which Step returns its contacts.
        for (const auto& p : now) {
            if (!last.count(p)) want.push_back(p);
        }
        ASSERT_EQ(ToPairs(g.Step()), want) << "step " << step;
        begins += want.size();
        last = now;
    }
    EXPECT_GT(begins, 100u);  // the scene really moved things in and out of touch
}

// Moving pieces keep their cells as they go: crowds that pile up far past a cell's first block and
// scatter again, pieces switched off and on, removed and replaced by new ones in the freed slots, some
// of two circles. After every step the touching pairs, a circle query and a point query agree with
// a brute-force look at the same circles.
TEST(TriggerGrid, MovingCellsFollowCrowdsThatGatherAndScatter) {
    std::mt19937 rng(4242);
    std::uniform_real_distribution<float> unit(-1, 1);
    TriggerGrid g({.min = {-8, -8}, .max = {8, 8}, .cellSize = 1});
    struct Item {
        ColliderId id;
        ObjectId owner;
        Vec2 at;
        float r;
        bool twin;  // a second circle beside the first
        bool on = true;
    };
    std::vector<Item> items;
    ObjectId nextOwner = 1;
    auto add = [&](Vec2 at) {
        // nextOwner has already gone up when the twin test reads it, so owners 4, 9, 14 and so on
        // get the second circle. Radii run from 0.2 to 0.5.
        Item it{{}, nextOwner++, at, 0.2f + 0.3f * std::fabs(unit(rng)), nextOwner % 5 == 0};
        it.id = g.Add({.owner = it.owner, .position = at});
        ASSERT_TRUE(g.AddCircle(it.id, {}, it.r));
        if (it.twin) {
            ASSERT_TRUE(g.AddCircle(it.id, {0.6f, 0}, it.r));
        }
        items.push_back(it);
    };
    for (int i = 0; i < 70; ++i) add({6 * unit(rng), 6 * unit(rng)});
    // Tries each circle of a against each circle of b, at most four pairs. The 0.6 has to equal
    // the offset given to AddCircle above.
    auto overlap = [](const Item& a, const Item& b) {
        for (float ao : {0.0f, 0.6f}) {
            if (ao > 0 && !a.twin) continue;
            for (float bo : {0.0f, 0.6f}) {
                if (bo > 0 && !b.twin) continue;
                const float d = a.r + b.r;
                if (b2DistanceSquared({a.at.x + ao, a.at.y}, {b.at.x + bo, b.at.y}) <= d * d) return true;
            }
        }
        return false;
    };
    size_t most = 0;
    // Four phases of 60 steps: gathering in steps 0 to 59 and 120 to 179, scattering in the
    // others.
    for (int step = 0; step < 240; ++step) {
        // Gather on a point for a while, then scatter, twice over.
        const bool gather = (step / 60) % 2 == 0;
        const Vec2 focus{2.5f, -1.5f};
        for (Item& it : items) {
            const Vec2 to = gather ? focus : Vec2{6 * unit(rng), 6 * unit(rng)};
            // Goes 15 percent of the way to the target, plus a jitter of up to 0.1 per axis, so
            // the crowd closes in over many steps rather than in one jump.
            it.at = {it.at.x + (to.x - it.at.x) * 0.15f + 0.1f * unit(rng),
                     it.at.y + (to.y - it.at.y) * 0.15f + 0.1f * unit(rng)};
            // Switched-off items are moved too, so that their pose is current when they come back
            // on.
            ASSERT_TRUE(g.SetPose(it.id, it.at));
        }
        const int change = std::uniform_int_distribution<int>(0, 3)(rng);
        const size_t i = std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng);
        if (change == 0) {
            items[i].on = !items[i].on;
            ASSERT_TRUE(g.SetEnabled(items[i].id, items[i].on));
        } else if (change == 1) {
            ASSERT_TRUE(g.Remove(items[i].id));
            // Copied before the erase, after which items[i] is no longer this item. The
            // replacement appears at the same place, switched on and with a new owner id.
            const Vec2 at = items[i].at;
            items.erase(items.begin() + static_cast<long>(i));
            add(at);
        }
        g.Step();
        size_t near = 0;
        for (size_t a = 0; a < items.size(); ++a) {
            if (b2DistanceSquared({items[a].at.x, items[a].at.y}, {focus.x, focus.y}) < 1) ++near;
            for (size_t b = a + 1; b < items.size(); ++b) {
                const bool want = items[a].on && items[b].on && overlap(items[a], items[b]);
                ASSERT_EQ(g.Touching(items[a].id, items[b].id), want)
                    << "step " << step << " pair " << a << "," << b;
            }
        }
        most = std::max(most, near);
        // items stays in ascending owner order, since add appends ever higher ids and erase keeps
        // the order. So want needs no sorting to match the query's order by id.
        std::vector<ObjectId> want;
        const Vec2 probe{focus.x + unit(rng), focus.y + unit(rng)};
        for (const Item& it : items) {
            // The probe is dressed up as an item so that overlap can be reused; its owner and on
            // flag are not read there.
            const Item p{{}, 0, probe, 0.7f, false};
            if (it.on && overlap(it, p)) want.push_back(it.owner);
        }
        std::vector<ObjectId> got;
        for (const Hit& h : g.OverlapCircle(probe, 0.7f)) got.push_back(h.owner);
        ASSERT_EQ(got, want) << "step " << step;
        std::vector<Hit> under;
        g.OverlapPointAll(probe, kAllLayers, under);
        // Radius 0 turns overlap into a point test. A twin with both circles over the point counts
        // once, in the model as in the grid.
        const Item point{{}, 0, probe, 0, false};
        const size_t wantUnder = static_cast<size_t>(std::count_if(
            items.begin(), items.end(), [&](const Item& it) { return it.on && overlap(it, point); }));
        ASSERT_EQ(under.size(), wantUnder) << "step " << step;
    }
    EXPECT_GT(most, 30u);  // the crowd really piled far past a cell's first block
}

}  // namespace
}  // namespace fh::physics
