// Roads, route lines and terrain zones as the window draws them.

#include "game/battle/map_draw.h"

#include <gtest/gtest.h>

#include "engine/core/physics/trigger_world.h"
#include "engine/sdl/components.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"

namespace fh {
namespace {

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
        for (const 路& r : c->邻城)
            if (c->S->id >= r.id) ++pairs;
        for (const auto& line : c->道路容器->children()) {
            ++roads;
            SpriteRenderer* s = line->GetComponent<SpriteRenderer>();
            ASSERT_NE(s, nullptr);
            EXPECT_LT((*s)->sortingOrder, 0);  // under the cities
            EXPECT_FLOAT_EQ(line->localScale.x, 0.1f);
        }
    }
    EXPECT_GT(pairs, 0u);
    EXPECT_EQ(roads, pairs);
    // Drawing again replaces the roads instead of piling them up.
    画全图道路(o);
    b.帧(1);  // the old lines go at the end of the frame
    size_t again = 0;
    for (城* c : o.listC) again += c->道路容器->children().size();
    EXPECT_EQ(again, pairs);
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

TEST_F(MapDrawTest, ATerrainZoneIsSeenByRoadsAndDrawnInItsKindsColour) {
    struct Case {
        int kind;
        bool named;
    };
    const Case cases[] = {{1, true}, {3, true}, {6, true}, {0, false}, {9, false}};
    for (const Case& c : cases) {
        地形* z = 建地形区(nullptr, c.kind, {20, 20}, {4, 2}, 0.4f, 0.2f);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->terrain, c.kind);
        EXPECT_FLOAT_EQ(z->概率, 0.4f);
        EXPECT_FLOAT_EQ(z->损伤, 0.2f);
        SpriteRenderer* s = z->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ((*s)->color, 地形色(c.kind));
        EXPECT_EQ((*s)->size, (Vec2{4, 2}));
        EXPECT_EQ(z->gameObject().children().empty(), !c.named) << c.kind;
        auto* w = physics::TriggerWorld::Current();
        ASSERT_NE(w, nullptr);
        w->SyncTransforms();
        EXPECT_EQ(w->ObjectAt({21.5f, 20.5f}, w->layers().Mask({k路径层})), &z->gameObject());
        EXPECT_EQ(w->ObjectAt({22.5f, 20}, w->layers().Mask({k路径层})), nullptr);
        EXPECT_EQ(城在({20, 20, 0}), nullptr);  // a zone never hides or poses as a city
        Destroy(&z->gameObject());
        b.帧(1);
    }
    EXPECT_EQ(地形色(9), 地形色(0));
}

}  // namespace
}  // namespace fh
