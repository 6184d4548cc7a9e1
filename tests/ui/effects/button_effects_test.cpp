/*
 * Exercises the pointer-driven button effects by moving a simulated pointer, letting game time
 * pass and reading the material values the components write. The common pattern is to place a
 * widget, give it its effect, attach the component, set its fields and run a frame so that it
 * starts up. Later checks depend on that order, because components take their starting values from
 * the material or their fields. Expected values are sampled between or after tweens, with a small
 * tolerance where a tween has to land.
 */
#include "ui/effects/button_effects.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"

namespace fh::ui {
namespace {

using widgets::Button;
using widgets::Effect;
using widgets::Image;
using widgets::Vec4;

constexpr float kNear = 1e-3f;

// ---------------------------------------------------------------- NewMat

class NewMatTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        b = Place<Button>(nullptr, "新游戏", {100, 100}, {300, 60}, "新游戏");
        // The effect comes first, since it gives the button the material whose band position the
        // component drives.
        b->set_effect(Effect::kBand);
        m = 挂到<NewMat>(*b);
        Frames(1);
    }
    float Sun() const { return b->material()->GetFloat("_SunPos"); }
    // The button covers x 100 to 400 and y 100 to 160, so this point lies on it and the one in
    // Leave lies well clear.
    void Enter() { MoveTo({250, 130}); }
    void Leave() { MoveTo({600, 400}); }
    Button* b = nullptr;
    NewMat* m = nullptr;
};

TEST_F(NewMatTest, TheBandPeeksInOnHoverAndSweepsAcrossOnAPress) {
    EXPECT_NEAR(Sun(), NewMat::BEGIN_POS, kNear);
    // Each step is left to complete: hover, leave, hover.
    enum Act { kEnter, kLeave, kPress, kRelease };
    struct Step {
        Act act;
        float seconds;
        float sun;
        bool inBtn, inAnim;
    };
    // The band rests at -1.6 and peeks to -1.3. A press sends it across to 1.6 and ends the hover,
    // so release and leave change nothing. The next hover peeks from the other side, to 1.3, and
    // the next press sweeps back to -1.6. Hover steps wait 0.35 s and sweeps 1.05 s, enough for
    // each to finish.
    const Step steps[] = {
        {kEnter, 0.35f, -1.3f, true, false},  {kLeave, 0.35f, -1.6f, false, false},
        {kEnter, 0.35f, -1.3f, true, false},  {kPress, 1.05f, 1.6f, false, false},
        {kRelease, 0, 1.6f, false, false},    {kLeave, 0.35f, 1.6f, false, false},
        {kEnter, 0.35f, 1.3f, true, false},   {kPress, 1.05f, -1.6f, false, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        switch (s.act) {
            case kEnter:
                Enter();
                break;
            case kLeave:
                Leave();
                break;
            case kPress:
                Press();
                break;
            case kRelease:
                Release();
                break;
        }
        For(s.seconds);
        EXPECT_NEAR(Sun(), s.sun, kNear);
        EXPECT_EQ(m->inBtn, s.inBtn);
        EXPECT_EQ(m->inAnim, s.inAnim);
    }
}

TEST_F(NewMatTest, PointerEventsAreIgnoredWhileTheSweepRuns) {
    Enter();
    Press();
    // Stops well inside the sweep, so the band must be somewhere between its peek position and the
    // far end.
    For(0.3f);
    const float mid = Sun();
    EXPECT_GT(mid, -1.3f);
    EXPECT_LT(mid, 1.6f);
    Leave();
    Enter();
    EXPECT_TRUE(m->inAnim);
    For(0.8f);
    EXPECT_NEAR(Sun(), 1.6f, kNear);
    // The pointer did come back onto the button, but during the sweep, so that entry was not
    // noted.
    EXPECT_FALSE(m->inBtn);
    // The sweep runs on game time: paused, it stands still.
    Enter();
    Press();
    For(0.3f);
    Time::timeScale = 0;
    const float held = Sun();
    For(0.5f);
    EXPECT_NEAR(Sun(), held, kNear);
}

// The band's tweens go with the button: none runs on after it is gone, and the component goes too.
TEST_F(NewMatTest, DestroyingTheButtonMidSweepStopsItsTweens) {
    Enter();
    Press();
    For(0.2f);
    ASSERT_TRUE(m->tween_down.IsActive());
    // The fixture keeps a list of what it placed. The button is taken off it before being
    // destroyed here, so it is not handled a second time.
    std::erase(owned_, b);
    b->Destroy();
    widgets::Widget::FlushDestroyed();
    EXPECT_FALSE(m->tween_down.IsActive());
    EXPECT_FALSE(m->tween_enter.IsActive());
    // Longer than a full sweep: a tween that had survived would write to the material of a button
    // already gone.
    For(1.2f);
    EXPECT_EQ(scene.FindByName("行为"), nullptr);
}

// ---------------------------------------------------------------- Btn1ComputeScript

class Btn1Test : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        group = Place(nullptr, "组", {0, 0}, {1280, 720});
        for (int i = 0; i < 3; ++i) {
            // The buttons span x 100 to 300, 400 to 600 and 700 to 900, with y from 200 to 400.
            // The points used below hit one of them or the gaps between.
            auto* b = Place<Button>(group, "Button_" + std::to_string(i), {100.0f + 300 * i, 200}, {200, 200},
                                    "模式");
            b->set_effect(Effect::kGlow);
            b->label()->set_color(kOut);
            buttons.push_back(b);
        }
        c = 挂到<Btn1ComputeScript>(*group);
        c->material = std::make_shared<widgets::Material>("辉光");
        // One hover colour per button, in the order of btns. Both lists are filled before the
        // first frame, when the component builds one material for each.
        c->textColor_In = {{2, 0, 0, 1}, {0, 2, 0, 1}, {0, 0, 2, 1}};
        c->textColor_Out = kOut;
        c->btns = buttons;
        Frames(1);
    }
    const widgets::Label* Label(int i) const { return buttons[size_t(i)]->label(); }
    static constexpr Color kOut{0.9f, 0.9f, 0.8f, 1};
    widgets::Widget* group = nullptr;
    std::vector<Button*> buttons;
    Btn1ComputeScript* c = nullptr;
};

