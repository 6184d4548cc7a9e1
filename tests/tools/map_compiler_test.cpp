/*
 * Feeds map sources to the compiler as text and checks the resulting battle or, for faulty input,
 * the file and line named in the error. Small sources made of a shared head plus a few city lines
 * cover the rules one at a time. The later tests run the sources in the data folder through the
 * same compiler and compare them with the built maps, the place table and the terrain zones.
 * Helpers that read shipped data record a failure and return an empty list, so several tests first
 * assert that the list is not empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "game/battle/terrain_data.h"
#include "records/map_load.h"
#include "records/text_tables.h"
#include "tools/map_compiler/map_source.h"

namespace fh::maps {
namespace {

// Columns are name, kind, longitude and latitude. 近 lies half a degree east of 甲, which at three
// units a degree is 1.5 units and so under the minimum of 2.5; 乙 is 6 units away.
const char* kPlaces =
    "# test places\n"
    "甲\t城\t110.8\t30.5\n"
    "乙\t关\t112.8\t30.5\n"
    "丙\t港\t110.8\t32.5\n"
    "近\t城\t111.3\t30.5\n";

std::vector<地点> Places() {
    auto p = 读地点表(kPlaces, "places.tsv");
    EXPECT_TRUE(p) << p.message();
    return p ? *p : std::vector<地点>{};
}

// The 默认 line supplies fields the cities leave out. The line numbers expected in the fault table
// count from this head, so adding a line here shifts them.
const std::string kHead =
    "地图\t101\n名称\t五丈原遗梦\n玩家\t1\n起始\t228\n"
    "势力\t1\t领袖=刘备\n势力\t2\t领袖=曹操\t同盟=1\t停战=1:12\n"
    "默认\t兵种=步兵\t坚城=0\t模型=0\t基础城防回复=5\t最大城防=0\t基础max=8000\t人口上限=300000\n";

TEST(MapSource, CompilesCitiesFactionsAndProjection) {
    auto m = 编译地图(kHead +
                          "城\t甲\t所属=1\t兵力=3000\t人口=100000\n"
                          "城\t乙\t所属=2\t兵力=2000\t人口=50000\t最大城防=1500\t兵种=骑兵\n"
                          "城\t丙\t名=丙港\t所属=0\t兵力=100\t人口=20000\n",
                      "m.txt", Places());
    ASSERT_TRUE(m) << m.message();
    const 战役& w = **m;
    EXPECT_EQ(w.id, 101);
    EXPECT_EQ(w.player, 1);
    EXPECT_EQ(w.起始时间, 228);
    ASSERT_EQ(w.listCd->size(), 3u);
    const 城Data& a = *(*w.listCd)[0];
    const 城Data& b = *(*w.listCd)[1];
    const 城Data& c = *(*w.listCd)[2];
    EXPECT_EQ(a.nameX, "甲");
    // 甲 sits at the origin of the projection, so the other positions can be read as offsets from
    // it.
    EXPECT_FLOAT_EQ(a.位置x, 0);
    EXPECT_FLOAT_EQ(a.位置y, 0);
    EXPECT_FLOAT_EQ(b.位置x, 6);  // two degrees east, three units a degree
    // The kind comes from the place table, not from the city line: 关 gives 1 and 港 gives 2.
    EXPECT_EQ(b.类型, 1);
    EXPECT_EQ(b.兵种, 1);
    EXPECT_EQ(b.最大城防, 1500);
    // The city's own 最大城防 of 1500 overrides the default 0, and the walls start at full strength.
    EXPECT_EQ(b.城防, 1500);
    EXPECT_EQ(a.实际max, 8000);
    EXPECT_EQ(a.实际人口上限, 300000);
    EXPECT_EQ(c.nameX, "丙港");
    EXPECT_EQ(c.类型, 2);
    // The table has a fixed 42 rows however few factions are declared, and a faction's id is its
    // index.
    ASSERT_EQ(w.listGx->size(), 42u);
    const 国x& g2 = *(*w.listGx)[2];
    EXPECT_EQ(g2.id, 2);
    EXPECT_EQ(g2.p->NameX, "曹操");
    // 停战=1:12 splits at the colon into i1 = 1 and i2 = 12.
    ASSERT_EQ(g2.停战s->size(), 1u);
    EXPECT_EQ((*g2.停战s)[0]->i1, 1);
    EXPECT_EQ((*g2.停战s)[0]->i2, 12);
    // The alliance named once holds both ways.
    const 国x& g1 = *(*w.listGx)[1];
    ASSERT_EQ(g1.同盟->size(), 1u);
    EXPECT_EQ((*g1.同盟)[0], 2);
}

// One faulty source: body is appended to kHead, and the compiler must stop at the given line.
struct BadCase {
    const char* what;
    std::string body;
    int line;          // the line the message must name
    const char* says;  // a part of the message
};

class MapSourceFaults : public ::testing::TestWithParam<BadCase> {};

TEST_P(MapSourceFaults, StopWithFileAndLine) {
    const BadCase& c = GetParam();
    auto m = 编译地图(kHead + c.body, "data/maps/x.txt", Places());
    ASSERT_FALSE(m) << c.what;
    EXPECT_NE(m.message().find("data/maps/x.txt:" + std::to_string(c.line) + ":"), std::string::npos)
        << m.message();
    EXPECT_NE(m.message().find(c.says), std::string::npos) << m.message();
}

// kHead holds seven lines, so the first city is line 8.
INSTANTIATE_TEST_SUITE_P(
    Table, MapSourceFaults,
    ::testing::Values(
        BadCase{"unknown owner", "城\t甲\t所属=1\t兵力=1\t人口=1\n城\t乙\t所属=5\t兵力=1\t人口=1\n", 9,
                "所属 5"},
        BadCase{"duplicate city name",
                "城\t甲\t所属=1\t兵力=1\t人口=1\n城\t乙\t名=甲\t所属=0\t兵力=1\t人口=1\n", 9, "城名重复"},
        BadCase{"too close", "城\t甲\t所属=1\t兵力=1\t人口=1\n城\t近\t所属=0\t兵力=1\t人口=1\n", 9,
                "相距不足 2.5"},
        BadCase{"unknown place", "城\t丁\t所属=1\t兵力=1\t人口=1\n", 8, "地点表里没有 丁"},
        BadCase{"missing field", "城\t甲\t所属=1\t人口=1\n", 8, "缺少 兵力"},
        BadCase{"not a number", "城\t甲\t所属=1\t兵力=三千\t人口=1\n", 8, "兵力 不是整数"},
        BadCase{"unknown field", "城\t甲\t所属=1\t兵力=1\t人口=1\t城墙=3\n", 8, "未知的城市字段"},
        BadCase{"garrison above cap", "城\t甲\t所属=1\t兵力=9000\t人口=1\n", 8, "兵力高于基础max"},
        BadCase{"owner out of rows", "城\t甲\t所属=42\t兵力=1\t人口=1\n", 8, "所属 超出范围"},
        BadCase{"unknown troop type", "城\t甲\t所属=1\t兵力=1\t人口=1\t兵种=飞兵\n", 8, "未知的兵种"},
        BadCase{"undeclared ally", "势力\t3\t领袖=孙权\t同盟=9\n城\t甲\t所属=1\t兵力=1\t人口=1\n", 8,
                "同盟 9"},
        BadCase{"unknown line", "城池\t甲\n", 8, "未知的行"}));

TEST(MapSource, UndeclaredPlayerNamesItsLine) {
    auto m = 编译地图(
        "地图\t1\n名称\t英雄集结\n玩家\t7\n势力\t1\t领袖=刘备\n"
        "城\t甲\t所属=1\t兵力=1\t基础max=5\t人口=1\t人口上限=5\t最大城防=0\t基础城防回复=1\t坚城=0\t"
        "模型=0\t兵种=步兵\n",
        "p.txt", Places());
    ASSERT_FALSE(m);
    EXPECT_NE(m.message().find("p.txt:3:"), std::string::npos) << m.message();
}

TEST(MapSource, PlaceOutsideTheBoundsNamesItsLine) {
    auto p = 读地点表("甲\t城\t110.8\t30.5\n远\t城\t140.0\t30.5\n", "places.tsv");
    ASSERT_FALSE(p);
    EXPECT_NE(p.message().find("places.tsv:2:"), std::string::npos) << p.message();
    EXPECT_NE(p.message().find("地图之外"), std::string::npos) << p.message();
}

// A name that is right for one number is refused for another: 3 takes 镜花水月 but not 英雄集结, and 混沌世界
// fits 301 but not 120.
TEST(MapSource, NameMustMatchItsNumber) {
    战役 m;
    m.id = 3;
    m.name = "镜花水月";
    EXPECT_TRUE(核对名称(m, "3.txt"));
    m.name = "英雄集结";
    EXPECT_FALSE(核对名称(m, "3.txt"));
    m.id = 301;
    m.name = "混沌世界";
    EXPECT_TRUE(核对名称(m, "301.txt"));
    m.id = 120;
    EXPECT_FALSE(核对名称(m, "120.txt"));
}

// ---- the shipped sources ----

namespace fsys = std::filesystem;

std::vector<地点> ShippedPlaces() {
    auto p = 读地点表文件(std::string(FH_SOURCE_DIR) + "/data/places.tsv");
    EXPECT_TRUE(p) << p.message();
    return p ? *p : std::vector<地点>{};
}

std::vector<fsys::path> ShippedSources() {
    std::vector<fsys::path> out;
    for (const auto& e : fsys::directory_iterator(std::string(FH_SOURCE_DIR) + "/data/maps"))
        if (e.path().extension() == ".txt") out.push_back(e.path());
    // Directory order is unspecified; sorting makes the maps run, and fail, in the same order each
    // time.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedMaps, PlaceTableFitsTheBoundsAndSpacing) {
    const auto places = ShippedPlaces();
    ASSERT_FALSE(places.empty());
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GE(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), k最小城距)
                << places[i].name << " " << places[j].name;
}

TEST(ShippedMaps, EverySourceCompilesUnderItsNumberAndName) {
    const auto places = ShippedPlaces();
    const auto sources = ShippedSources();
    ASSERT_FALSE(sources.empty());
    for (const fsys::path& src : sources) {
        auto m = 编译地图文件(src.string(), places);
        ASSERT_TRUE(m) << m.message();
        // The file name without its extension must equal the number inside, so 101.txt has to
        // declare 101.
        EXPECT_EQ(std::to_string((*m)->id), src.stem().string());
        EXPECT_TRUE(核对名称(**m, src.string())) << 核对名称(**m, src.string()).message();
        // Free conquest leaves the faction to the player.
        if ((*m)->id < 100) {
            EXPECT_EQ((*m)->player, 0) << src;
        }
        // Maps numbered 101 to 299 must name a player faction, while those below 100 must leave it
        // at 0.
        if ((*m)->id > 100 && (*m)->id < 300) {
            EXPECT_NE((*m)->player, 0) << src;
        }
        // The built file is the same map.
        const fsys::path built =
            fsys::path(FH_BINARY_DIR) / "data/zhanyi/main" / (src.stem().string() + ".qbxw");
        // Read from the build's output and compared by name and number of cities only.
        auto back = 读地图文件(built);
        ASSERT_TRUE(back) << back.message();
        EXPECT_EQ((*back)->name, (*m)->name);
        EXPECT_EQ((*back)->listCd->size(), (*m)->listCd->size());
    }
}

// Returns a borrowed pointer that is valid only while the map lives, or null when no city has the
// name.
const 城Data* CityNamed(const 战役& m, std::string_view name) {
    for (const auto& c : *m.listCd)
        if (c->nameX == name) return c.get();
    return nullptr;
}

TEST(ShippedMaps, TutorialHasWhatItsLinesName) {
    auto m = 编译地图文件(std::string(FH_SOURCE_DIR) + "/data/maps/101.txt", ShippedPlaces());
    ASSERT_TRUE(m) << m.message();
    const 战役& w = **m;
    EXPECT_EQ(w.name, 文字::蜀汉战役[0]);
    // The player's faction is a red row.
    EXPECT_TRUE(w.player == 1 || w.player == 6 || w.player == 8) << w.player;
    int own = 0;
    for (const auto& c : *w.listCd) own += c->所属 == w.player;
    EXPECT_EQ(own, 1);
    const 城Data* 汉中 = CityNamed(w, "汉中");
    const 城Data* 街亭 = CityNamed(w, "街亭");
    ASSERT_NE(汉中, nullptr);
    ASSERT_NE(街亭, nullptr);
    EXPECT_EQ(汉中->所属, w.player);
    EXPECT_EQ(街亭->所属, 0);
    // The diplomacy tab needs another faction to show.
    bool other = false;
    for (const auto& c : *w.listCd) other = other || (c->所属 != 0 && c->所属 != w.player);
    EXPECT_TRUE(other);
    // 街亭 is within a road's reach of 汉中, so the first drag has a road to follow.
    EXPECT_LT(std::hypot(汉中->位置x - 街亭->位置x, 汉中->位置y - 街亭->位置y), 15.f);
}

}  // namespace
}  // namespace fh::maps

namespace fh::maps {
namespace {

TEST(ShippedMaps, DealtMapsHoldEnoughCitiesAndLeaders) {
    const auto places = ShippedPlaces();
    for (int id : {2, 3}) {
        auto m =
            编译地图文件(std::string(FH_SOURCE_DIR) + "/data/maps/" + std::to_string(id) + ".txt", places);
        ASSERT_TRUE(m) << m.message();
        // One city for each of the 31 factions dealt at set-up.
        EXPECT_GE((*m)->listCd->size(), 31u) << id;
        for (int f = 1; f <= 35; ++f) {
            // Rows 6 to 9 are skipped, which leaves 35 - 4 = 31 named leaders, matching the 31
            // cities asked for above.
            if (f >= 6 && f <= 9) continue;
            EXPECT_FALSE((*(*m)->listGx)[static_cast<size_t>(f)]->p->NameX.empty_or_null()) << id << " " << f;
        }
        // Above 700000 inhabitants the dealt garrison formula turns negative.
        if (id != 2) continue;
        for (const auto& c : *(*m)->listCd) EXPECT_LT(c->人口, 700000) << c->nameX.str();
    }
}

}  // namespace
}  // namespace fh::maps

namespace fh::maps {
namespace {

std::vector<地形区> ShippedTerrain() {
    auto z = 读地形文件(std::filesystem::path(FH_SOURCE_DIR) / "data/terrain.txt");
    EXPECT_TRUE(z) << z.message();
    return z ? *z : std::vector<地形区>{};
}

// Whether the segment a-b passes through the zone: an end inside, or an edge crossed.
bool Crosses(const 地形区& z, Vec2 a, Vec2 b) {
    // Tested first because a segment lying wholly inside the zone crosses none of its edges.
    if (地形区含(z, a) || 地形区含(z, b)) return true;
    // The sign tells on which side of the line from o to p the point q lies; zero means on the
    // line.
    auto side = [](Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const size_t n = z.points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 c = z.points[i], d = z.points[(i + 1) % n];
        // Edge and segment cross when each separates the other's ends. For a (0,0), b (4,0), c
        // (2,-1) and d (2,1), both products are -16, so they cross. Merely touching gives zero and
        // does not count. The wrapped index adds the closing edge from the last point to the
        // first.
        if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return true;
    }
    return false;
}

TEST(ShippedMaps, NoPlaceSitsInsideATerrainZone) {
    const auto zones = ShippedTerrain();
    // Without any zones, the loop below would pass without checking a single place.
    ASSERT_FALSE(zones.empty());
    for (const 地点& p : ShippedPlaces())
        for (const 地形区& z : zones) EXPECT_FALSE(地形区含(z, {p.x, p.y})) << p.name << " in " << z.name;
}

TEST(ShippedMaps, TutorialMarchFromHanzhongToJietingCrossesTerrain) {
    const auto places = ShippedPlaces();
    Vec2 a, b;
    for (const 地点& p : places) {
        if (p.name == "汉中") a = {p.x, p.y};
        if (p.name == "街亭") b = {p.x, p.y};
    }
    bool crossed = false;
    // A single crossed zone is enough; once one is found, the remaining zones are no longer
    // tested.
    for (const 地形区& z : ShippedTerrain()) crossed = crossed || Crosses(z, a, b);
    EXPECT_TRUE(crossed);
}

}  // namespace
}  // namespace fh::maps
