// Roads, route lines and terrain zones as the window draws them.

#include "game/battle/map_draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"
#include "game/battle/terrain_draw.h"

namespace fh {
namespace {

// The battlefield member is built before the constructor body runs, so the templates are
// registered once the battle already stands.
class MapDrawTest : public ::testing::Test {
  protected:
    MapDrawTest() { 注册地图模板(); }
    fixture::试验战场 b;
};

TEST_F(MapDrawTest, EveryRoadIsDrawnOnceAlongItsTwoCities) {
    全局& o = b.o();
    画全图道路(o);
    size_t roads = 0, pairs = 0;
    for (城* c : o.listC) {
        // A link listed by both its cities counts once, from the end with the higher id: between
        // ids 3 and 5 only city 5's entry passes.
        for (const 路& r : c->邻城)
            if (c->S->id >= r.id) ++pairs;
        for (const auto& line : c->道路容器->children()) {
            ++roads;
            SpriteRenderer* s = line->GetComponent<SpriteRenderer>();
            ASSERT_NE(s, nullptr);
            EXPECT_LT((*s)->sortingOrder, 0);  // under the cities
            EXPECT_FLOAT_EQ(line->localScale().x, 0.1f);
        }
    }
    // Without this, a map with no links would pass the next check as 0 == 0.
    EXPECT_GT(pairs, 0u);
    EXPECT_EQ(roads, pairs);
    // Drawing again replaces the roads instead of piling them up.
    画全图道路(o);
    b.帧(1);  // the old lines go at the end of the frame
    size_t again = 0;
    for (城* c : o.listC) again += c->道路容器->children().size();
    EXPECT_EQ(again, pairs);
}

TEST_F(MapDrawTest, ARoadIsALightSurfaceInsideADarkerEdge) {
    // Laid level and far from the fixture's roads, so the extents below can tell it apart by x
    // alone; its length runs along x and its width along y.
    GameObject* road = 线段("零件/道路", nullptr, {200, 100, 0}, {204, 100, 0}, {2, 40}, nullptr);
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->children().size(), 1u);
    EXPECT_EQ(road->children()[0]->name, "路面");
    b.帧(1);
    gfx::DrawList out;
    CurrentRenderWorld().Emit(out);
    // Each layer's extent over the road, and its colour's brightness.
    auto extent = [&](int order, float& width, float& length, float& light) {
        // The bounds start inside out, so the first vertex sets both ends. A layer that drew
        // nothing gives a width of about -2e9 and fails the size checks.
        float y0 = 1e9f, y1 = -1e9f, x0 = 1e9f, x1 = -1e9f;
        for (const gfx::DrawItem& it : out.items()) {
            if (it.order != order || it.text >= 0) continue;
            for (uint32_t i = it.first; i < it.first + it.count; ++i) {
                const gfx::Vertex& v = out.vertices()[i];
                if (v.pos.x < 150) continue;  // the fixture's own roads
                y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
                x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
                // Sums the three low bytes of the packed colour, 0 to 765, and leaves out the top
                // one. Each vertex overwrites the last, so this suits a layer of one flat colour.
                light = float(v.color & 0xff) + float((v.color >> 8) & 0xff) + float((v.color >> 16) & 0xff);
            }
        }
        width = y1 - y0, length = x1 - x0;
    };
    float edgeW = 0, edgeL = 0, edgeLight = 0, surfW = 0, surfL = 0, surfLight = 0;
    extent(k道路层序, edgeW, edgeL, edgeLight);
    extent(k路面层序, surfW, surfL, surfLight);
    EXPECT_NEAR(edgeW, 0.2f, 1e-3f);
    EXPECT_NEAR(edgeL, 4, 1e-3f);
    EXPECT_NEAR(surfW, 0.1f, 1e-3f);  // an edge shows on both sides
    EXPECT_NEAR(surfL, 4, 1e-3f);
    EXPECT_GT(surfLight, edgeLight + 100);
    EXPECT_GT(k路面层序, k道路层序);
    EXPECT_LT(k路面层序, 0);  // under the cities
}

TEST_F(MapDrawTest, ARouteLineTakesTheOwnersColourOverTheTemplate) {
    城* from = b.o().listC[fixture::洛阳];
    from->画线Add(from->position(), b.o().listC[fixture::宛城]->position());
    ASSERT_EQ(from->lines.size(), 1u);
    GameObject* line = from->lines[0];
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name, "路标");
    const Color want = b.o().G(1)->color.WithAlpha(0.6f);
    EXPECT_EQ(line->GetComponent<SpriteRenderer>()->r.color, want);
}

TEST_F(MapDrawTest, ATerrainZoneIsSeenByRoadsAndPaintedOverItsBox) {
    struct Case {
        int kind;
        bool named;
    };
    // Kinds 1, 3 and 6 must get a child object; 0 and 9 must not.
    const Case cases[] = {{1, true}, {3, true}, {6, true}, {0, false}, {9, false}};
    for (const Case& c : cases) {
        地形* z = 建地形区(nullptr, c.kind, {20, 20}, {4, 2}, 0.4f, 0.2f);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->terrain, c.kind);
        EXPECT_FLOAT_EQ(z->概率, 0.4f);
        EXPECT_FLOAT_EQ(z->损伤, 0.2f);
        网格面* m = z->gameObject().GetComponent<网格面>();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE((*m)->mesh.empty());
        EXPECT_LT((*m)->sortingOrder, 0);  // under the cities
        // Painted over its 4 by 2 box: a little fade beyond the edge, nothing further.
        for (const gfx::Vertex& v : (*m)->mesh) {
            // Vertices are relative to the zone's centre: half of 4 by 2 is 2 and 1, plus 0.5 for
            // the fade.
            EXPECT_LE(std::abs(v.pos.x), 2.5f);
            EXPECT_LE(std::abs(v.pos.y), 1.5f);
        }
        EXPECT_EQ(z->gameObject().children().empty(), !c.named) << c.kind;
        auto* w = physics::TriggerWorld::Current();
        ASSERT_NE(w, nullptr);
        // No frame has run since the zone was made, so its place is synced by hand before the
        // point queries.
        w->SyncTransforms();
        // The box spans x 18 to 22 and y 19 to 21, so this point is inside and the next lies 0.5
        // past the right edge, where paint may still fade but roads must find nothing.
        EXPECT_EQ(w->ObjectAt({21.5f, 20.5f}, w->layers().Mask({k路径层})), &z->gameObject());
        EXPECT_EQ(w->ObjectAt({22.5f, 20}, w->layers().Mask({k路径层})), nullptr);
        EXPECT_EQ(城在({20, 20, 0}), nullptr);  // a zone never hides or poses as a city
        // Every case uses the same spot, so the old zone has to be gone before the next is
        // queried; the frame after this completes the removal.
        Destroy(&z->gameObject());
        b.帧(1);
    }
    EXPECT_EQ(地形色(9), 地形色(0));
}

}  // namespace
}  // namespace fh
