// The map's input driven frame by frame through the stage's input state, as the window feeds it.

#include "game/battle/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "engine/draw/input.h"
#include "engine/draw/view.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/hud_rules.h"
#include "game/battle/troop.h"

namespace fh {
namespace {

using fixture::试验城;

const Color k白{1, 1, 1, 1}, k绿{0, 1, 0, 1}, k红{1, 0, 0, 1};

class InputXTest : public ::testing::Test {
  protected:
    InputXTest() {
        GameObject* camObj = GameObject::Create("相机");
        cam = camObj->AddComponent<OrthoCamera>();
        cam->orthographicSize = 6;
        camObj->SetPosition({0, 0, -10});
        in = GameObject::Create("InputX")->AddComponent<InputX>();
        in->cameraX = cam;
        in->输入 = &stage->input();
        o().出兵比例 = 0.5f;
    }

    全局& o() { return b.o(); }
    城* C(试验城 id) { return o().listC[size_t(id)]; }
    InputState& input() { return stage->input(); }

    // The pixel (origin upper left) over a world point.
    Vec2 像素(Vec3 world) const {
        const Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, float(stage->height()) - s.y};
    }
    Vec2 像素(城* c) const { return 像素(c->position()); }

    // One frame with the given events fed first.
    template <class F>
    void 帧(F&& events) {
        input().BeginFrame();
        events(input());
        b.帧(1);
    }
    void 按(Vec2 p) {
        帧([&](InputState& i) {
            i.MouseMove(p.x, p.y);
            i.MouseButton(0, true);
        });
    }
    void 移(Vec2 p) {
        帧([&](InputState& i) { i.MouseMove(p.x, p.y); });
    }
    void 放(Vec2 p) {
        帧([&](InputState& i) {
            i.MouseMove(p.x, p.y);
            i.MouseButton(0, false);
        });
    }
    void 点(Vec2 p) {
        按(p);
        放(p);
    }
    // Whether the pointer is over the HUD, as the window's UI host says in the input state each frame.
    void 在HUD上(bool over) { input().SetPointerOverUi(over); }
    int 出兵数(城* from, 城* to) {
        return int(std::count_if(b.o().listB.begin(), b.o().listB.end(),
                                 [&](const 兵* t) { return t && t->出发 == from && t->目标 == to; }));
    }
    Color 色(城* c) const { return (*c->城体)->color; }
    Vec3 相机位置() const { return cam->gameObject().position(); }