TEST_F(Btn1Test, EachButtonGetsItsOwnMaterialWithItsColour) {
    ASSERT_EQ(c->materials.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[size_t(i)]->material(), c->materials[size_t(i)]);
        EXPECT_EQ(c->materials[size_t(i)]->GetColor("_Color"), c->textColor_In[size_t(i)]);
        EXPECT_EQ(c->_text[size_t(i)], Label(i));
    }
    EXPECT_NE(c->materials[0], c->materials[1]);
    MoveTo({640, 100});
    // The material counts y from the bottom of a 720 pixel screen: 720 - 100 = 620.
    for (auto& m : c->materials) EXPECT_EQ(m->GetVector("_MousePos"), (Vec4{640, 620, 0, 0}));
}

TEST_F(Btn1Test, HoverLightsOneLabelAndLeavingDimsTheFirstLit) {
    // Counted relative to this, so tweens already running elsewhere do not matter.
    const size_t base = Tweens::activeCount();
    MoveTo({500, 300});  // onto Button_1
    EXPECT_EQ(c->_isOverBtn, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Tweens::activeCount(), base + 1);
    For(0.3f);
    EXPECT_EQ(Tweens::activeCount(), base + 1);  // staying starts no other
    // Brings the hover to 0.65 s in total, past the end of the tween, so colour and outline can be
    // compared with their final values.
    For(0.35f);
    EXPECT_EQ(Label(1)->color(), c->textColor_In[1]);
    EXPECT_NEAR(Label(1)->outline_width(), 0.01f, 1e-6);
    EXPECT_EQ(Label(0)->color(), kOut);
    MoveTo({640, 600});  // empty space
    EXPECT_EQ(c->_isOverBtn, (std::vector<bool>{false, false, false}));
    For(0.65f);
    EXPECT_EQ(Label(1)->color(), kOut);
    EXPECT_NEAR(Label(1)->outline_width(), 0, 1e-6);

    // Straight from Button_0 to Button_1: both lit; leaving both dims only button 0.
    MoveTo({200, 300});
    For(0.65f);
    // MoveTo jumps, so the pointer is never seen over empty space between the two buttons, and
    // button 0 does not get its leave.
    MoveTo({500, 300});
    For(0.65f);
    EXPECT_EQ(c->_isOverBtn, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Label(0)->color(), c->textColor_In[0]);
    MoveTo({640, 600});
    For(0.65f);
    EXPECT_EQ(Label(0)->color(), kOut);
    EXPECT_EQ(Label(1)->color(), c->textColor_In[1]);
    EXPECT_EQ(c->_isOverBtn, (std::vector<bool>{false, false, false}));
}

