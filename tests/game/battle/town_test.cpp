// The decorative town: its road grid, its blocks, its rows of houses and the pieces it draws.

#include "game/battle/town.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "engine/draw/components.h"
#include "engine/draw/input.h"
#include "game/battle/fixture_map.h"
#include "game/battle/map_draw.h"

namespace fh {
namespace {

using Town = RandomCityGenerator2D_Fixed;
using Rect = Town::Rect;

class TownTest : public ::testing::Test {
  protected:
    TownTest() {
        town = GameObject::Create("城镇")->AddComponent<Town>();
        town->random = &rng;
        town->input = &keys;
    }
    // Children of the generator with this name that are still alive.
    int Alive(const char* name) const {
        int n = 0;
        for (const auto& c : town->gameObject().children())
            if (c->name == name && !c->destroyed()) ++n;
        return n;
    }
    static Rect Band(const Town& t, const Town::Road& r) {
        const float h = t.roadWidth / 2;
        return r.isHorizontal ? Rect{r.start, r.position - h, r.end - r.start, t.roadWidth}
                              : Rect{r.position - h, r.start, t.roadWidth, r.end - r.start};
    }
    static Rect Grown(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

    Scene scene;
    Rng rng{7};
    InputState keys;
    Town* town = nullptr;
};

TEST_F(TownTest, DefaultRoadsAreTwoToFourEachWayEvenlySpacedInsideTheMargin) {
    std::set<std::pair<size_t, size_t>> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        rng.Seed(seed);
        town->GenerateCity();
        std::vector<float> ys, xs;
        for (const auto& r : town->roads) {
            (r.isHorizontal ? ys : xs).push_back(r.position);
            EXPECT_FLOAT_EQ(r.start, -20);
            EXPECT_FLOAT_EQ(r.end, 20);
        }
        // Horizontal ones first.
        for (size_t i = 0; i < town->roads.size(); ++i) EXPECT_EQ(town->roads[i].isHorizontal, i < ys.size());
        ASSERT_GE(ys.size(), 2u);
        ASSERT_LE(ys.size(), 4u);
        ASSERT_GE(xs.size(), 2u);
        ASSERT_LE(xs.size(), 4u);
        seen.insert({ys.size(), xs.size()});
        for (const auto* p : {&ys, &xs})
            for (size_t i = 0; i < p->size(); ++i)
                EXPECT_NEAR((*p)[i], -20 + 40.f * float(i + 1) / float(p->size() + 1), 1e-4f);
        const size_t blocks = town->DivideCityIntoBlocks().size();
        EXPECT_EQ(blocks, (ys.size() + 1) * (xs.size() + 1));
        EXPECT_GE(blocks, 9u);
        EXPECT_LE(blocks, 25u);
    }
    EXPECT_EQ(seen.size(), 9u) << "every pair of counts comes up";
}

TEST_F(TownTest, ThreeRoadsSitAtAQuarterHalfAndThreeQuartersOfTheInnerSpan) {
    town->citySize = {30, 70};
    town->roadMargin = 3;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        rng.Seed(seed);
        town->GenerateRoads();
        std::vector<float> xs;
        for (const auto& r : town->roads)
            if (!r.isHorizontal) {
                xs.push_back(r.position);
                EXPECT_FLOAT_EQ(r.start, -32);
                EXPECT_FLOAT_EQ(r.end, 32);
            }
        if (xs.size() != 3) continue;
        EXPECT_NEAR(xs[0], -6, 1e-5f);
        EXPECT_NEAR(xs[1], 0, 1e-5f);
        EXPECT_NEAR(xs[2], 6, 1e-5f);
        return;
    }
    FAIL() << "no town with three vertical roads";
}

// Which blocks are kept: both sides strictly above the smallest house plus two road gaps (1.5 + 2 and
// 2 + 2 with the defaults).
struct BlockCase {
    float width, height;
    bool kept;
};
class TownBlocks : public TownTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TownBlocks, ABlockIsKeptOnlyWhenWiderAndTallerThanASmallHouseWithItsGaps) {
    const auto& k = GetParam();
    // One road each way at 0, a town four blocks large; the lower-left block is width x height.
    town->citySize = {2 * k.width, 2 * k.height};
    town->roads = {{true, 0, -k.width, k.width}, {false, 0, -k.height, k.height}};
    const auto blocks = town->DivideCityIntoBlocks();
    EXPECT_EQ(blocks.size(), k.kept ? 4u : 0u);
    if (k.kept) {
        EXPECT_FLOAT_EQ(blocks[0].left, -k.width);
        EXPECT_FLOAT_EQ(blocks[0].bottom, -k.height);
        EXPECT_FLOAT_EQ(blocks[1].left, 0);  // left to right within a band, bands bottom to top
        EXPECT_FLOAT_EQ(blocks[2].bottom, 0);
        EXPECT_EQ(blocks[3].Center(), (Vec2{k.width / 2, k.height / 2}));
        EXPECT_EQ(blocks[3].Size(), (Vec2{k.width, k.height}));
    }
}

