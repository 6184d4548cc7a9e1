// The fog's veil: dark over what the player's faction cannot see, clear in the vision disc, a soft edge
// at its rim, nothing once the fog is off or the map revealed.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "city_fixture.h"
#include "engine/draw/view.h"
#include "game/battle/fog.h"

namespace fh::city_test {
namespace {

// What the veil's triangles put at a point: the alpha of each triangle covering it, interpolated.
struct Cover {
    int layers = 0;
    float alpha = 0;  // of the last layer
};

float Alpha(uint32_t packed) {
    return float((packed >> 24) & 0xff) / 255.f;
}

Cover At(const gfx::DrawList& d, Vec2 p) {
    Cover out;
    const auto& v = d.vertices();
    for (const gfx::DrawItem& it : d.items())
        for (uint32_t i = it.first; i + 2 < it.first + it.count; i += 3) {
            const Vec2 a = v[i].pos, b = v[i + 1].pos, c = v[i + 2].pos;
            const float den = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::abs(den) < 1e-9f) continue;
            const float l1 = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / den;
            const float l2 = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / den;
            const float l3 = 1 - l1 - l2;
            // Strictly inside, so a point on a shared edge is not counted twice.
            if (l1 <= 1e-5f || l2 <= 1e-5f || l3 <= 1e-5f) continue;
            ++out.layers;
            out.alpha = l1 * Alpha(v[i].color) + l2 * Alpha(v[i + 1].color) + l3 * Alpha(v[i + 2].color);
        }
    return out;
}

class FogVeilTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        ResetHooks();
        capital = City(1, 1000, 10, -4);
        G(1).都城 = capital->S->id;
        veil = 建迷雾幕();
    }
    gfx::DrawList Drawn() const {
        gfx::DrawList d;
        veil->r.Draw(d);
        return d;
    }
    战争迷雾& fog = 默认迷雾();
    城* capital = nullptr;
    迷雾幕* veil = nullptr;
};

TEST_F(FogVeilTest, NothingIsDrawnWhileTheFogIsOff) {
    EXPECT_FALSE(veil->r.显示中());
    EXPECT_TRUE(Drawn().vertices().empty());
    fog.开启(&G(1));
    EXPECT_FALSE(Drawn().vertices().empty());
    fog.关闭();
    EXPECT_TRUE(Drawn().vertices().empty());
}

TEST_F(FogVeilTest, TheVeilIsClearInTheDiscFadesAtItsRimAndDarkOutside) {
    fog.开启(&G(1));
    const float R = veil->r.半径(), edge = veil->r.柔边;
    ASSERT_FLOAT_EQ(R, 14);
    const Vec2 c{10, -4};
    const float dark = veil->r.颜色.a;
    const gfx::DrawList d = Drawn();
    // Along several directions, some close to the corners of the square (off its seams).
    for (float deg : {1.f, 17.f, 46.3f, 100.f, 136.1f, 201.f, 226.7f, 291.f, 313.9f}) {
        const float a = deg * 3.14159265f / 180;
        const Vec2 u{std::cos(a), std::sin(a)};
        auto at = [&](float r) { return At(d, c + u * r); };
        EXPECT_EQ(at(0.5f).layers, 0) << deg;
        EXPECT_EQ(at(R - edge - 0.2f).layers, 0) << deg;
        const Cover mid = at(R - edge / 2);
        EXPECT_EQ(mid.layers, 1) << deg;
        EXPECT_GT(mid.alpha, 0.3f * dark) << deg;
        EXPECT_LT(mid.alpha, 0.7f * dark) << deg;
        for (float r : {R + 0.05f, R + 3.f, 1.2f * R, 40.f, 150.f}) {
            const Cover out = at(r);
            EXPECT_EQ(out.layers, 1) << deg << " at " << r;
            EXPECT_NEAR(out.alpha, dark, 0.01f) << deg << " at " << r;
        }
    }
    // Without a view the veil covers a wide square around the disc and stops there.
    EXPECT_EQ(At(d, c + Vec2{195, 190}).layers, 1);
    EXPECT_EQ(At(d, c + Vec2{-190, -198}).layers, 1);
    EXPECT_EQ(At(d, c + Vec2{205, 0}).layers, 0);
}

TEST_F(FogVeilTest, TheVeilFollowsTheLeader) {
    fog.开启(&G(1));
    capital->gameObject().SetPosition({-30, 8, 0});
    const gfx::DrawList d = Drawn();
    EXPECT_EQ(At(d, {-30, 8.5f}).layers, 0);
    EXPECT_EQ(At(d, {10, -4}).layers, 1) << "the old place is dark again";
}

TEST_F(FogVeilTest, TheRevealedMapHasNoVeil) {
    fog.开启(&G(1));
    o->showF = true;
    EXPECT_TRUE(Drawn().vertices().empty());
}

TEST_F(FogVeilTest, TheDiscsFirstFrameComesOnceTheFogIsOnAndKeepsTheRulesRadius) {
    Scene::Current()->Frame(0.016f);
    Scene::Current()->Frame(0.016f);
    EXPECT_EQ(fog.缩放(), 0) << "the fog's frame waits while it is off";
    EXPECT_FLOAT_EQ(veil->r.半径(), 12);
    fog.开启(&G(1));
    Scene::Current()->Frame(0.016f);
    EXPECT_FLOAT_EQ(fog.缩放(), 14.f * 2 / 3);
    EXPECT_FLOAT_EQ(veil->r.半径(), 14);
}

TEST_F(FogVeilTest, ItIsDrawnAboveTheMap) {
    EXPECT_GT(veil->r.sortingLayer, 0);
    EXPECT_EQ(veil->gameObject().name, "迷雾幕");
}

TEST_F(FogVeilTest, WithAStageTheWholeViewIsCoveredWhereverTheCameraLooks) {
    View stage;
    // A veil made on the stage registers with its world.
    迷雾幕* v = 建迷雾幕();
    stage.camera().position = {80, 60, -10};
    stage.camera().orthographicSize = 30;
    stage.camera().SetViewport(1600, 900);
    fog.开启(&G(1));
    gfx::DrawList d;
    v->r.Draw(d);
    const float hh = 30, hw = 30 * 16.f / 9;
    for (Vec2 p : {Vec2{80, 60}, Vec2{80 - hw + 0.1f, 60 - hh + 0.1f}, Vec2{80 + hw - 0.1f, 60 + hh - 0.1f},
                   Vec2{80 - hw + 0.1f, 60 + hh - 0.1f}})
        EXPECT_EQ(At(d, p).layers, 1) << p.x << "," << p.y;
    // The disc at (10, -4) is off to the lower left of this view, and still clear.
    EXPECT_EQ(At(d, {10, -4}).layers, 0);
    // Nothing far outside the view.
    EXPECT_EQ(At(d, {80 + 3 * hw, 60}).layers, 0);
}

}  // namespace
}  // namespace fh::city_test
