/*
 * Checks how 路::初始化 links neighbouring cities and how 邻城补充 adds a road back toward a city that
 * sent troops. A link is measured along the straight line between two cities: cities in between
 * block it and terrain zones raise its cost, after which each city's list is sorted and cut. The
 * resulting 邻城 lists are read with 路::C and 邻城contain, and 邻城画路 draws them. Both measuring paths
 * use a probe collider on the city, which must be off again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/dispatch_fixture.h"

namespace fh::dispatch_test {
namespace {

using RoadsTest = BattleTest;

bool ProbeOn(城* c) {
    return c->检测路径->GetComponent<physics::TriggerCollider>()->enabled;
}

TEST_F(RoadsTest, RoadsUnderFifteenApartBothWays) {
    struct Case {
        float apart;
        bool road;
    };
    // The limit itself is excluded: 14.99 still gives a road and 15 does not.
    for (const Case k : {Case{14, true}, Case{14.99f, true}, Case{15, false}}) {
        城* a = City(1, 10, 0, 0);
        城* b = City(2, 10, k.apart, 0);
        路::初始化();
        EXPECT_EQ(a->邻城contain(b->S->id), k.road) << k.apart;
        EXPECT_EQ(b->邻城contain(a->S->id), k.road) << k.apart;
        if (k.road) {
            EXPECT_NEAR(路::C(a->邻城, b->S->id), k.apart, 1e-4f);
            EXPECT_NEAR(路::C(b->邻城, a->S->id), k.apart, 1e-4f);
        }
        EXPECT_FALSE(ProbeOn(a));
        EXPECT_FALSE(ProbeOn(b));
        ClearMap();
    }
}

TEST_F(RoadsTest, AThirdCityBlocksUntilTroopsTeachTheWayBack) {
    城* a = City(1, 100, 0, 0);
    城* mid = City(3, 10, 6, 0);
    城* b = City(2, 10, 12, 0);
    路::初始化();
    EXPECT_FALSE(a->邻城contain(b->S->id));
    EXPECT_FALSE(b->邻城contain(a->S->id));
    EXPECT_TRUE(a->邻城contain(mid->S->id));
    // Sending troops along a blocked way teaches the target the road back. Its cost is the
    // distance of 12 plus 200 for the city in between, so it is known but very dear.
    a->出兵(10, b, false);
    EXPECT_NEAR(路::C(b->邻城, a->S->id), 12 + 200, 1e-3f);
    EXPECT_FALSE(ProbeOn(mid));
}

TEST_F(RoadsTest, TerrainZonesAddTheirCost) {
    城* a = City(1, 10, 0, 0);
    城* b = City(2, 10, 10, 0);
    Zone(0.3f, {3, 0}, {0.5f, 2});
    Zone(0.5f, {7, 0}, {0.5f, 2});
    Zone(2.0f, {5, 5}, {0.5f, 0.5f});  // off the line
    路::初始化();
    // The zones cost 7 and 11, so the road comes to 28. That is above 15 and still kept: the limit
    // of 15 applies to the straight distance, not to the cost.
    EXPECT_NEAR(路::C(a->邻城, b->S->id), 10 + (0.3f * 20 + 1) + (0.5f * 20 + 1), 1e-3f);
    EXPECT_NEAR(路::C(b->邻城, a->S->id), 10 + 7 + 11, 1e-3f);
}

TEST_F(RoadsTest, CostlyTerrainDropsTheLink) {
    城* a = City(1, 10, 0, 0);
    City(2, 10, 10, 0);
    // The distance of 10 alone would qualify; it is the total of 111 that removes the link.
    Zone(5, {5, 0}, {0.5f, 2});  // 10 + 101
    路::初始化();
    EXPECT_TRUE(a->邻城.empty());
}

TEST_F(RoadsTest, TheListIsCutByTheTable) {
    // A candidate at distance r whose line crosses a zone of 损伤 z (0: none) costs r + z × 20 + 1.
    struct Candidate {
        float r, z;
    };
    struct Case {
        std::vector<Candidate> cs;
        size_t kept;
    };
    // The later a road stands in the sorted list, the cheaper it must be. A third road stays at 17
    // but not at 19, a fourth at 14 but not at 14.5, a fifth at 9.5 but not at 11.5, a sixth at 9
    // but not at 9.6. A seventh is dropped even at 9.
    const Case cases[] = {
        {{{5, 0}, {8, 0}, {10, 0.4f}}, 2},   // 5, 8, 19
        {{{5, 0}, {8, 0}, {9, 0.25f}}, 3},   // 5, 8, 16
        {{{5, 0}, {8, 0}, {11, 0.25f}}, 3},  // 5, 8, 17
        {{{3, 0}, {5, 0}, {8, 0}, {14.5f, 0}}, 3},
        {{{3, 0}, {5, 0}, {8, 0}, {14, 0}}, 4},
        {{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {11.5f, 0}}, 4},
        {{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {9.5f, 0}, {9.6f, 0}}, 5},
        {{{9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}}, 6},
        {{{1, 0}, {2, 0}}, 2},
        {{}, 0},
    };
    for (const Case& k : cases) {
        城* centre = City(1, 10, 0, 0);
        // Candidates in directions far enough apart that none blocks another.
        std::vector<GameObject*> made{&centre->gameObject()};
        std::vector<float> costs;
        for (size_t i = 0; i < k.cs.size(); ++i) {
            // Spreads the candidates evenly over a full turn. The empty row never gets here, so
            // there is no division by zero.
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(k.cs.size());
            const Vec2 dir{std::cos(a), std::sin(a)};
            made.push_back(&City(2, 10, k.cs[i].r * dir.x, k.cs[i].r * dir.y)->gameObject());
            float cost = k.cs[i].r;
            if (k.cs[i].z > 0) {
                // Halfway out and small, so the zone touches the line to this candidate and no
                // other.
                made.push_back(&Zone(k.cs[i].z, dir * (k.cs[i].r / 2), {0.2f, 0.2f})->gameObject());
                cost += k.cs[i].z * 20 + 1;
            }
            costs.push_back(cost);
        }
        路::初始化();
        std::string got;
        for (const 路& r : centre->邻城) got += std::to_string(r.d) + " ";
        ASSERT_EQ(centre->邻城.size(), k.kept) << got;
        // The cheapest stay, cheapest first.
        std::sort(costs.begin(), costs.end());
        for (size_t i = 0; i < k.kept; ++i) EXPECT_NEAR(centre->邻城[i].d, costs[i], 1e-3f) << got;
        // Destroyed objects leave the scene with the next frame. The city list is emptied by hand
        // and a frame of zero length is run, so the next row does not measure against these
        // cities.
        for (GameObject* g : made) Destroy(g);
        o->listC.clear();
        Frames(1, 0);
    }
}

TEST_F(RoadsTest, InactiveCitiesAreMeasuredToo) {
    城* a = City(1, 10, 0, 0);
    城* b = City(2, 10, 5, 0);
    b->gameObject().SetActive(false);
    路::初始化();
    EXPECT_TRUE(a->邻城contain(b->S->id));
}

TEST_F(RoadsTest, TheRoadBack) {
    struct Case {
        const char* name;
        int senderOwner;
        bool poisoned, knownBack, senderLists;
        float cost;  // -1: no road
        int 前线;
    };
    // An enemy sender gets a road even at 30, beyond the usual limit of 15. A cost the sender
    // already lists (7.5) is preferred to measuring, and a known road (3) is kept without a
    // duplicate. In these rows 前线 drops from 4 to 0; a sender of the same owner or a poisoned one
    // changes nothing.
    const Case cases[] = {
        {"measured", 2, false, false, false, 30, 0},
        {"copied from the sender's list", 2, false, false, true, 7.5f, 0},
        {"already known", 2, false, true, false, 3, 0},
        {"same owner", 1, false, false, false, -1, 4},
        {"poisoned sender", 2, true, false, false, -1, 4},
    };
    for (const Case& k : cases) {
        城* target = City(1, 10, 0, 0);
        城* sender = City(k.senderOwner, 10, 30, 0);
        target->S->前线 = 4;
        sender->S->毒圈 = k.poisoned;
        if (k.knownBack) target->邻城.emplace_back(sender->S->id, 3);
        if (k.senderLists) sender->邻城.emplace_back(target->S->id, 7.5f);
        target->邻城补充(sender, true);
        EXPECT_NEAR(路::C(target->邻城, sender->S->id), k.cost, 1e-3f) << k.name;
        EXPECT_EQ(target->S->前线, k.前线) << k.name;
        EXPECT_LE(target->邻城.size(), 1u) << k.name;
        ClearMap();
    }
}

TEST_F(RoadsTest, TheRoadBackOutsideBattleKeepsTheFrontLine) {
    城* target = City(1, 10, 0, 0);
    城* sender = City(2, 10, 30, 0);
    target->S->前线 = 4;
    // The second argument tells whether a battle is running. Without one the road is still added,
    // but 前线 keeps its 4.
    target->邻城补充(sender, false);
    EXPECT_TRUE(target->邻城contain(sender->S->id));
    EXPECT_EQ(target->S->前线, 4);
}

TEST_F(RoadsTest, ALonelyCityHasNoRoads) {
    城* a = City(1, 10, 0, 0);
    City(2, 10, 40, 0);
    路::初始化();
    EXPECT_TRUE(a->邻城.empty());
}

TEST_F(RoadsTest, LookupsFindTheFirstRoad) {
    // City 3 is listed twice: the first cost, 2.5, wins over the later 9. A city not in the list
    // gives -1.
    const std::vector<路> l{{3, 2.5f}, {4, 1}, {3, 9}};
    EXPECT_FLOAT_EQ(路::C(l, 3), 2.5f);
    EXPECT_FLOAT_EQ(路::C(l, 4), 1);
    EXPECT_FLOAT_EQ(路::C(l, 5), -1);
}

TEST_F(RoadsTest, DrawingEachPairOnce) {
    城* a = City(1, 10, 0, 0);
    城* b = City(2, 10, 0, 6);
    路::初始化();
    a->邻城画路(false);
    b->邻城画路(false);
    ASSERT_EQ(a->道路容器->children().size(), 1u);
    const GameObject& road = *a->道路容器->children()[0];
    // The road sprite sits midway between y = 0 and 6. It needs no turn because the link runs
    // straight up, and its length is 60, ten units per unit of distance.
    EXPECT_NEAR(road.position().y, 3, 1e-5f);
    EXPECT_NEAR(road.localRotation(), 0, 1e-4f);
    EXPECT_NEAR((*road.GetComponent<SpriteRenderer>())->size.y, 60, 1e-3f);
    // The flag swaps which end of a pair draws: the smaller id with false, the larger with true.
    // The old road on a is removed, and the frame below lets that removal take effect before the
    // children are counted.
    b->邻城画路(true);
    a->邻城画路(true);
    Frames(1, 0);
    EXPECT_EQ(a->道路容器->children().size(), 0u);  // a's id is the smaller one
    EXPECT_EQ(b->道路容器->children().size(), 1u);
}

}  // namespace
}  // namespace fh::dispatch_test