INSTANTIATE_TEST_SUITE_P(Town, TownBlocks,
                         ::testing::Values(BlockCase{3.5f, 10, false}, BlockCase{3.6f, 10, true},
                                           BlockCase{10, 4, false}, BlockCase{10, 4.1f, true},
                                           BlockCase{3.5f, 4, false}));

TEST_F(TownTest, NoHorizontalOrNoVerticalRoadMeansNoBlocks) {
    town->roads = {{true, 0, -20, 20}, {true, 5, -20, 20}};
    EXPECT_TRUE(town->DivideCityIntoBlocks().empty());
    town->roads = {{false, 0, -20, 20}};
    EXPECT_TRUE(town->DivideCityIntoBlocks().empty());
    town->roads.clear();
    EXPECT_TRUE(town->DivideCityIntoBlocks().empty());
}

TEST_F(TownTest, OverlapIsStrictAndRoadsCountGrownByTheirGap) {
    town->occupiedAreas = {{0, 0, 2, 2}};
    EXPECT_TRUE(town->CheckOverlap({1, 1, 2, 2}));
    EXPECT_FALSE(town->CheckOverlap({2, 0, 1, 1})) << "touching edges";
    EXPECT_FALSE(town->CheckOverlap({0, 2, 1, 1})) << "touching edges";
    EXPECT_TRUE(town->CheckOverlap({1.99f, 1.99f, 1, 1}));
    town->occupiedAreas.clear();
    // A horizontal road at y 10 spans 9..11, grown by the gap 8..12, from x -5 to 5 grown to -6..6.
    town->roads = {{true, 10, -5, 5}};
    EXPECT_TRUE(town->CheckOverlap({0, 11.9f, 1, 1}));
    EXPECT_FALSE(town->CheckOverlap({0, 12, 1, 1}));
    EXPECT_FALSE(town->CheckOverlap({0, 7, 1, 1}));
    EXPECT_TRUE(town->CheckOverlap({0, 7.1f, 1, 1}));
    EXPECT_FALSE(town->CheckOverlap({6, 10, 1, 1}));
    EXPECT_TRUE(town->CheckOverlap({5.9f, 10, 1, 1}));
    // A vertical one swaps the axes.
    town->roads = {{false, 10, -5, 5}};
    EXPECT_TRUE(town->CheckOverlap({11.9f, 0, 1, 1}));
    EXPECT_FALSE(town->CheckOverlap({12, 0, 1, 1}));
    EXPECT_FALSE(town->CheckOverlap({10, 6, 1, 1}));
}

TEST_F(TownTest, ARowOfFixedSizeHousesStopsAtTheFirstOneThatWouldCrossItsEnd) {
    town->minHouseWidth = town->maxHouseWidth = 3;
    town->minHouseHeight = town->maxHouseHeight = 2;
    // 0..3, 3.6..6.6, then 7.2..10.2 crosses 10 although a house of 2.8 would fit.
    EXPECT_EQ(town->GenerateHouseRow(0, 10, 5, true, 0), 2);
    ASSERT_EQ(town->occupiedAreas.size(), 2u);
    EXPECT_FLOAT_EQ(town->occupiedAreas[0].x, 0);
    EXPECT_FLOAT_EQ(town->occupiedAreas[0].y, 4);
    EXPECT_FLOAT_EQ(town->occupiedAreas[1].x, 3.6f);
    // Along y the heights step the row.
    town->occupiedAreas.clear();
    // 0..2, 2.6..4.6, 5.2..7.2, 7.8..9.8, then the start 10.4 is past the end.
    EXPECT_EQ(town->GenerateHouseRow(0, 10, -5, false, 0), 4);
    ASSERT_EQ(town->occupiedAreas.size(), 4u);
    EXPECT_FLOAT_EQ(town->occupiedAreas[2].y, 5.2f);
    EXPECT_FLOAT_EQ(town->occupiedAreas[2].x, -6.5f);
}