TEST_F(Btn1Test, TheLabelsTweensStopWhenTheButtonsGo) {
    MoveTo({500, 300});
    For(0.1f);
    std::erase(owned_, group);
    group->Destroy();
    widgets::Widget::FlushDestroyed();
    // Kill reports how many tweens it stopped; 0 means the destruction had already stopped those
    // tied to this object.
    EXPECT_EQ(Tweens::Kill(&c->gameObject()), 0);  // none left to stop
    For(0.7f);
    EXPECT_EQ(scene.FindByName("行为"), nullptr);
}

// ---------------------------------------------------------------- Btn2Control and GetMousePosition

TEST_F(EffectsTest, TheScrollMovesOnlyWhileHoveredAndOnGameTime) {
    auto* img = Place<Image>(nullptr, "滚动", {100, 100}, {200, 100}, "图标/问号");
    img->set_effect(Effect::kScroll);
    auto* c = 挂到<Btn2Control>(*img);
    Frames(1);
    MoveTo({150, 150});
    Time::timeScale = 0;
    For(1);
    // A second of hovering with the time scale at 0 must not move the picture at all.
    EXPECT_FLOAT_EQ(img->material()->GetFloat("_OffsetX"), 0);
    Time::timeScale = 1;
    For(1);
    // The scroll runs at 0.3 per second of game time.
    EXPECT_NEAR(img->material()->GetFloat("_OffsetX"), 0.3f, 0.01f);
    MoveTo({600, 600});
    const float left = c->offsetValue;
    For(1);
    EXPECT_FLOAT_EQ(c->offsetValue, left);  // it stays where it was
    MoveTo({150, 150});
    For(1);
    // The offset goes on from where it stopped, about 0.3, and reaches about 0.6 instead of
    // starting over.
    EXPECT_NEAR(c->offsetValue, left + 0.3f, 0.01f);
}

TEST_F(EffectsTest, TheSharedMaterialGetsThePointer) {
    auto shared = std::make_shared<widgets::Material>("共用");
    auto* a = Place<Image>(nullptr, "甲", {0, 0}, {10, 10});
    auto* b = Place<Image>(nullptr, "乙", {20, 0}, {10, 10});
    a->set_material(shared);
    b->set_material(shared);
    // Only one of the two images carries the component. The other sees the pointer because both
    // hold the same material, again with y turned over: 720 - 200 = 520.
    挂到<GetMousePosition>(*a)->material = shared;
    Frames(1);
    MoveTo({300, 200});
    EXPECT_EQ(b->material()->GetVector("_MousePos"), (Vec4{300, 520, 0, 0}));
}

// ---------------------------------------------------------------- BtnClickWaveControl

struct WaveCase {
    Vec2 click;  // offset from the button's centre, pixels, y down
    Vec2 uv;
};

