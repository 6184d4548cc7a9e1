/*
 * Drives the colour picker, the drawing pad and the force field frame by frame, then compares the
 * fields of their components and the values in their materials with numbers worked out from the
 * layout. The picker and pad tests go through the fixture's pointer, where a press, a move and a
 * release each take a frame of their own, so a component sees them as separate steps. The
 * components share their materials with the images, which lets a test read back what was written
 * for drawing. The force function is also called directly, with the time step as its last
 * argument.
 */
#include "ui/effects/picker_effects.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"

namespace fh::ui {
namespace {

using widgets::Effect;
using widgets::Image;
using widgets::Vec4;

// ---------------------------------------------------------------- ColorSelector

class ColorSelectorTest : public EffectsTest {
  protected:
    // The base SetUp must come first, as it sets the screen size and creates the stage that Frames
    // needs. The closing frame runs with the pointer at (-1, -1), outside every element, so the
    // component has had a frame before a test moves the pointer.
    void SetUp() override {
        EffectsTest::SetUp();
        picker = Place(nullptr, "取色", {0, 0}, {1280, 720});
        // The ring about (300, 300), 200 across; the square at (600..800, 200..400).
        ring = Place<Image>(picker, "InHSVAnnular", {300, 300}, {200, 200});
        // Place has put the pivot in the top-left corner; moving it to the middle turns the given
        // position into the ring's centre, so the ring spans 200 to 400 on both axes.
        ring->set_pivot({0.5f, 0.5f});
        ring->set_effect(Effect::kHueRing);
        square = Place<Image>(picker, "InHSVRect", {700, 300}, {200, 200});
        square->set_pivot({0.5f, 0.5f});
        square->set_effect(Effect::kSvSquare);
        chosen = Place<Image>(picker, "选中", {1000, 250}, {100, 100});
        c = 挂到<ColorSelector>(*picker);
        // One material object is held by both the component and the image, so the mark and colour
        // the tests read from the component's field are those the image has too.
        c->mat_HSVPolarCoordinate = std::make_shared<widgets::Material>();
        ring->set_material(c->mat_HSVPolarCoordinate);
        c->rect_HSVPolarCoordinate = ring;
        c->mat_HSVRect = std::make_shared<widgets::Material>();
        square->set_material(c->mat_HSVRect);
        c->rect_HSVRect = square;
        c->colorSelected = chosen;
        Frames(1);
    }
    // A drag from `from` to `to`, released there.
    void Drag(Vec2 from, Vec2 to) {
        // Four frames: arrive with the button up, press, move while held, release. `from` decides
        // which part follows the drag, so it must lie on the part under test, while `to` may be
        // anywhere.
        MoveTo(from);
        Press();
        MoveTo(to);
        Release();
    }
    widgets::Widget* picker = nullptr;
    Image* ring = nullptr;
    Image* square = nullptr;
    Image* chosen = nullptr;
    ColorSelector* c = nullptr;
};

// Screen y grows downwards, so (300, 205) is 95 pixels above the centre, a quarter turn, hue 0.25.
// The mark lies 0.9 from the centre whatever the pointer's distance: (380, 220) is 113 pixels away
// at 45 degrees and gives 0.9 * 0.7071 = 0.6364 on both axes.
TEST_F(ColorSelectorTest, TheRingGivesTheHueCounterClockwiseFromTheRight) {
    // H starts at 1, so the hue of 0 in the first case can only come from the drag.
    EXPECT_EQ(c->H, 1);
    EXPECT_EQ(c->S, 1);
    EXPECT_EQ(c->V, 1);
    struct Case {
        Vec2 at;  // on the ring, pixels
        float hue;
        Vec2 mark;
    };
    const Case cases[] = {
        {{395, 300}, 0, {0.9f, 0}},     {{300, 205}, 0.25f, {0, 0.9f}}, {{205, 300}, 0.5f, {-0.9f, 0}},
        {{300, 395}, 0.75f, {0, -0.9f}}, {{300, 300}, 0, {0, 0}},  // the centre: no direction, hue 0
        {{380, 220}, 0.125f, {0.6364f, 0.6364f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hue);
        Drag({300, 300}, k.at);
        EXPECT_NEAR(c->H, k.hue, 1e-4);
        const Vec4 m = c->mat_HSVPolarCoordinate->GetVector("_MousePos");
        EXPECT_NEAR(m.x, k.mark.x, 1e-3);
        EXPECT_NEAR(m.y, k.mark.y, 1e-3);
        // The square gets the pure hue at full saturation and value, while the sample gets all
        // three parts. S and V are still 1 in this test, so the two colours coincide.
        EXPECT_EQ(c->mat_HSVRect->GetColor("_ColorSelected"), HsvToRgb(c->H, 1, 1));
        EXPECT_EQ(chosen->tint(), HsvToRgb(c->H, c->S, c->V));
    }
}

// S is (x - 600) / 200 and V is (400 - y) / 200, each clamped to 0..1. For (650, 700) that gives S
// = 0.25 and V = -1.5, clamped to 0. The mark runs from -1 to 1, so S = 0.25 puts it at -0.5.
TEST_F(ColorSelectorTest, TheSquareGivesSaturationAcrossAndValueUpClampedAtItsEdges) {
    struct Case {
        Vec2 at;
        float s, v;
    };
    const Case cases[] = {
        {{600, 400}, 0, 0}, {{800, 200}, 1, 1}, {{700, 300}, 0.5f, 0.5f},
        {{1000, 100}, 1, 1},  // beyond the corner: its edge
        {{650, 700}, 0.25f, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at.x << "," << k.at.y);
        // Pressing in the middle of the square makes it the part that follows, even when the
        // pointer then leaves it.
        Drag({700, 300}, k.at);
        EXPECT_NEAR(c->S, k.s, 1e-4);
        EXPECT_NEAR(c->V, k.v, 1e-4);
        const Vec4 m = c->mat_HSVRect->GetVector("_MousePos");
        EXPECT_NEAR(m.x, k.s * 2 - 1, 1e-4);
        EXPECT_NEAR(m.y, k.v * 2 - 1, 1e-4);
        EXPECT_EQ(chosen->tint(), HsvToRgb(c->H, k.s, k.v));
    }
    EXPECT_FALSE(c->inHSVRect);
}

TEST_F(ColorSelectorTest, ADragStartedOutsideBothChangesNothing) {
    // Sets S and V to 0.25, away from their starting 1, so that a wrong reaction to the later
    // moves would show: (300, 205) would give hue 0.25 and (700, 250) would give S = 0.5 and V =
    // 0.75.
    Drag({700, 300}, {650, 350});
    const float s = c->S, v = c->V, h = c->H;
    MoveTo({1200, 600});
    Press();
    MoveTo({300, 205});
    MoveTo({700, 250});
    Release();
    EXPECT_EQ(c->S, s);
    EXPECT_EQ(c->V, v);
    EXPECT_EQ(c->H, h);
    EXPECT_FALSE(c->inHSVAnnular || c->inHSVRect);
}

TEST_F(ColorSelectorTest, OnlyTheTopmostElementCounts) {
    // A cover over the ring, named neither: a press there drags nothing.
    auto* cover = Place<Image>(picker, "盖", {250, 250}, {100, 100});
    // The cover spans 250 to 350 and was added after the ring, so it takes the press at (300, 300)
    // and H keeps its starting value.
    Drag({300, 300}, {395, 300});
    EXPECT_EQ(c->H, 1);
    // The part is chosen by looking for its name inside the name of the element hit, not by which
    // image it is. At (395, 300) the square's formulas give S = -1.025, clamped to 0, and V = 0.5.
    cover->set_name("InHSVAnnular InHSVRect");  // both names: both parts follow
    Drag({300, 300}, {395, 300});
    EXPECT_NEAR(c->H, 0, 1e-4);
    EXPECT_EQ(c->S, 0);  // far left of the square: its left edge
    EXPECT_NEAR(c->V, 0.5f, 1e-4);
}

// ---------------------------------------------------------------- the drawing pad

class PadTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        pad = Place<Image>(nullptr, "画板", {100, 100}, {800, 500});
        pad->set_effect(Effect::kPad);
        // The spacing between stored points is half of this size, so 5 pixels. The material is set
        // up before the component takes it, so both use the same one.
        pad->OwnMaterial().SetFloat("_Size", 10);
        c = 挂到<GetMousePositionAndDrawControl>(*pad);
        c->material = pad->material();
        Frames(1);
    }
    // In these tests this is the index of the last stored point, one less than nowDrawPos: 0 after
    // the first point, 999 after a thousand.
    int VertNum() const { return pad->material()->GetInt("_VertNum"); }
    Image* pad = nullptr;
    GetMousePositionAndDrawControl* c = nullptr;
};

// Points are stored with y counted from the bottom of the 720 pixel screen, so the pointer at y =
// 200 becomes 520. The array has its full length of 1000 from the start; nowDrawPos tells how much
// of it is in use.
TEST_F(PadTest, StrokesRecordPointsMoreThanHalfASizeApart) {
    EXPECT_EQ(c->drawPos.size(), 1000u);
    MoveTo({200, 200});
    Press();  // the frame the stroke begins stores point 0
    EXPECT_EQ(c->nowDrawPos, 1);
    EXPECT_EQ(VertNum(), 0);
    EXPECT_EQ(c->drawPos[0], (Vec4{200, 520, 0, 0}));
    {
        Log::Capture log;
        Frames(3);  // not moving: nothing more
        EXPECT_EQ(c->nowDrawPos, 1);
        // The line is logged in each frame the button is held, even when no point is added.
        EXPECT_EQ(log.CountContaining("nowDrawPos:1"), 3u);
    }
    MoveTo({204, 200});  // within half a size (5): refused
    EXPECT_EQ(c->nowDrawPos, 1);
    // Distance is measured from the last stored point, not from the refused one: 206 - 200 = 6
    // passes, though it is just 2 from (204, 200).
    MoveTo({206, 200});
    EXPECT_EQ(c->nowDrawPos, 2);
    EXPECT_EQ(VertNum(), 1);
    EXPECT_EQ(pad->material()->GetVectorArray("_Verts")[1], (Vec4{206, 520, 0, 0}));
    EXPECT_EQ(pad->material()->GetVector("_MousePos"), (Vec4{206, 520, 0, 0}));
    Release();
    MoveTo({300, 300});  // not held: nothing
    EXPECT_EQ(c->nowDrawPos, 2);
    // A second stroke continues after the first's last point.
    MoveTo({209, 202});
    Press();
    EXPECT_EQ(c->nowDrawPos, 2);  // 3.6 from the last point
    MoveTo({212, 200});
    EXPECT_EQ(c->nowDrawPos, 3);
    EXPECT_EQ(c->drawPos[2], (Vec4{212, 520, 0, 0}));
    Release();
}

TEST_F(PadTest, RecordingStopsForGoodAtAThousandPoints) {
    MoveTo({0, 0});
    Press();
    // x jumps between 0 and 20, so each move is at least 20 pixels long and would add a point.
    // With point 0 from the press, the array is full at i = 999 and the last five moves are
    // refused. These positions lie left of the pad, which begins at x = 100, so recording does not
    // depend on being over it.
    for (int i = 1; i < 1005; ++i) MoveTo({float(i % 2 == 0 ? 0 : 20), float(i / 2)});
    EXPECT_EQ(c->nowDrawPos, 1000);
    EXPECT_EQ(VertNum(), 999);
    Log::Capture log;
    MoveTo({500, 500});
    EXPECT_EQ(c->nowDrawPos, 1000);
    EXPECT_EQ(log.CountContaining("nowDrawPos:1000"), 1u);
    Release();
}

// ---------------------------------------------------------------- force fields

struct FieldCase {
    Vec3 p, centre;
    float scale;
};

TEST(力场Test, TheScaleIsTheDistanceFromTheCentreOverTheRadius) {
    // Radius 4, no push or pull: the new position is the old, its scale the distance over 4.
    const FieldCase cases[] = {
        {{0, 0, 90}, {0, 0, 90}, 0}, {{2, 0, 90}, {0, 0, 90}, 0.5f}, {{4, 0, 90}, {0, 0, 90}, 1},
        {{0, 9, 90}, {0, 0, 90}, 1}, {{0, 0, 0}, {0, 0, 90}, 1},  // depth counts
    };
    for (const FieldCase& k : cases) {
        // The position is also passed as the home, and push and pull are 0, so nothing may move.
        // The scale stops at 1: a distance of 9 over 4 would be 2.25.
        const 力场步 s = 力场(k.p, k.centre, k.p, 4, 0, 0, 1, 0.1f);
        EXPECT_EQ(s.position, k.p);
        EXPECT_NEAR(s.scale, k.scale, 1e-5);
    }
    // Inside the radius the push grows towards the centre; the pull works toward home.
    const 力场步 pushed = 力场({1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 4, 2, 0, 1, 0.5f);
    // At distance 1 of 4 the push is 3/4 of its strength 2, so 1.5 per second; half a second moves
    // the point from 1 to 1.75.
    EXPECT_NEAR(pushed.position.x, 1 + 1 * (3.0f / 4 * 2) * 0.5f, 1e-5);
    const 力场步 pulled = 力场({10, 0, 0}, {0, 0, 0}, {0, 5, 0}, 4, 2, 2, 0.5f, 0.1f);
    // Distance 10 is beyond the radius, so the push of 2 adds nothing. The pull covers 2 * 0.5 *
    // 0.1 = 0.1 of the way home on each axis: x goes from 10 to 9, y from 0 to 0.5.
    EXPECT_NEAR(pulled.position.x, 10 - 10 * 0.1f, 1e-5);
    EXPECT_NEAR(pulled.position.y, 5 * 0.1f, 1e-5);
}

TEST_F(EffectsTest, AnObjectPushedWithNoPullNeverComesBack) {
    GameObject* centre = GameObject::Create("中心");
    GameObject* obj = GameObject::Create("物");
    obj->SetLocalPosition({1, 0, 0});
    auto* f = obj->AddComponent<ForceFieldObj3D>();
    f->center = centre;
    f->repulsion = 3;
    Frames(1);
    // The home is the position the object had when it started, and the pull later brings it back
    // there.
    EXPECT_EQ(f->gravitationPos, (Vec3{1, 0, 0}));
    float last = obj->position().x;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        EXPECT_GE(obj->position().x, last);
        last = obj->position().x;
    }
    EXPECT_GE(last, 4.0f - 0.05f);  // out to the radius, where the push ends
    EXPECT_NEAR(obj->localScale().x, std::min(last / 4, 1.0f), 1e-4);
    // With a pull it drifts home once the centre has gone away.
    f->targetAttractive = 20;
    // With the centre 100 away the object is outside the radius, so the pull works alone.
    centre->SetLocalPosition({100, 0, 0});
    For(5);
    EXPECT_NEAR(obj->position().x, 1, 0.05f);
    // A radius of 0 switches it off.
    f->forceRadius = 0;
    // The centre is put back on the object's home, well inside the old radius of 4, so a push
    // still at work would show.
    centre->SetLocalPosition({1, 0, 0});
    const Vec3 still = obj->position();
    For(1);
    EXPECT_EQ(obj->position(), still);
}

}  // namespace
}  // namespace fh::ui