TEST_F(TownTest, ARowWithRandomSizesLeavesRoomASmallHouseCouldHaveUsed) {
    // Houses follow each other at the house gap from the row's start, and the row ends at the first
    // house that would cross the end, so some rows end with room for a smallest house left over.
    int roomLeft = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        rng.Seed(seed);
        town->occupiedAreas.clear();
        const int n = town->GenerateHouseRow(0, 12, 0, true, 0);
        ASSERT_EQ(town->occupiedAreas.size(), size_t(n));
        float next = 0;
        for (const Rect& r : town->occupiedAreas) {
            EXPECT_NEAR(r.x, next, 1e-4f);
            EXPECT_LE(r.xMax(), 12 + 1e-4f);
            EXPECT_GE(r.width, 1.5f);
            EXPECT_LE(r.width, 3.5f);
            next = r.xMax() + town->houseToHouseGap;
        }
        if (n < town->maxHousesPerBlock && next + town->minHouseWidth <= 12) ++roomLeft;
    }
    EXPECT_GT(roomLeft, 0);
}

TEST_F(TownTest, AnOverlappingTryMovesTheStartOnByHalfTheSmallestSize) {
    town->minHouseWidth = town->maxHouseWidth = 2;
    town->minHouseHeight = town->maxHouseHeight = 2;
    town->occupiedAreas = {{2.5f, -1, 1, 2}};
    // 0..2 fits; 2.6..4.6 overlaps the obstacle, so the next try starts 1 later and 3.6..5.6 only touches
    // it; then 6.2..8.2, and 8.8..10.8 would cross the end.
    EXPECT_EQ(town->GenerateHouseRow(0, 10, 0, true, 0), 3);
    ASSERT_EQ(town->occupiedAreas.size(), 4u);
    EXPECT_FLOAT_EQ(town->occupiedAreas[1].x, 0);
    EXPECT_FLOAT_EQ(town->occupiedAreas[2].x, 3.6f);
    EXPECT_FLOAT_EQ(town->occupiedAreas[3].x, 6.2f);
}

TEST_F(TownTest, ARowThatCannotMoveOnEndsInsteadOfRetryingForEver) {
    // A zero smallest width moves an overlapping try by nothing.
    town->minHouseWidth = 0;
    town->maxHouseWidth = 2;
    town->occupiedAreas = {{-100, -100, 200, 200}};
    EXPECT_EQ(town->GenerateHouseRow(0, 10, 0, true, 0), 0);
    // A start so large that a house and its gap are lost in rounding: one house, then the row ends.
    town->minHouseWidth = 1.5f;
    town->occupiedAreas.clear();
    EXPECT_EQ(town->GenerateHouseRow(1e9f, 2e9f, 0, true, 0), 1);
}

TEST_F(TownTest, ARowPlacesAtMostItsLimit) {
    town->minHouseWidth = 0.5f;
    town->maxHouseWidth = 0.8f;
    EXPECT_EQ(town->GenerateHouseRow(0, 100, 0, true, 0), 8);
    town->maxHousesPerBlock = 3;
    EXPECT_EQ(town->GenerateHouseRow(200, 300, 0, true, 0), 3);
    town->maxHousesPerBlock = 0;
    EXPECT_EQ(town->GenerateHouseRow(400, 500, 0, true, 0), 0);
}