TEST_F(EffectsTest, TheRippleStartsAtTheClickPointInWidgetSizes) {
    for (bool sdf : {false, true}) {
        SCOPED_TRACE(sdf);
        auto* b = Place<Button>(nullptr, "涟漪", {400, 300}, {200, 50}, "战绩");
        // With the pivot in the middle, the position {400, 300} is the button's centre, from which
        // the click offsets are measured.
        b->set_pivot({0.5f, 0.5f});
        b->set_effect(sdf ? Effect::kRippleSdf : Effect::kRipple);
        // Set before the first frame, because the component derives its starting radius from it: a
        // thickness of 0.2 gives -0.2.
        b->OwnMaterial().SetFloat("_RadiusThickness", 0.2f);
        b->material()->SetColor("_WaveColor", {1, 0.8f, 0.3f, 0.7f});
        auto* c = 挂到<BtnClickWaveControl>(*b);
        c->useSDF = sdf;
        Frames(1);
        const auto& m = *b->material();
        // Width over height, 200 / 50, which keeps the ripple round on a wide button.
        EXPECT_FLOAT_EQ(m.GetFloat("_CircleScaleOffset"), 4);
        EXPECT_FLOAT_EQ(m.GetFloat("_Radius"), -0.2f);
        // Offsets are divided by the widget's size and y is turned over: -50 / 200 = -0.25 and
        // 12.5 / 50 = 0.25. The second click, 99.5 from the centre, lies just inside the right
        // edge.
        const WaveCase cases[] = {{{0, 0}, {0, 0}}, {{99.5f, 0}, {0.4975f, 0}}, {{-50, -12.5f}, {-0.25f, 0.25f}}};
        for (const WaveCase& w : cases) {
            MoveTo({400 + w.click.x, 300 + w.click.y});
            Press();
            Release();
            EXPECT_NEAR(c->mouseUVPos.x, w.uv.x, 1e-4);
            EXPECT_NEAR(c->mouseUVPos.y, w.uv.y, 1e-4);
            // The two effects take the centre under different names, so the component has to write
            // the one that matches useSDF.
            const Vec4 centre = m.GetVector(sdf ? "_CirclePosOffset" : "_MouseUVPos");
            EXPECT_NEAR(centre.x, w.uv.x, 1e-4);
            EXPECT_NEAR(centre.y, w.uv.y, 1e-4);
        }
        // The last ripple grows to its end; the distance-field one fades out as it grows.
        For(1);
        const float mid = m.GetFloat("_Radius");
        EXPECT_GT(mid, 0);
        // Makes 2.05 s in all, just past the end of the growth, where the two effects stop at
        // different radii.
        For(1.05f);
        EXPECT_NEAR(m.GetFloat("_Radius"), sdf ? 6 : 10, kNear);
        if (sdf) {
            EXPECT_NEAR(m.GetColor("_WaveColor").a, 0, kNear);
        }
        // A new click starts over from the thickness below zero, in the starting colour.
        Press();
        Release();
        For(0.02f);
        EXPECT_LT(m.GetFloat("_Radius"), 0.2f);
        if (sdf) {
            EXPECT_GT(m.GetColor("_WaveColor").a, 0.6f);
        }
        std::erase(owned_, b);
        b->Destroy();
        Frames(1);
    }
}

// ---------------------------------------------------------------- SDFIconControl

TEST_F(EffectsTest, TheIconSwellsAndLightsUpUnderThePointer) {
    auto* icon = Place<Image>(nullptr, "图标", {100, 100}, {128, 128});
    icon->set_effect(Effect::kSdfIcon);
    auto* c = 挂到<SDFIconControl>(*icon);
    // The fields are filled before the first frame, which copies the texture and the edge colour
    // into the material.
    c->mainTex = "距离场/测试";
    c->ColorMain = {0.8f, 0.6f, 0.2f, 1};
    c->ColorMainLight = {2, 1.5f, 0.5f, 1};
    c->ColorEdge = {3, 1, 0, 1};
    Frames(1);
    const auto& m = *icon->material();
    EXPECT_EQ(m.GetTexture("_MainTex"), "距离场/测试");
    EXPECT_EQ(m.GetColor("_ColorEdge"), c->ColorEdge);
    EXPECT_FLOAT_EQ(m.GetFloat("_Step"), 1.25f);  // the material's own until the first hover
    MoveTo({160, 160});
    For(0.1f);
    EXPECT_NEAR(m.GetFloat("_MainTexScale"), 8, 0.05f);
    // After 0.1 s of 0.5 s a fifth of the 0.3 is gone: 1.25 - 0.06 = 1.19.
    EXPECT_NEAR(m.GetFloat("_Step"), 1.25f - 0.3f * 0.1f / 0.5f, 0.01f);  // linear
    EXPECT_EQ(m.GetColor("_ColorMain"), c->ColorMain);
    For(0.45f);
    EXPECT_NEAR(m.GetFloat("_MainTexScale"), 4, kNear);
    EXPECT_NEAR(m.GetFloat("_Step"), 0.95f, kNear);
    // The lighter colour was not there yet at 0.1 s but is by 0.55 s, whereas leaving brings the
    // plain one back at once.
    EXPECT_EQ(m.GetColor("_ColorMain"), c->ColorMainLight);
    MoveTo({600, 600});
    EXPECT_EQ(m.GetColor("_ColorMain"), c->ColorMain);
    For(0.25f);
    // Halfway back: 1.1 lies midway between 0.95 and 1.25, and the scale of 5 midway between 4 and
    // 6.
    EXPECT_NEAR(m.GetFloat("_Step"), 1.1f, 0.01f);
    EXPECT_NEAR(m.GetFloat("_MainTexScale"), 5, 0.05f);
    For(0.3f);
    EXPECT_NEAR(m.GetFloat("_Step"), 1.25f, kNear);
    EXPECT_NEAR(m.GetFloat("_MainTexScale"), 6, kNear);
}

