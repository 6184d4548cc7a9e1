/*
 * Follows terrain from a line of text to its effect on a battle. 读地形数据 turns tab-separated lines
 * into zones or into a message naming file and line, 地形区含 tells whether a point lies in a zone,
 * and 建地形块 makes a zone into a piece that raises the cost of roads crossing it. In the road test
 * the cities and the piece have to stand before 路::初始化 works out the costs. The shipped data file
 * is read too, so an edit to it can fail a test here.
 */
#include "game/battle/terrain_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/battle/dispatch_fixture.h"
#include "game/battle/terrain.h"

namespace fh {
namespace {

TEST(TerrainData, ReadsKindsValuesAndTurnsCornersCounterClockwise) {
    auto z = 读地形数据("# zones\n山\t0.5\t0.3\t岭\t0,0 0,2 2,2 2,0\n毒\t0.7\t0.4\t瘴\t0,-10 4,-10 2,-7\n",
                        "t.txt");
    ASSERT_TRUE(z) << z.message();
    ASSERT_EQ(z->size(), 2u);
    EXPECT_EQ((*z)[0].terrain, 2);
    EXPECT_EQ((*z)[0].name, "岭");
    EXPECT_FLOAT_EQ((*z)[1].概率, 0.7f);
    EXPECT_FLOAT_EQ((*z)[1].损伤, 0.4f);
    // Given clockwise, stored counter-clockwise, so the inside test holds either way round.
    EXPECT_TRUE(地形区含((*z)[0], {1, 1}));
    EXPECT_FALSE(地形区含((*z)[0], {3, 1}));
    EXPECT_TRUE(地形区含((*z)[1], {2, -9}));
    // This point is a corner of the triangle's bounding box, so a test against the box alone could
    // not tell it apart.
    EXPECT_FALSE(地形区含((*z)[1], {0, -7}));
}

struct Bad {
    const char* text;
    const char* says;
};

class TerrainFaults : public ::testing::TestWithParam<Bad> {};

TEST_P(TerrainFaults, NameFileAndLine) {
    auto z = 读地形数据(std::string("# first line\n") + GetParam().text, "data/terrain.txt");
    ASSERT_FALSE(z);
    EXPECT_NE(z.message().find("data/terrain.txt:2:"), std::string::npos) << z.message();
    EXPECT_NE(z.message().find(GetParam().says), std::string::npos) << z.message();
}

INSTANTIATE_TEST_SUITE_P(Table, TerrainFaults,
                         ::testing::Values(Bad{"火\t0.5\t0.3\t火山\t0,0 1,0 0,1\n", "未知的地形种类"},
                                           Bad{"山\t1.5\t0.3\t岭\t0,0 1,0 0,1\n", "概率"},
                                           Bad{"山\t0.5\t-1\t岭\t0,0 1,0 0,1\n", "损伤"},
                                           Bad{"山\t0.5\t0.3\t岭\t0,0 1,0\n", "至少三个角"},
                                           Bad{"山\t0.5\t0.3\t岭\t0,0 4,0 1,1 0,4\n", "不是凸多边形"},
                                           Bad{"山\t0.5\t0.3\t岭\t0,0 1,0 2,0 1,1\n", "一条线上"},
                                           Bad{"山\t0.5\t0.3\t岭\t0,0 50,0 0,1\n", "地图之外"},
                                           Bad{"山\t0.5\t0.3\t岭\t0;0 1,0 0,1\n", "角应为"},
                                           Bad{"山\t0.5\t0.3\t岭\t0,0 2,0 3,1 3,2 2,3 1,3 0,2 -1,1 -1,0.5\n",
                                               "最多八个角"}));

TEST(TerrainData, ShippedSceneHasEveryKindAndPoisonLiesSouth) {
    auto z = 读地形文件(fs::path(FH_SOURCE_DIR) / "data/terrain.txt");
    ASSERT_TRUE(z) << z.message();
    std::set<int> kinds;
    for (const 地形区& a : *z) {
        kinds.insert(a.terrain);
        if (a.terrain != 4) continue;
        // Zones are convex, so corners that all lie below 0 put the whole zone below 0.
        for (Vec2 p : a.points) EXPECT_LT(p.y, 0) << a.name;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace fh

namespace fh::dispatch_test {
namespace {

using SceneTerrainTest = BattleTest;

TEST_F(SceneTerrainTest, ABuiltPieceCostsTheRoadsThatCrossIt) {
    城* a = City(1, 10, 0, 0);
    城* b = City(2, 10, 10, 0);
    城* c = City(2, 10, 0, 10);
    // A diamond across the line a-b only; given clockwise on purpose.
    auto zones = 读地形数据("山\t0.5\t0.4\t岭\t5,2 6,0 5,-2 4,0\n", "t.txt");
    ASSERT_TRUE(zones) << zones.message();
    地形* z = 建地形块(nullptr, (*zones)[0]);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->terrain, 2);
    EXPECT_FLOAT_EQ(z->损伤, 0.4f);
    路::初始化();
    // The cities are 10 apart and the diamond lies across the line: 10 + 0.4 * 20 + 1 = 19. The
    // diamond spans x 4 to 6, so the road along x = 0 keeps its plain length of 10.
    EXPECT_NEAR(路::C(a->邻城, b->S->id), 10 + 0.4f * 20 + 1, 1e-3f);
    EXPECT_NEAR(路::C(a->邻城, c->S->id), 10, 1e-3f);
}

}  // namespace
}  // namespace fh::dispatch_test
