// The painted map: every terrain kind gets its own marks inside its zone, the zone's exact outline stays
// inked, the same zone paints the same way, and painting or drawing never touches a battle.

#include "game/battle/terrain_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/draw/view.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "game/battle/map_draw.h"
#include "game/battle/terrain.h"
#include "game/battle/terrain_data.h"

namespace fh {
namespace {

// Red sits in the lowest byte and alpha in the highest: 0xff0000ff is opaque red. The casts drop
// the higher bits left after each shift.
Color Unpack(uint32_t c) {
    return Color::FromBytes(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24));
}

// Positive when b points to the left of a: (1,0) with (0,1) gives 1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// How far p lies outside the convex, counter-clockwise outline (0 inside).
float Outside(const std::vector<Vec2>& poly, Vec2 p) {
    // The inside of a counter-clockwise outline is left of every side, so only a point beyond a
    // side makes the term positive. For the side (0,0)-(2,0) and p (1,-0.5) the cross product is
    // -1, and dividing by the length 2 gives 0.5. Past a corner this is the largest distance to a
    // side's line, which can be less than the distance to the corner itself.
    float worst = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], d = poly[(i + 1) % poly.size()] - a;
        worst = std::max(worst, -Cross(d, p - a) / d.Length());
    }
    return worst;
}

// Accepts triangles of either winding, and a point on an edge counts as inside, so no gap appears
// between neighbouring triangles.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The clamp keeps the nearest point between the ends. a and b must differ, since their squared
// distance is the divisor.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.f, 1.f);
    return Vec2::Distance(p, a + d * t);
}

struct Zone {
    const char* what;
    std::vector<Vec2> poly;
};

// Every outline here is convex and counter-clockwise, as Outside needs; keep to that when adding
// one. The list is built on the first call and lives on, so references into it stay valid.
const std::vector<Zone>& Zones() {
    static const std::vector<Zone> z = {
        {"a wide box", {{-2, -1.5f}, {2, -1.5f}, {2, 1.5f}, {-2, 1.5f}}},
        {"a narrow slanted river", {{0, 0}, {0.3f, -0.3f}, {6.3f, 3.75f}, {6, 4.05f}}},
        {"a six-cornered range",
         {{-1, -3}, {0.5f, -3}, {1.2f, 3.1f}, {0.8f, 6.7f}, {-0.4f, 6.7f}, {-0.7f, 1.9f}}},
    };
    return z;
}

TEST(TerrainDraw, EveryKindStaysNearItsOutlineAndKeepsTheOutlineInked) {
    // Kinds 0 and 7 lie just outside the 1..6 found in the shipped data: even those must give a
    // painted zone with an inked edge.
    for (const Zone& z : Zones())
        for (int kind = 0; kind <= 7; ++kind) {
            const auto mesh = 地形网格(kind, z.poly, 地形种子(kind, z.poly));
            ASSERT_FALSE(mesh.empty()) << z.what << " kind " << kind;
            // Three vertices make one triangle; the loops below step by three and rely on it.
            ASSERT_EQ(mesh.size() % 3, 0u);
            // Only the soft fade passes the outline, and not far.
            float beyond = 0;
            for (const gfx::Vertex& v : mesh) beyond = std::max(beyond, Outside(z.poly, v.pos));
            EXPECT_LE(beyond, 0.45f) << z.what << " kind " << kind;
            // Along every side, most points sit under a thin opaque stroke lying on that side: the
            // dashes that show where the zone begins.
            for (size_t s = 0; s < z.poly.size(); ++s) {
                const Vec2 a = z.poly[s], b = z.poly[(s + 1) % z.poly.size()];
                int samples = 0, inked = 0;
                // About 90 points along the side, leaving out its ends, where the strokes of the
                // neighbouring side meet it. The count goes up in the loop header, so each point
                // is counted whether or not ink is found.
                for (float t = 0.05f; t < 0.96f; t += 0.01f, ++samples) {
                    const Vec2 p = a + (b - a) * t;
                    for (size_t i = 0; i < mesh.size(); i += 3) {
                        const Vec2 q[3] = {mesh[i].pos, mesh[i + 1].pos, mesh[i + 2].pos};
                        // All three corners must hug the side, which rules out the broad triangles
                        // of the wash; the alpha limit then rules out faint ones.
                        const bool onSide =
                            std::all_of(q, q + 3, [&](Vec2 v) { return DistanceToSegment(v, a, b) < 0.04f; });
                        if (onSide && Unpack(mesh[i].color).a >= 0.3f && InTriangle(p, q[0], q[1], q[2])) {
                            ++inked;
                            break;
                        }
                    }
                }
                // Half is enough, because gaps between the dashes are expected.
                EXPECT_GE(inked * 2, samples) << z.what << " kind " << kind << " side " << s;
            }
            // The wash covers the inside.
            const Vec2 c = (z.poly[0] + z.poly[2]) * 0.5f;
            // c is the midpoint between corners 0 and 2, which a convex outline always contains.
            bool covered = false;
            for (size_t i = 0; i < mesh.size() && !covered; i += 3)
                covered = InTriangle(c, mesh[i].pos, mesh[i + 1].pos, mesh[i + 2].pos);
            EXPECT_TRUE(covered) << z.what << " kind " << kind;
        }
}