// ---------------------------------------------------------------- SliderControl

TEST_F(EffectsTest, ThePanelsTurnOneAfterAnotherForEver) {
    auto* row = Place(nullptr, "排", {100, 100}, {800, 200});
    for (int i = 0; i < 4; ++i) {
        auto* p = Place<Image>(row, "片", {100 + 200.0f * i, 100}, {200, 200}, "图标/问号");
        p->set_pivot({0.5f, 0.5f});
        p->set_effect(Effect::kFlip);
        // Four panels share one picture, each showing a quarter of it. Child 2 therefore starts at
        // 2 x 0.25 = 0.5.
        p->OwnMaterial().SetFloat("_UVScale", 0.25f);
    }
    auto* c = 挂到<SliderControl>(*row);
    c->solidColorOut = {1, 0, 0, 1};
    c->solidColorIn = {0, 0, 1, 1};
    Frames(1);
    ASSERT_EQ(c->materials.size(), 4u);
    const auto& m = *c->materials[2];
    // Its left edge in the row's local coordinates (from the row's pivot, its top-left corner), and its
    // slice of the picture.
    EXPECT_NEAR(m.GetFloat("_OffsetX"), 400, kNear);
    EXPECT_NEAR(m.GetFloat("_UVOffset"), 0.5f, kNear);
    // Child 2 (T = 2, S = 2, n = 4): turning from 1 s, the out colour from 1 s, the in colour at 5 s,
    // turning back from 7 s, unblending from 7.5 s to 8 s.
    struct Sample {
        float t;
        float rotationMin, rotationMax;
        Color solid;
        float blendMin, blendMax;
    };
    const Color white{1, 1, 1, 1};
    // Samples sit just before or after a change. Where a tween is under way, the row gives a
    // range, so its easing curve is not pinned down.
    const Sample samples[] = {
        {0.95f, 0, 0, white, 0, 0},
        {1.1f, 0.1f, 30, c->solidColorOut, 0.01f, 0.5f},
        {3.05f, 90, 90, c->solidColorOut, 1, 1},
        {4.95f, 90, 90, c->solidColorOut, 1, 1},
        {5.05f, 90, 90, c->solidColorIn, 1, 1},
        {6.95f, 90, 90, c->solidColorIn, 1, 1},
        {7.4f, 10, 89.9f, c->solidColorIn, 1, 1},
        {7.75f, 0.1f, 89.9f, c->solidColorIn, 0.01f, 0.99f},
        {9.05f, 0, 0, c->solidColorIn, 0, 0},
    };
    float now = 0;  // seconds of the sequence so far (it started in the first frame)
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.t);
        // For takes a length of time, not a moment, so the time already played is subtracted.
        For(s.t - now);
        now = s.t;
        EXPECT_GE(m.GetFloat("_Rotation"), s.rotationMin - kNear);
        EXPECT_LE(m.GetFloat("_Rotation"), s.rotationMax + kNear);
        EXPECT_EQ(m.GetColor("_SolidColor"), s.solid);
        EXPECT_GE(m.GetFloat("_BlendAmount"), s.blendMin - kNear);
        EXPECT_LE(m.GetFloat("_BlendAmount"), s.blendMax + kNear);
    }
    // The last child ends turning back at 9.5 s; 2 s later the show starts again.
    const auto& first = *c->materials[0];
    // The restart is due at 9.5 + 2 = 11.5 s. At 11.4 s the first panel still lies flat; 0.3 s
    // later it has been turning for 0.2 s.
    For(11.4f - now);
    EXPECT_NEAR(first.GetFloat("_Rotation"), 0, kNear);
    For(0.3f);
    EXPECT_GT(first.GetFloat("_Rotation"), 1);
    EXPECT_EQ(first.GetColor("_SolidColor"), c->solidColorOut);
}

}  // namespace
}  // namespace fh::ui