// Rows or columns of a block, and how many: the inner area is the block less a road gap and half a
// road on each side.
struct RowsCase {
    const char* name;
    float width, height;    // of the block
    bool columns;           // rows along y
    std::vector<float> at;  // the rows' fixed coordinate
};
class TownRows : public TownTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(TownRows, ABlockGetsItsRowsAlongTheLongerSide) {
    const auto& k = GetParam();
    town->minHouseWidth = town->maxHouseWidth = 1.5f;
    town->minHouseHeight = town->maxHouseHeight = 2;
    town->GenerateHousesInBlock({0, k.width, 0, k.height});
    std::set<float> fixed;
    for (const Rect& r : town->occupiedAreas)
        fixed.insert(k.columns ? r.x + r.width / 2 : r.y + r.height / 2);
    ASSERT_EQ(fixed.size(), k.at.size());
    size_t i = 0;
    for (float f : fixed) EXPECT_NEAR(f, k.at[i++], 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Town, TownRows,
    ::testing::Values(
        // Inner 2..12 by 2..12: square, so columns; s = 10 / 3.
        RowsCase{"squareGetsColumns", 14, 14, true, {2 + 10.f / 6, 2 + 10.f / 2}},
        // Inner 2..18 by 2..8: rows along x, two of them at s = 2 apart.
        RowsCase{"wideGetsRows", 20, 10, false, {3, 5}},
        // Inner height 4 holds one row of 2 + 0.6, at half of s = 2.
        RowsCase{"oneRow", 20, 8, false, {3}},
        // Inner height 2.4: a smallest house fits, but not a house and its gap, so no row at all.
        RowsCase{"tooLowForARow", 20, 6.4f, false, {}},
        // Inner width below the smallest house: nothing.
        RowsCase{"tooNarrow", 5.4f, 20, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TownTest, HousesNeverOverlapRoadsOrEachOtherAndBlocksHoldAtMostTwoRows) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        rng.Seed(seed);
        town->GenerateCity();
        ASSERT_FALSE(town->occupiedAreas.empty());
        const auto& a = town->occupiedAreas;
        for (size_t i = 0; i < a.size(); ++i) {
            for (size_t j = i + 1; j < a.size(); ++j) EXPECT_FALSE(a[i].Overlaps(a[j])) << seed;
            for (const auto& r : town->roads) EXPECT_FALSE(a[i].Overlaps(Grown(Band(*town, r), 1))) << seed;
        }
        for (const auto& b : town->DivideCityIntoBlocks()) {
            int in = 0;
            for (const Rect& r : a)
                if (r.x >= b.left && r.xMax() <= b.right && r.y >= b.bottom && r.yMax() <= b.top) ++in;
            EXPECT_LE(in, 16) << seed;
        }
    }
}

TEST_F(TownTest, SmallHousesFillRowsUpToTheLimitOfABlock) {
    town->minHouseWidth = 0.4f;
    town->maxHouseWidth = 0.5f;
    town->minHouseHeight = 0.4f;
    town->maxHouseHeight = 0.5f;
    town->citySize = {200, 200};
    rng.Seed(3);
    town->GenerateCity();
    const auto blocks = town->DivideCityIntoBlocks();
    // Every block is long and wide enough for two full rows of eight.
    EXPECT_GE(blocks.size(), 9u);
    EXPECT_EQ(town->occupiedAreas.size(), blocks.size() * 16);
}

TEST_F(TownTest, TheFirstFrameBuildsATownAndRRebuildsIt) {
    scene.Frame(0.016f);
    ASSERT_FALSE(town->roads.empty());
    const size_t houses = town->visualHouses.size();
    EXPECT_GT(houses, 0u);
    EXPECT_EQ(Alive("House"), int(houses));
    EXPECT_EQ(Alive("RoadLine"), int(2 * town->roads.size()));
    EXPECT_EQ(Alive("RoadArea"), int(town->roads.size()));
    EXPECT_EQ(town->roadObjects.size(), 3 * town->roads.size());
    EXPECT_EQ(town->occupiedAreas.size(), houses);
    EXPECT_TRUE(town->houses.empty());

    scene.Frame(0.016f);
    EXPECT_EQ(town->visualHouses.size(), houses) << "no new town without the key";

    keys.BeginFrame();
    keys.KeyEvent(Key::R, true);
    const std::vector<ObjectRef> old = town->visualHouses;
    scene.Frame(0.016f);
    for (const ObjectRef& h : old) EXPECT_FALSE(h) << "the old town is gone";
    EXPECT_EQ(Alive("House"), int(town->visualHouses.size()));
    EXPECT_EQ(Alive("RoadLine") + Alive("RoadArea"), int(town->roadObjects.size()));
    EXPECT_EQ(town->occupiedAreas.size(), town->visualHouses.size());
}

TEST_F(TownTest, ClearingEmptiesEveryListAndDestroysThePieces) {
    scene.Frame(0);  // the first frame's town
    ASSERT_GT(town->gameObject().childCount(), 0u);
    town->ClearCity();
    scene.Frame(0);
    EXPECT_TRUE(town->roads.empty());
    EXPECT_TRUE(town->visualHouses.empty());
    EXPECT_TRUE(town->roadObjects.empty());
    EXPECT_TRUE(town->occupiedAreas.empty());
    EXPECT_EQ(town->gameObject().childCount(), 0u);
}

TEST_F(TownTest, TheTownSitsAroundTheWorldOriginWhereverTheGeneratorIs) {
    town->gameObject().SetPosition({100, -40, 0});
    town->GenerateCity();
    for (const ObjectRef& h : town->visualHouses) {
        const Vec3 p = h->position();
        EXPECT_LE(std::abs(p.x), 25);
        EXPECT_LE(std::abs(p.y), 25);
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    for (const ObjectRef& r : town->roadObjects) {
        if (r->name == "RoadArea") {
            EXPECT_FLOAT_EQ(r->position().z, -1.1f);
            EXPECT_LE(std::abs(r->position().x), 20);
        } else {
            EXPECT_FLOAT_EQ(r->position().z, -1);
        }
    }
}

TEST_F(TownTest, RoadPiecesAreWhiteEdgesAroundAGreyBand) {
    town->roadWidth = 3;
    town->houseSprite = "模型/屋";
    town->roads = {{true, 4, -10, 10}};
    town->VisualizeCity();
    ASSERT_EQ(town->roadObjects.size(), 3u);
    LineRenderer* lo = town->roadObjects[0]->GetComponent<LineRenderer>();
    LineRenderer* hi = town->roadObjects[1]->GetComponent<LineRenderer>();
    ASSERT_TRUE(lo && hi);
    EXPECT_EQ((*lo)->points, (std::vector<Vec2>{{-10, 2.5f}, {10, 2.5f}}));
    EXPECT_EQ((*hi)->points, (std::vector<Vec2>{{-10, 5.5f}, {10, 5.5f}}));
    EXPECT_FLOAT_EQ((*lo)->width, 0.6f);
    EXPECT_EQ((*lo)->startColor, Color::White());
    GameObject* area = town->roadObjects[2].get();
    EXPECT_EQ(area->name, "RoadArea");
    EXPECT_EQ(area->position(), (Vec3{0, 4, -1.1f}));
    EXPECT_EQ(area->localScale(), (Vec3{20, 3, 1}));
    SpriteRenderer* s = area->GetComponent<SpriteRenderer>();
    EXPECT_EQ((*s)->image, "模型/屋");
    EXPECT_EQ((*s)->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_LT((*s)->sortingOrder, -20) << "under the battle map";
    // A vertical road with its ends reversed still gets a band of positive size.
    town->CreateRoadBand(6, -6, -3, 2, false);
    EXPECT_EQ(town->roadObjects.back()->localScale(), (Vec3{2, 12, 1}));
    EXPECT_EQ(town->roadObjects.back()->position(), (Vec3{-3, 0, -1.1f}));
}

enum class Look { Sprite, Material, Plain };
class TownHouseLook : public TownTest, public ::testing::WithParamInterface<Look> {};

TEST_P(TownHouseLook, AHouseIsColouredByWhatIsSet) {
    const Look look = GetParam();
    if (look == Look::Sprite) town->houseSprite = "模型/屋";
    if (look == Look::Material) town->houseMaterial = "屋顶";
    const std::vector<Color> palette{
        {0.8f, 0.6f, 0.4f, 1}, {0.7f, 0.7f, 0.8f, 1}, {0.8f, 0.8f, 0.7f, 1}, {0.9f, 0.7f, 0.7f, 1}};
    std::set<float> turns;
    for (int i = 0; i < 60; ++i) {
        GameObject* h = town->CreateHouseVisual({float(i), 1}, 2, 3, false);
        EXPECT_EQ(h->name, "House");
        EXPECT_EQ(h->parent(), &town->gameObject());
        const auto& s = h->GetComponent<SpriteRenderer>()->r;
        const Color c = s.color;
        EXPECT_EQ(c.a, 1);
        switch (look) {
            case Look::Sprite:
                EXPECT_EQ(s.image, "模型/屋");
                for (float v : {c.r, c.g, c.b}) {
                    EXPECT_GE(v, 0.8f);
                    EXPECT_LE(v, 1.2f);
                }
                break;
            case Look::Material: {
                EXPECT_TRUE(s.image.empty());
                const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
                EXPECT_GE(mx, 0.6f - 1e-5f);  // value
                EXPECT_LE(mx, 0.9f + 1e-5f);
                EXPECT_GE((mx - mn) / mx, 0.4f - 1e-4f);  // saturation
                EXPECT_LE((mx - mn) / mx, 0.8f + 1e-4f);
                break;
            }
            case Look::Plain:
                EXPECT_TRUE(s.image.empty());
                EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
                break;
        }
        const float turn = h->localRotation();
        turns.insert(turn);
        EXPECT_EQ(std::fmod(turn, 90.f), 0);
        // The drawn footprint is the checked one, turned or not.
        const bool quarter = std::fmod(turn, 180.f) != 0;
        EXPECT_EQ(h->localScale(), quarter ? (Vec3{3, 2, 1}) : (Vec3{2, 3, 1}));
        EXPECT_EQ(h->position(), (Vec3{float(i), 1, 0}));
    }
    EXPECT_GT(turns.size(), 1u) << "some houses are turned";
    ASSERT_EQ(town->occupiedAreas.size(), 60u);
    EXPECT_FLOAT_EQ(town->occupiedAreas[5].x, 4);
    EXPECT_FLOAT_EQ(town->occupiedAreas[5].y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Town, TownHouseLook, ::testing::Values(Look::Sprite, Look::Material, Look::Plain));

TEST_F(TownTest, ABattlesGeneratorIsNeverDrawnFrom) {
    town->random = nullptr;  // the default: the cosmetic generator
    Random::Seed(5);
    const uint64_t before = Random::draws();
    const uint64_t cosmetic = CosmeticRandom::rng().draws();
    town->GenerateCity();
    EXPECT_EQ(Random::draws(), before);
    EXPECT_GT(CosmeticRandom::rng().draws(), cosmetic);
}

TEST_F(TownTest, GuidesOutlineTheTownAndEveryRoad) {
    town->roads = {{true, 4, -10, 10}, {false, -2, -6, 8}};
    const auto g = town->OnDrawGizmosSelected();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_TRUE(g[0].wire);
    EXPECT_EQ(g[0].size, (Vec3{50, 50, 0.1f}));
    EXPECT_EQ(g[0].color, Color::Blue());
    EXPECT_EQ(g[1].center, (Vec3{0, 4, 0}));
    EXPECT_EQ(g[1].size, (Vec3{20, 2, 0.1f}));
    EXPECT_EQ(g[2].center, (Vec3{-2, 1, 0}));
    EXPECT_EQ(g[2].size, (Vec3{2, 14, 0.1f}));
    EXPECT_EQ(g[2].color, (Color{0.4f, 0.4f, 0.4f, 0.3f}));
}

TEST_F(TownTest, TheTemplateCarriesAGeneratorAndComesWithTheMapsPieces) {
    Templates::Unregister("零件/随机城镇");
    注册地图模板();
    ASSERT_TRUE(Templates::Has("零件/随机城镇"));
    GameObject* g = Templates::Instantiate("零件/随机城镇");
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->GetComponent<Town>(), nullptr);
}

// A town in a battle's scene, rebuilt every few seconds, leaves the battle exactly as it was.
TEST(TownInABattle, TheBattlesStateHashIsTheSameWithATown) {
    auto run = [](bool withTown) {
        fixture::试验战场 b;
        Town* t = nullptr;
        if (withTown) {
            CosmeticRandom::Seed(9);
            t = GameObject::Create("城镇")->AddComponent<Town>();
        }
        for (int i = 0; i < 6; ++i) {
            b.帧(100);
            if (t) t->GenerateCity();
        }
        if (t) {
            EXPECT_FALSE(t->visualHouses.empty());
        }
        return 状态哈希(b.o());
    };
    EXPECT_EQ(run(true), run(false));
}

}  // namespace
}  // namespace fh