TEST(TerrainDraw, EachKindPaintsItsOwnMarksInItsOwnColours) {
    const std::vector<Vec2>& box = Zones()[0].poly;
    // All meshes in this test use the same box and seed, so differences come from the kind alone.
    const auto plain = 地形网格(0, box, 1);
    std::vector<std::set<uint32_t>> colours;
    for (int kind = 1; kind <= 6; ++kind) {
        const auto mesh = 地形网格(kind, box, 1);
        // The wash and inked edge alone are the plain zone; every kind adds marks over them.
        EXPECT_GT(mesh.size(), plain.size() + 30) << kind;
        std::set<uint32_t> own;
        for (const gfx::Vertex& v : mesh) own.insert(v.color);
        // Whole sets are compared: two kinds may share some colours, but not all of them. Entry k
        // belongs to kind k + 1.
        for (size_t k = 0; k < colours.size(); ++k) EXPECT_NE(own, colours[k]) << kind << " and " << k + 1;
        colours.push_back(std::move(own));
    }
}

TEST(TerrainDraw, TheSameZonePaintsTheSameWayAndAnotherZoneDifferently) {
    const std::vector<Vec2>& box = Zones()[0].poly;
    std::vector<Vec2> moved = box;
    // The shape stays the same and only the place changes, so the seed has to depend on position
    // too.
    for (Vec2& p : moved) p += Vec2{0.5f, 0};
    for (int kind = 1; kind <= 6; ++kind) {
        const uint64_t seed = 地形种子(kind, box);
        EXPECT_EQ(seed, 地形种子(kind, box));
        EXPECT_NE(seed, 地形种子(kind, moved));
        // The next kind, with 6 wrapping round to 1.
        EXPECT_NE(seed, 地形种子(kind % 6 + 1, box));
        const auto a = 地形网格(kind, box, seed), b = 地形网格(kind, box, seed);
        // Checked first, because the comparison below reads as many vertices from b as a has.
        ASSERT_EQ(a.size(), b.size());
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](const gfx::Vertex& x, const gfx::Vertex& y) {
            return x.pos == y.pos && x.color == y.color;
        })) << kind;
        const auto other = 地形网格(kind, box, seed + 1);
        const bool same =
            other.size() == a.size() &&
            std::equal(a.begin(), a.end(), other.begin(), [](const gfx::Vertex& x, const gfx::Vertex& y) {
                return x.pos == y.pos && x.color == y.color;
            });
        EXPECT_FALSE(same) << kind;
    }
}

TEST(TerrainDraw, ADegenerateOutlinePaintsNothing) {
    // No corners at all, then two: neither encloses an area.
    EXPECT_TRUE(地形网格(2, std::vector<Vec2>{}, 1).empty());
    EXPECT_TRUE(地形网格(2, std::vector<Vec2>{{0, 0}, {1, 0}}, 1).empty());
}

