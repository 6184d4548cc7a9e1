/*
 * Checks small interface parts at two levels. The stepper and the relabelling button are plain
 * widgets, called directly without a scene. The behaviours need frames: they run in the fixture's
 * scene, either on a game object of their own or tied to a widget by 挂到, and read the camera or
 * the scaled game time. Expected values follow from the fixture's 0.1 s frames and 1280 × 720
 * screen, so changing either changes the numbers here.
 */
#include "ui/presentation/small_behaviours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/global.h"
#include "ui/presentation/frame_fixture.h"
#include "ui/ui_manager.h"

namespace fh::ui {
namespace {

using widgets::Widget;

class BehaviourTest : public FrameTest {};

// ---------------------------------------------------------------- 调整项

TEST(调整项Test, StepsStayInsideTheBoundsAndShowTheirTexts) {
    调整项 s("阈值");
    s.Init(0, 0, 3, std::vector<std::string>{"卒", "尉", "将", "帅"});
    EXPECT_EQ(s.v, 0);
    EXPECT_EQ(s.word->text(), "卒");
    s.左->Click();
    EXPECT_EQ(s.v, 0);
    // From 0 three clicks reach the maximum 3; the fourth must leave it there.
    for (int i = 0; i < 4; ++i) s.右->Click();
    EXPECT_EQ(s.v, 3);
    EXPECT_EQ(s.word->text(), "帅");
}

TEST(调整项Test, NumbersWhenThereIsNoTextForTheValue) {
    struct Case {
        int x, min, max;
        std::optional<std::vector<std::string>> texts;
        int v;
        const char* shown;
    };
    // The start value is clamped first, so 9 in 1..5 becomes 5. The text is then looked up by the
    // value itself, not by its distance from the minimum: −1 in −2..2 would otherwise show the
    // second text. An index outside the list falls back to the number.
    const std::vector<Case> cases = {
        {1, 1, 5, std::nullopt, 1, "1"},
        {9, 1, 5, std::nullopt, 5, "5"},
        {-3, 1, 5, std::nullopt, 1, "1"},
        {2, 0, 5, std::vector<std::string>{"卒", "尉"}, 2, "2"},  // list shorter than v + 1
        {1, 0, 5, std::vector<std::string>{"卒", "尉"}, 1, "尉"},
        {-1, -2, 2, std::vector<std::string>{"卒", "尉"}, -1, "-1"},
    };
    for (const Case& c : cases) {
        调整项 s;
        s.Init(c.x, c.min, c.max, c.texts);
        EXPECT_EQ(s.v, c.v) << c.x;
        EXPECT_EQ(s.word->text(), c.shown) << c.x;
    }
}

TEST(调整项Test, TheHudsBuildingLimitStepsUpToTheKindCountPlusOne) {
    调整项 s;
    s.Init(1, 1, 9);
    // Eight clicks go from 1 to 9 and four more are lost at the bound. The single step back then
    // shows 8, so the surplus clicks were not stored.
    for (int i = 0; i < 12; ++i) s.右->Click();
    EXPECT_EQ(s.v, 9);
    EXPECT_EQ(s.word->text(), "9");
    s.左->Click();
    EXPECT_EQ(s.word->text(), "8");
}

// ---------------------------------------------------------------- 变字Button

TEST(变字ButtonTest, SetsTheFirstShownLabelAmongItsChildren) {
    变字Button b("b", "原字");
    ASSERT_NE(b.Text(), nullptr);
    EXPECT_EQ(b.Text(), b.label());
    b.Set("新字");
    EXPECT_EQ(b.label()->text(), "新字");

    变字Button bare("b");
    // Destroy leaves the deletion to FlushDestroyed, so the flush inside the loop is what brings
    // child_count down to zero.
    while (bare.child_count()) {
        bare.child(0)->Destroy();
        widgets::Widget::FlushDestroyed();
    }
    EXPECT_EQ(bare.Text(), nullptr);
    bare.Set("无");  // nothing to set, nothing breaks
    // The inactive label comes first among the children, yet Text must pass over it. The earlier
    // null result must not stick either.
    auto* hidden = bare.Add<widgets::Label>("藏", "藏");
    hidden->SetActive(false);
    auto* shown = bare.Add<widgets::Label>("显", "显");
    EXPECT_EQ(bare.Text(), shown);
}

TEST(变字ButtonTest, FindsAnotherLabelWhenTheCachedOneIsGone) {
    变字Button b("b", "原字");
    // Called for its side effect too: the first label has to be cached before it is destroyed.
    widgets::Label* first = b.Text();
    auto* second = b.Add<widgets::Label>("次", "次");
    first->Destroy();
    widgets::Widget::FlushDestroyed();
    EXPECT_EQ(b.Text(), second);
    b.Set("改");
    EXPECT_EQ(second->text(), "改");
}

// ---------------------------------------------------------------- 大小调整

TEST_F(BehaviourTest, SizeFollowsTheCameraZoomWithinItsClamp) {
    auto* cam = GameObject::Create("相机")->AddComponent<OrthoCamera>();
    auto* obj = GameObject::Create("物")->AddComponent<大小调整>();
    obj->缩放x = 2;
    obj->缩放y = 3;
    Widget& w = Element();
    auto* ui = 挂到<大小调整>(w);
    ui->缩放x = 1;  // 缩放y 0: the same as 缩放x
    struct Case {
        float size, factor;
    };
    // The factor is size / 6 held within 1..2: 9 gives 1.5, while 3 would give 0.5 and stays at 1,
    // and 20 would give 3.3 and stops at 2. It multiplies the base scale, so at size 9 the object
    // with 缩放x 2 stands at 3.
    for (Case c : {Case{3, 1}, Case{6, 1}, Case{9, 1.5f}, Case{12, 2}, Case{20, 2}}) {
        cam->orthographicSize = c.size;
        Frames(1);
        EXPECT_FLOAT_EQ(obj->gameObject().localScale().x, 2 * c.factor) << c.size;
        EXPECT_FLOAT_EQ(obj->gameObject().localScale().y, 3 * c.factor) << c.size;
        EXPECT_EQ(w.scale(), (Vec2{c.factor, c.factor})) << c.size;
    }
}

// ---------------------------------------------------------------- 旋转

TEST_F(BehaviourTest, SpinsOnGameTimeOnly) {
    auto* r = GameObject::Create("转")->AddComponent<旋转>();
    // Ten frames are one second, so the speed is 50 degrees per game second. At time scale 0
    // nothing is added, and one frame at scale 2 adds 0.2 s, which is 10 degrees.
    Frames(10);
    EXPECT_NEAR(r->gameObject().localRotation(), 50, 1e-3);
    Time::timeScale = 0;
    Frames(10);
    EXPECT_NEAR(r->gameObject().localRotation(), 50, 1e-3);
    Time::timeScale = 2;
    Frames(1);
    EXPECT_NEAR(r->gameObject().localRotation(), 60, 1e-3);
}

// ---------------------------------------------------------------- 自动关闭

TEST_F(BehaviourTest, ClosesAfterItsLifeOnGameTime) {
    Widget& panel = Element("提示框");
    auto* c = 挂到<自动关闭>(panel);
    Time::timeScale = 2;
    // At double speed 14 frames make 2.8 game seconds and 16 make 3.2, with the default life of 3
    // between them.
    Frames(14);  // 1.4 real seconds
    EXPECT_TRUE(panel.active());
    Frames(2);  // past 1.5
    EXPECT_FALSE(panel.active());
    // The timer is back at zero on closing; otherwise the panel would close again at once when it
    // is next shown.
    EXPECT_EQ(c->t, 0);
    // Shown again: a new life.
    panel.SetActive(true);
    Frames(10);
    EXPECT_TRUE(panel.active());
    Time::timeScale = 0;
    Frames(300);
    EXPECT_TRUE(panel.active());
}

TEST_F(BehaviourTest, ClosesItsOwnObjectWhenItActsOnNoElement) {
    GameObject* g = GameObject::Create("框");
    auto* c = g->AddComponent<自动关闭>();
    c->life = 0.5f;
    Frames(6);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(BehaviourTest, ABehaviourGoesWithItsElement) {
    // Added directly instead of through Element, whose list would destroy the widget a second time
    // in TearDown.
    Widget* w = widgets::UiRoot().Add<Widget>("将删");
    // References rather than raw pointers, because both components are gone by the time they are
    // checked.
    ComponentRef<自动关闭> ref(挂到<自动关闭>(*w));
    ComponentRef<大小调整> zoom(挂到<大小调整>(*w));
    Frames(1);
    w->Destroy();
    widgets::Widget::FlushDestroyed();
    Frames(1);
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(zoom.get());
}

TEST_F(BehaviourTest, AnElementOutlivesItsBehaviour) {
    Widget& w = Element();
    GameObject::Create("相机")->AddComponent<OrthoCamera>()->orthographicSize = 9;
    auto* c = 挂到<大小调整>(w);
    c->缩放x = 2;
    Frames(1);
    EXPECT_FLOAT_EQ(w.scale().x, 3);
    const size_t children = w.child_count();
    Destroy(&c->gameObject());
    Frames(1);
    EXPECT_LT(w.child_count(), children);  // the tie is gone with the behaviour
    // A behaviour still running would set the scale back to 3 within the next frames.
    w.set_scale(1);
    Frames(3);
    EXPECT_EQ(w.scale(), (Vec2{1, 1}));
}

// ---------------------------------------------------------------- 跟随显示

TEST_F(BehaviourTest, FollowsItsTargetAndParksNearTheBottomEdge) {
    GameObject* camObj = GameObject::Create("相机");
    auto* cam = camObj->AddComponent<OrthoCamera>();
    cam->orthographicSize = 5;
    // Size 5 is half the visible height, so 10 world units cover 720 pixels, 72 pixels each.
    cam->SetViewport(1280, 720);
    GameObject* city = GameObject::Create("城");
    Widget& tag = Element("名牌");
    tag.SetAnchor({0, 0});
    auto* f = 挂到<跟随显示>(tag);
    f->target = ObjectRef(city);
    f->偏移 = {0, 1, 0};
    Frames(1);
    // World (0, 1) is 72 pixels above the centre.
    const widgets::Rect r = tag.ScreenRect();
    EXPECT_NEAR(r.x + r.w / 2, 640, 1e-2);
    EXPECT_NEAR(r.y + r.h / 2, 360 - 72, 1e-2);

    // World y −4 is 72 pixels from the bottom: under 180, so off the screen.
    city->SetPosition({3, -5, 0});
    Frames(1);
    const widgets::Rect parked = tag.ScreenRect();
    // Both coordinates go to −100, whatever the target's own x of 3 would give.
    EXPECT_NEAR(parked.x + parked.w / 2, -100, 1e-2);
    EXPECT_NEAR(parked.y + parked.h / 2, -100, 1e-2);
}

}  // namespace
}  // namespace fh::ui