    std::unique_ptr<View> stage = std::make_unique<View>();
    fixture::试验战场 b;
    OrthoCamera* cam = nullptr;
    InputX* in = nullptr;
};

TEST_F(InputXTest, DragFromOwnCitiesSendsFromEveryPassedCityToTheTarget) {
    ASSERT_TRUE(o().gaming);
    城 *洛阳 = C(fixture::洛阳), *许昌 = C(fixture::许昌), *宛城 = C(fixture::宛城);
    const int 洛阳兵 = 洛阳->S->兵力, 许昌兵 = 许昌->S->兵力;
    按(像素(洛阳));
    EXPECT_TRUE(in->按下);
    EXPECT_TRUE(in->经过城().empty());  // the start city joins only once the drag leaves it
    EXPECT_EQ(in->目标城(), 洛阳);
    EXPECT_EQ(色(洛阳), k绿);
    移(像素(许昌));
    移(像素(宛城));
    EXPECT_EQ(in->经过城(), (std::vector<城*>{洛阳, 许昌}));
    EXPECT_EQ(in->目标城(), 宛城);
    EXPECT_EQ(色(宛城), k红);
    EXPECT_EQ((*宛城->城体)->sortingOrder, 8);
    const Vec3 cam0 = 相机位置();
    放(像素(宛城));
    EXPECT_EQ(相机位置(), cam0);  // a drag from a city never pans
    EXPECT_EQ(出兵数(洛阳, 宛城), 1);
    EXPECT_EQ(出兵数(许昌, 宛城), 1);
    EXPECT_EQ(洛阳->S->兵力, 洛阳兵 - int(0.5f * float(洛阳兵) + 0.9f));
    EXPECT_EQ(许昌->S->兵力, 许昌兵 - int(0.5f * float(许昌兵) + 0.9f));
    // The command consumed the gesture: lists empty, highlights gone.
    EXPECT_TRUE(in->经过城().empty());
    EXPECT_EQ(in->目标城(), nullptr);
    for (城* c : {洛阳, 许昌, 宛城}) {
        EXPECT_EQ(色(c), k白) << std::string(std::string_view(c->S->nameX));
        EXPECT_EQ((*c->城体)->sortingOrder, 0);
    }
}

TEST_F(InputXTest, AQuickDragStartsFromTheCityPressedNotWhereThePointerIsAtTheFramesEnd) {
    城 *洛阳 = C(fixture::洛阳), *许昌 = C(fixture::许昌), *宛城 = C(fixture::宛城);
    const Vec2 at = 像素(洛阳), on = 像素(许昌);
    const Vec3 cam0 = 相机位置();
    // The press and the first move come within one frame.
    帧([&](InputState& i) {
        i.MouseMove(at.x, at.y);
        i.MouseButton(0, true);
        i.MouseMove(on.x, on.y);
    });
    EXPECT_TRUE(in->按下);
    移(像素(宛城));
    放(像素(宛城));
    EXPECT_EQ(相机位置(), cam0);
    EXPECT_EQ(出兵数(洛阳, 宛城), 1);
    EXPECT_EQ(出兵数(许昌, 宛城), 1);

    // A press on empty ground that moves on within its frame onto a city pans from the ground.
    const Vec3 ground{0, 4, 0};
    ASSERT_EQ(城在(ground), nullptr);
    const Vec2 g = 像素(ground);
    帧([&](InputState& i) {
        i.MouseMove(g.x, g.y);
        i.MouseButton(0, true);
        i.MouseMove(at.x, at.y);
    });
    EXPECT_FALSE(in->按下);
    const Vec3 under = cam->ScreenToWorldPoint(Vec3{at.x, float(stage->height()) - at.y, 0});
    EXPECT_NEAR(under.x, ground.x, 1e-3f);
    EXPECT_NEAR(under.y, ground.y, 1e-3f);
    放(at);
}

TEST_F(InputXTest, PassedCitiesEnterOnceAndAHostileTargetLeftLosesItsHighlight) {
    城 *洛阳 = C(fixture::洛阳), *许昌 = C(fixture::许昌), *宛城 = C(fixture::宛城), *长安 = C(fixture::长安);
    按(像素(洛阳));
    移(像素(许昌));
    移(像素(洛阳));  // back over a passed city: nothing changes
    EXPECT_EQ(in->经过城(), std::vector<城*>{洛阳});
    EXPECT_EQ(in->目标城(), 许昌);
    移(像素(宛城));
    移(像素(长安));
    EXPECT_EQ(in->经过城(), (std::vector<城*>{洛阳, 许昌}));
    EXPECT_EQ(in->目标城(), 长安);
    EXPECT_EQ(色(宛城), k白);  // a hostile city the drag left is no sender
    EXPECT_EQ(色(长安), k红);
    放(像素(长安));
    EXPECT_EQ(出兵数(洛阳, 宛城) + 出兵数(许昌, 宛城), 0);
    EXPECT_EQ(出兵数(许昌, 长安), 1);
}

TEST_F(InputXTest, AnAlliedCityIsNeverTargetedNorHighlighted) {
    城 *洛阳 = C(fixture::洛阳), *建业 = C(fixture::建业);
    o().Add同盟(1, 3, true);
    ASSERT_TRUE(o().is同盟(3, 1));
    按(像素(洛阳));
    移(像素(建业));
    EXPECT_EQ(in->目标城(), 洛阳);
    EXPECT_TRUE(in->经过城().empty());
    EXPECT_EQ(色(建业), k白);
    放(像素(建业));
    EXPECT_EQ(出兵数(洛阳, 建业), 0);
}

TEST_F(InputXTest, APressOnTheHudIsLeftToTheHud) {
    城 *洛阳 = C(fixture::洛阳), *宛城 = C(fixture::宛城);
    const Vec2 p = 像素(洛阳);
    城* 选0 = o().所选城;
    const Vec3 cam0 = 相机位置();
    在HUD上(true);
    按(p);
    EXPECT_TRUE(InputX::IsPointerOverUIElement());
    EXPECT_FALSE(in->按下);
    EXPECT_EQ(in->所点城, nullptr);
    在HUD上(false);
    移(像素(宛城));  // off the panel now, still the panel's press: no drag, no pan
    EXPECT_EQ(相机位置(), cam0);
    EXPECT_EQ(in->目标城(), nullptr);
    放(像素(宛城));
    EXPECT_EQ(出兵数(洛阳, 宛城), 0);
    EXPECT_EQ(o().所选城, 选0);  // the release off the panel selects nothing either
    EXPECT_EQ(色(宛城), k白);
}

TEST_F(InputXTest, ATapSelectsTheCityUnderIt) {
    struct Case {
        const char* what;
        int city;  // -1: empty ground
        int selected;
    };
    const Case cases[] = {
        {"enemy city", fixture::长安, fixture::长安},
        {"own city", fixture::洛阳, fixture::洛阳},
        {"neutral city", fixture::宛城, fixture::宛城},
        {"empty ground", -1, -1},
    };
    for (const Case& c : cases) {
        const Vec3 w = c.city >= 0 ? o().listC[size_t(c.city)]->position() : Vec3{0, 4, 0};
        ASSERT_EQ(城在({w.x, w.y, 0}) != nullptr, c.city >= 0) << c.what;
        点(像素(w));
        城* want = c.selected >= 0 ? o().listC[size_t(c.selected)] : nullptr;
        EXPECT_EQ(o().所选城, want) << c.what;
        EXPECT_TRUE(o().listB.empty()) << c.what;  // a tap sends nobody
    }
}

TEST_F(InputXTest, AnObserverDragsNothingAndAPressOnACityDoesNotPan) {
    o().player = 0;
    城 *洛阳 = C(fixture::洛阳), *宛城 = C(fixture::宛城);
    const Vec3 cam0 = 相机位置();
    按(像素(洛阳));
    EXPECT_FALSE(in->按下);
    EXPECT_EQ(in->所点城, 洛阳);
    移(像素(宛城));
    EXPECT_EQ(相机位置(), cam0);
    EXPECT_EQ(in->目标城(), nullptr);
    放(像素(宛城));
    EXPECT_TRUE(o().listB.empty());
}

TEST_F(InputXTest, APressOnEmptyGroundPansTheMapUnderThePointer) {
    const Vec3 ground{0, 4, 0};
    ASSERT_EQ(城在(ground), nullptr);
    const Vec2 p = 像素(ground);
    移({10, 10});
    const Vec3 cam0 = 相机位置();
    按(p);  // the pointer lands far from where it was: the map does not jump by that distance
    EXPECT_EQ(相机位置(), cam0);
    移({p.x + 100, p.y + 50});
    移({p.x + 200, p.y + 100});
    // The world point first pressed stays under the pointer.
    const Vec3 under = cam->ScreenToWorldPoint(Vec3{p.x + 200, float(stage->height()) - (p.y + 100), 0});
    EXPECT_NEAR(under.x, ground.x, 1e-3f);
    EXPECT_NEAR(under.y, ground.y, 1e-3f);
    放({p.x + 200, p.y + 100});
    EXPECT_FLOAT_EQ(相机位置().z, -10);
}

TEST_F(InputXTest, PanningStopsAtTheMapBounds) {
    cam->orthographicSize = 10;
    const Vec2 p = 像素(Vec3{0, 4, 0});
    按(p);
    // Many screens to the right: the map would slide far left.
    for (int i = 1; i <= 20; ++i) 移({p.x + 300.f * float(i), p.y});
    const Vec3 L = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(L.x, InputX::k左, 1e-3f);
    放({p.x + 6000, p.y});
    移(p);
    按(p);
    for (int i = 1; i <= 20; ++i) 移({p.x, p.y + 300.f * float(i)});  // down the screen: the map's top
    const Vec3 R = cam->ScreenToWorldPoint({float(cam->pixelWidth()), float(cam->pixelHeight()), 0});
    EXPECT_NEAR(R.y, InputX::k上, 1e-3f);
}

TEST_F(InputXTest, WheelZoomStaysWithinItsSizesAndKeepsThePointUnderThePointer) {
    struct Case {
        float size, notches, want;
    };
    const Case cases[] = {
        {1, 10, 0.5f},    // a large step in stops at 0.5
        {5, -100, 17},    // a large step out stops at 17
        {5, 1, 4.2f},     // one notch in: 8 × 0.1 units
        {5, -2, 6.6f},    // two notches out
        {0.5f, 3, 0.5f},  // already at the smallest
    };
    for (const Case& c : cases) {
        cam->orthographicSize = c.size;
        cam->gameObject().SetPosition({0, 0, -10});
        const Vec2 p = 像素(Vec3{2, 1, 0});
        const Vec3 screen{p.x, float(stage->height()) - p.y, 0};
        const Vec3 before = cam->ScreenToWorldPoint(screen);
        帧([&](InputState& i) {
            i.MouseMove(p.x, p.y);
            i.Wheel(c.notches);
        });
        EXPECT_NEAR(cam->orthographicSize, c.want, 1e-4f) << c.size << " " << c.notches;
        const Vec3 after = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(after.x, before.x, 1e-3f) << c.size << " " << c.notches;
        EXPECT_NEAR(after.y, before.y, 1e-3f) << c.size << " " << c.notches;
    }
}

TEST_F(InputXTest, WheelOverTheHudDoesNotZoom) {
    在HUD上(true);
    帧([&](InputState& i) {
        i.MouseMove(100, 100);
        i.Wheel(5);
    });
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
}

TEST_F(InputXTest, FitCameraKeepsTheViewInsideTheBoundsAndTheLowerLeftEdgesWin) {
    struct Case {
        int width;
        float size;
        Vec2 at;
        float wantLeft, wantBottom;  // NaN: not pinned to that edge
    };
    const float 自由 = std::nanf("");
    const Case cases[] = {
        {1280, 17, {-30, 0}, -38, 自由},                // pushed right until its left edge sits at -38
        {1280, 17, {30, 0}, 38 - 17 * 32.f / 9, 自由},  // pushed left from the right edge
        {1280, 17, {0, 30}, 自由, 34 - 34},             // top edge at 34
        {1280, 17, {0, -30}, 自由, -34.5f},
        {4000, 17, {10, 0}, -38, 自由},            // wider than the map: the left edge wins
        {1280, 40, {0, 5}, 自由, -34.5f},          // taller than the map: the lower edge wins
        {1280, 5, {3, -2}, 3 - 5 * 16.f / 9, -7},  // inside: left alone
    };
    for (const Case& c : cases) {
        View wide(c.width, 720);
        cam->orthographicSize = c.size;
        cam->gameObject().SetPosition({c.at.x, c.at.y, -10});
        in->FitCamera();
        const Vec3 L = cam->ScreenToWorldPoint({0, 0, 0});
        const Vec3 R = cam->ScreenToWorldPoint({float(c.width), 720, 0});
        if (!std::isnan(c.wantLeft)) {
            EXPECT_NEAR(L.x, c.wantLeft, 1e-3f) << c.width << " " << c.at.x;
        }
        if (!std::isnan(c.wantBottom)) {
            EXPECT_NEAR(L.y, c.wantBottom, 1e-3f) << c.size << " " << c.at.y;
        }
        if (c.width * 2 * c.size / 720 <= 76) {
            EXPECT_GE(L.x, InputX::k左 - 1e-3f);
            EXPECT_LE(R.x, InputX::k右 + 1e-3f);
        }
        EXPECT_FLOAT_EQ(cam->gameObject().position().z, -10);
    }
}

TEST_F(InputXTest, PinchZoomsInWhenFingersSpreadButNotInTheSecondFingersFirstFrame) {
    const float size0 = cam->orthographicSize;
    帧([&](InputState& i) { i.TouchDown(1, 600, 360); });
    帧([&](InputState& i) { i.TouchDown(2, 700, 360); });
    EXPECT_FLOAT_EQ(cam->orthographicSize, size0);  // the second finger's first frame is no pinch
    帧([&](InputState& i) {
        i.TouchMove(1, 550, 360);
        i.TouchMove(2, 750, 360);
    });
    // Spread from 100 to 200 pixels: 100 / 50 = 2 units in.
    EXPECT_NEAR(cam->orthographicSize, size0 - 2, 1e-4f);
    帧([&](InputState& i) {
        i.TouchMove(1, 600, 360);
        i.TouchMove(2, 700, 360);
    });
    EXPECT_NEAR(cam->orthographicSize, size0, 1e-4f);
    帧([&](InputState& i) {
        i.TouchUp(1, 600, 360);
        i.TouchUp(2, 700, 360);
    });
}

TEST_F(InputXTest, OneFingerDragsLikeTheMouse) {
    城 *洛阳 = C(fixture::洛阳), *宛城 = C(fixture::宛城);
    const Vec2 a = 像素(洛阳), t = 像素(宛城);
    帧([&](InputState& i) { i.TouchDown(1, a.x, a.y); });
    EXPECT_TRUE(in->按下);
    帧([&](InputState& i) { i.TouchMove(1, t.x, t.y); });
    EXPECT_EQ(in->经过城(), std::vector<城*>{洛阳});
    EXPECT_EQ(in->目标城(), 宛城);
    帧([&](InputState& i) { i.TouchUp(1, t.x, t.y); });
    EXPECT_EQ(出兵数(洛阳, 宛城), 1);
}

TEST_F(InputXTest, PickingLooksAtCityShapesOnly) {
    城 *洛阳 = C(fixture::洛阳), *宛城 = C(fixture::宛城);
    兵* t = 洛阳->出兵(100, 宛城, true);
    ASSERT_NE(t, nullptr);
    // The troop stands over the target city, and alone on empty ground.
    t->gameObject().SetPosition(宛城->position());
    physics::TriggerWorld::Current()->SyncTransforms();
    const Vec2 over = 像素(宛城);
    EXPECT_EQ(in->城在屏幕点({over.x, float(stage->height()) - over.y, 0}), 宛城);
    t->gameObject().SetPosition({0, 4, 0});
    physics::TriggerWorld::Current()->SyncTransforms();
    const Vec2 ground = 像素(Vec3{0, 4, 0});
    EXPECT_EQ(in->城在屏幕点({ground.x, float(stage->height()) - ground.y, 0}), nullptr);
}

TEST_F(InputXTest, TheSwordMarkFollowsTheHeldPointerAndIsParkedOtherwise) {
    ASSERT_NE(in->剑标, nullptr);
    const Vec3 w{1, 2, 0};
    const Vec2 p = 像素(w);
    按(p);
    EXPECT_NEAR(in->剑标->position().x, 1, 1e-3f);
    EXPECT_NEAR(in->剑标->position().y, 2, 1e-3f);
    EXPECT_FLOAT_EQ(in->剑标->position().z, 0);
    放(p);
    移(p);
    EXPECT_EQ(in->剑标->position(), (Vec3{100, 100, 0}));
}

TEST_F(InputXTest, NothingHappensOutsideABattle) {
    o().gaming = false;
    o().select = false;
    o().mapping = false;
    cam->gameObject().SetPosition({0, 0, -3});
    点(像素(C(fixture::长安)));
    EXPECT_EQ(o().所选城, nullptr);
    EXPECT_FLOAT_EQ(相机位置().z, -3);  // not even the camera's z is corrected
}

TEST_F(InputXTest, ChoosingAFactionATapNamesTheCitysOwnerOnTheHud) {
    o().gaming = false;
    o().select = true;
    点(像素(C(fixture::长安)));  // no HUD yet: nothing is chosen
    EXPECT_EQ(o().所选城, nullptr);
    GameObject* hudObj = GameObject::Create("游戏Panel");
    HudRules* hud = hudObj->AddComponent<HudRules>();
    ASSERT_EQ(HudRules::Current(), hud);
    hud->选择国家.text = "";
    struct Case {
        int city, owner;
        const char* what;
    };
    const Case cases[] = {
        {fixture::长安, 2, "a faction's city names it"},
        {fixture::宛城, 0, "an unowned city picks nobody"},
        {fixture::建业, 3, "another faction"},
        {fixture::洛阳, 1, "the map's own player"},
    };
    for (const Case& c : cases) {
        点(像素(C(试验城(c.city))));
        EXPECT_EQ(o().所选城, C(试验城(c.city))) << c.what;
        EXPECT_EQ(hud->选择的国家, c.owner) << c.what;
        EXPECT_EQ(hud->选择国家.text, "选择" + o().G(c.owner)->nameX) << c.what;
        EXPECT_FALSE(in->按下) << c.what;
    }
    EXPECT_TRUE(o().listB.empty());
    Destroy(hudObj);
    b.帧(1);
}

TEST_F(InputXTest, TheBattlesResetForgetsTheDragAndPutsTheCameraAtSizeSix) {
    按(像素(C(fixture::洛阳)));
    移(像素(C(fixture::宛城)));
    ASSERT_EQ(in->目标城(), C(fixture::宛城));
    cam->orthographicSize = 12;
    o().游戏状态初始化(false, false);
    EXPECT_TRUE(in->经过城().empty());
    EXPECT_EQ(in->目标城(), nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
}

TEST_F(InputXTest, TheSetUpFitsTheCameraOnThePlayersCapitalInsideTheBounds) {
    cam->orthographicSize = 17;
    // A capital near the map's edge: the view is pushed back inside.
    b.map->listCd->at(0)->位置x = -36;
    o().游戏状态初始化(false, false);
    cam->orthographicSize = 17;
    o().当前战役 = b.map;
    o().地图初始化(false);
    const Vec3 L = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(L.x, InputX::k左, 1e-3f);
}

// ---- The map editor's taps and drags ----

// The editor's side as the input sees it: modes set by the test, calls recorded, toggles done.
struct 记录地编 : 地编接口 {
    bool 迁移 = false, 筑城 = false, 范围 = false;
    std::vector<Vec2> 新城;
    std::vector<城*> 选城;
    int 统计 = 0, 按钮 = 0;
    bool 迁移开() const override { return 迁移; }
    bool 筑城开() const override { return 筑城; }
    bool 范围开() const override { return 范围; }
    void 新建城市(Vec2 pos) override { 新城.push_back(pos); }
    void 更换选城(城* c) override { 选城.push_back(c); }
    void 逆转禁用(城* c) override { c->S->禁用 = !c->S->禁用; }
    void 显示势力统计() override { ++统计; }
    void 更新按钮() override { ++按钮; }
};

class InputX编辑Test : public InputXTest {
  protected:
    InputX编辑Test() {
        o().gaming = false;
        o().mapping = true;
        设置地编(&编);
        // The screen's centre is the world's origin, exactly; every city far from it unless a test puts it
        // near.
        cam->gameObject().SetPosition({0, 0, -10});
        for (size_t i = 0; i < o().listC.size(); ++i) 放城(C(试验城(i)), {30, -30 + 7.f * float(i)});
    }
    ~InputX编辑Test() override { 设置地编(nullptr); }
    static void 放城(城* c, Vec2 at) { c->gameObject().SetPosition({at.x, at.y, 0}); }
    const Vec2 中{640, 360};
    记录地编 编;
};

TEST_F(InputX编辑Test, AMoveOrABuildNeedsTwoAndAHalfUnitsToEveryOtherCity) {
    ASSERT_EQ(cam->ScreenToWorldPoint({中.x, 360, 0}).xy(), (Vec2{0, 0}));
    城 *选 = C(fixture::洛阳), *邻 = C(fixture::许昌);
    o().所选城 = 选;
    struct Case {
        const char* what;
        bool move;
        Vec2 neighbour;  // 许昌 relative to the released point
        bool done;
    };
    const Case cases[] = {
        {"move, exactly 2.5", true, {2.5f, 0}, true},
        {"move, just under", true, {2.4999f, 0}, false},
        {"move, diagonal under", true, {1.7f, 1.7f}, false},
        {"build, exactly 2.5", false, {0, -2.5f}, true},
        {"build, just under", false, {0, -2.4999f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        放城(选, {-10, 10});
        放城(邻, c.neighbour);
        编.迁移 = c.move;
        编.筑城 = !c.move;
        编.新城.clear();
        点(中);
        if (c.move) {
            EXPECT_EQ(选->position(), (c.done ? Vec3{0, 0, 0} : Vec3{-10, 10, 0}));
        } else {
            EXPECT_EQ(编.新城.size(), c.done ? 1u : 0u);
            if (c.done) EXPECT_EQ(编.新城[0], (Vec2{0, 0}));
        }
    }
    // The selected city itself never blocks its own move; in build mode every city blocks.
    编.迁移 = true;
    编.筑城 = false;
    放城(邻, {20, 20});
    放城(选, {1, 0});
    点(中);
    EXPECT_EQ(选->position(), (Vec3{0, 0, 0}));
    编.迁移 = false;
    编.筑城 = true;
    编.新城.clear();
    点(中);
    EXPECT_TRUE(编.新城.empty());
}

TEST_F(InputX编辑Test, ARefusedDropSkipsTheRestOfTheFramesInput) {
    o().所选城 = C(fixture::洛阳);
    放城(C(fixture::许昌), {1, 0});
    编.迁移 = true;
    按(中);
    const float size0 = cam->orthographicSize;
    帧([&](InputState& i) {
        i.MouseMove(中.x, 中.y);
        i.MouseButton(0, false);
        i.Wheel(1);
    });
    EXPECT_EQ(cam->orthographicSize, size0) << "the wheel of that frame is skipped";
    EXPECT_NE(C(fixture::洛阳)->position(), (Vec3{0, 0, 0}));
}

TEST_F(InputX编辑Test, AReleaseOverAButtonBuildsNothingAndMovesNothing) {
    o().所选城 = C(fixture::洛阳);
    for (bool move : {false, true}) {
        编.筑城 = !move;
        编.迁移 = move;
        按(中);
        在HUD上(true);
        放(中);
        在HUD上(false);
        EXPECT_TRUE(编.新城.empty());
        EXPECT_EQ(C(fixture::洛阳)->position().x, 30);
        EXPECT_TRUE(编.选城.empty());
    }
    // A press on a button is the button's, wherever it is released.
    编.筑城 = true;
    编.迁移 = false;
    在HUD上(true);
    按(中);
    在HUD上(false);
    放(中);
    EXPECT_TRUE(编.新城.empty());
}

TEST_F(InputX编辑Test, WithNoModeATapSelectsACityAndEmptyGroundSelectsNothing) {
    城* c = C(fixture::长安);
    放城(c, {0, 0});
    点(中);
    EXPECT_EQ(编.选城, std::vector<城*>{c});
    放城(c, {30, 0});
    点(中);
    EXPECT_EQ(编.选城.size(), 1u);
    EXPECT_EQ(o().所选城, nullptr) << "the editor's screen makes the selection, not the input";
}

TEST_F(InputX编辑Test, TheRangeBoxTogglesEveryCityInsideItEdgesIncluded) {
    编.范围 = true;
    const Vec2 a = 中, z{中.x + 120, 中.y - 90};  // up and to the right on screen
    const Vec3 wz = cam->ScreenToWorldPoint({z.x, 720 - z.y, 0});
    城 *角 = C(fixture::洛阳), *内 = C(fixture::许昌), *外 = C(fixture::长安), *禁 = C(fixture::汉中);
    放城(角, {0, 0});  // on the press corner
    放城(内, {wz.x / 2, wz.y / 2});
    放城(禁, {wz.x, wz.y});  // on the release corner, disabled before
    放城(外, {wz.x + 0.01f, wz.y / 2});
    禁->S->禁用 = true;
    const Vec3 cam0 = 相机位置();
    按(a);
    移(z);
    EXPECT_TRUE(in->shouldDrawSelectionBox);
    EXPECT_EQ(相机位置(), cam0) << "the range drag does not pan";
    const 选框 r = in->GetSelectionRect(in->鼠标按下位置, {z.x, 720 - z.y, 0});
    EXPECT_EQ(r.pos, (Vec2{640, 270}));
    EXPECT_EQ(r.size, (Vec2{120, 90}));
    放(z);
    EXPECT_FALSE(in->shouldDrawSelectionBox);
    EXPECT_TRUE(角->S->禁用);
    EXPECT_TRUE(内->S->禁用);
    EXPECT_FALSE(禁->S->禁用) << "a disabled city comes back";
    EXPECT_FALSE(外->S->禁用);
    EXPECT_EQ(编.统计, 1);
    EXPECT_EQ(编.按钮, 1);
}

TEST_F(InputX编辑Test, ThePanWorksInTheEditorAfterABattle) {
    // A press on a city in the battle before, then the editor without a reset in between.
    o().mapping = false;
    o().gaming = true;
    按(像素(C(fixture::洛阳)));
    放(像素(C(fixture::洛阳)));
    ASSERT_NE(in->所点城, nullptr);
    o().gaming = false;
    o().mapping = true;
    const Vec3 cam0 = 相机位置();
    按(中);
    移({中.x + 100, 中.y});
    EXPECT_NE(相机位置(), cam0);
    放({中.x + 100, 中.y});
}

TEST_F(InputX编辑Test, AClickWithinOneFrameIsAPressAndARelease) {
    编.筑城 = true;
    帧([&](InputState& i) {
        i.MouseMove(中.x, 中.y);
        i.MouseButton(0, true);
        i.MouseButton(0, false);
    });
    ASSERT_EQ(编.新城.size(), 1u);
    EXPECT_EQ(编.新城[0], (Vec2{0, 0}));
    // A release and the next press in one frame: the old press ends, the new one is held.
    按({中.x + 200, 中.y});
    帧([&](InputState& i) {
        i.MouseMove(中.x, 中.y);
        i.MouseButton(0, false);
        i.MouseButton(0, true);
    });
    EXPECT_EQ(编.新城.size(), 2u);
    EXPECT_EQ(in->鼠标按下位置.x, 中.x) << "pressed again after the release";
    放(中);
    EXPECT_EQ(编.新城.size(), 3u);
}

}  // namespace
}  // namespace fh