TEST(TerrainDraw, ThePaperCoversTheWholeMapAndIsTheSameEveryTime) {
    const auto paper = 纸底网格(5);
    ASSERT_FALSE(paper.empty());
    // Starts inside out, so the first vertex sets both corners of the box.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const gfx::Vertex& v : paper) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    // Every point a zone or a city may take (the map's bounds) is on the sheet.
    EXPECT_LE(lo.x, -38.f);
    EXPECT_LE(lo.y, -34.5f);
    EXPECT_GE(hi.x, 38.f);
    EXPECT_GE(hi.y, 34.f);
    // Opaque: nothing of the window's clear colour shows through the ground.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-37.9f, 33.9f}, Vec2{20.3f, -17.1f}}) {
        // Every corner of the covering triangle must have alpha 1, since colour is blended between
        // corners and one clear corner would let the background through.
        bool opaque = false;
        for (size_t i = 0; i < paper.size() && !opaque; i += 3)
            opaque = Unpack(paper[i].color).a == 1 && Unpack(paper[i + 1].color).a == 1 &&
                     Unpack(paper[i + 2].color).a == 1 &&
                     InTriangle(p, paper[i].pos, paper[i + 1].pos, paper[i + 2].pos);
        EXPECT_TRUE(opaque) << p.x << "," << p.y;
    }
    const auto again = 纸底网格(5);
    ASSERT_EQ(again.size(), paper.size());
    // Stops at the first difference instead of reporting thousands of vertices.
    for (size_t i = 0; i < paper.size(); ++i) ASSERT_EQ(again[i].color, paper[i].color) << i;
}

class PaintedZones : public ::testing::Test {
  protected:
    fixture::试验战场 b;
};

TEST_F(PaintedZones, AZoneFromTheFileIsPaintedUnderTheCitiesWithASmallLabel) {
    auto zones = 读地形数据("沙\t0.5\t0.3\t沙地\t10,10 14,10 14,13 10,13\n", "t.txt");
    ASSERT_TRUE(zones) << zones.message();
    地形* z = 建地形块(nullptr, (*zones)[0]);
    ASSERT_NE(z, nullptr);
    网格面* m = z->gameObject().GetComponent<网格面>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ((*m)->sortingOrder, k地形层序);
    ASSERT_EQ(z->gameObject().children().size(), 1u);
    const GameObject* label = z->gameObject().children()[0].get();
    EXPECT_EQ(label->name, "地形名");
    const WorldText* t = label->GetComponent<WorldText>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((*t)->text, "沙");
    EXPECT_LE((*t)->height, 0.4f);
}

TEST_F(PaintedZones, AZoneIsDrawnWhereItStands) {
    // Placed far from the fixture's own pieces, so that the x limit below can tell them apart.
    建地形区(nullptr, 3, {200, 200}, {4, 3});
    b.帧(1);
    gfx::DrawList out;
    CurrentRenderWorld().Emit(out);
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const gfx::DrawItem& it : out.items()) {
        // Items with a text index are labels and would widen the measured box.
        if (it.order != k地形层序 || it.text >= 0) continue;
        for (uint32_t i = it.first; i < it.first + it.count; ++i) {
            const Vec2 p = out.vertices()[i].pos;
            if (p.x < 150) continue;  // the fixture's own pieces
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // A 4 by 3 zone around (200, 200) runs from 198 to 202 and from 198.5 to 201.5. The tolerance
    // is the width allowed for the soft fade above. Had nothing been drawn, lo would still be 1e9
    // and fail.
    EXPECT_NEAR(lo.x, 198, 0.45f);
    EXPECT_NEAR(lo.y, 198.5f, 0.45f);
    EXPECT_NEAR(hi.x, 202, 0.45f);
    EXPECT_NEAR(hi.y, 201.5f, 0.45f);
}

TEST_F(PaintedZones, PaintingTakesNothingFromEitherGenerator) {
    Random::Seed(11);
    CosmeticRandom::Seed(12);
    // Taken after the fixture is built and the seeds are set, so only the painting and drawing
    // below could change them.
    const Rng::State game = Random::rng().state(), cosmetic = CosmeticRandom::rng().state();
    for (int kind = 1; kind <= 6; ++kind) 建地形区(nullptr, kind, {float(kind) * 5, 20}, {3, 2});
    建地图纸底();
    b.帧(2);
    gfx::DrawList out;
    CurrentRenderWorld().Emit(out);
    EXPECT_EQ(Random::rng().state(), game);
    EXPECT_EQ(CosmeticRandom::rng().state(), cosmetic);
}

TEST_F(PaintedZones, OnlyThePiecesInTheStagesViewAreDrawnAndTheViewIsStillCovered) {
    View stage;
    stage.camera().position = {-10, 6, -10};
    stage.camera().orthographicSize = 6;
    stage.camera().SetViewport(1600, 900);
    GameObject* paper = 建地图纸底();
    GameObject* far = &建地形区(nullptr, 3, {30, -30}, {4, 3})->gameObject();
    const size_t sheet = paper->GetComponent<网格面>()->r.mesh.size();
    const size_t zone = far->GetComponent<网格面>()->r.mesh.size();
    // Emits anew on each call, so the result follows wherever the camera stands at that moment.
    // Only the vertices of one layer are kept, without its text.
    auto draw = [&](int order) {
        gfx::DrawList d;
        CurrentRenderWorld().Emit(d);
        std::vector<gfx::Vertex> v;
        for (const gfx::DrawItem& it : d.items())
            if (it.order == order && it.text < 0)
                v.insert(v.end(), d.vertices().begin() + it.first,
                         d.vertices().begin() + it.first + it.count);
        return v;
    };
    const auto ground = draw(k纸底层序);
    EXPECT_LT(ground.size(), sheet / 2);
    // Half the view's height and width: 6 * 16 / 9 is about 10.7, so the view spans x -20.7 to 0.7
    // and y 0 to 12. The zone at (30, -30) lies well outside it.
    const float hh = 6, hw = 6 * 16.f / 9;
    for (float x = -10 - hw; x <= -10 + hw; x += 0.5f)
        for (float y = 6 - hh; y <= 6 + hh; y += 0.5f) {
            bool covered = false;
            for (size_t i = 0; i + 2 < ground.size() && !covered; i += 3)
                covered = Unpack(ground[i].color).a == 1 &&
                          InTriangle({x, y}, ground[i].pos, ground[i + 1].pos, ground[i + 2].pos);
            ASSERT_TRUE(covered) << x << "," << y;
        }
    EXPECT_TRUE(draw(k地形层序).empty());
    stage.camera().position = {30, -30, -10};
    // Once in view the zone comes out with all its vertices; pieces are left out whole triangles
    // at a time, not trimmed to the view.
    EXPECT_EQ(draw(k地形层序).size(), zone);
    Destroy(paper);
    Destroy(far);
    b.帧(1);
}

// The same battle, once drawn every frame over its painted map and once never drawn, ends in the same state.
uint64_t Battle(bool drawn) {
    // Seeded before the battle is built, so its set-up draws the same numbers in both runs.
    Random::Seed(3);
    fixture::试验战场 b;
    // Centres run from x -10 to 10 in steps of 4. Both runs build the zones and the paper, which
    // leaves the drawing as their only difference.
    for (int kind = 1; kind <= 6; ++kind) 建地形区(nullptr, kind, {float(kind) * 4 - 14, -12}, {3, 2});
    建地图纸底();
    gfx::DrawList out;
    for (int i = 0; i < 240; ++i) {
        b.帧(1);
        if (drawn) {
            // Emptied each frame, or the list would grow over all 240.
            out.Clear();
            CurrentRenderWorld().Emit(out);
        }
    }
    // Boils the end state down to one number, so two battles that never exist at the same time can
    // be compared.
    return 状态哈希(b.o());
}

TEST(PaintedBattle, DrawingThePaintedMapLeavesTheBattleStateAlone) {
    const uint64_t plain = Battle(false);
    EXPECT_EQ(Battle(true), plain);
}

}  // namespace
}  // namespace fh
