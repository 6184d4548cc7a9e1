// A battle played through the HUD as a player would: drags on the map through the stage's input under
// the HUD, offers taken by pressing their cards, until victory and the result button.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/draw/components.h"
#include "engine/draw/input.h"
#include "engine/sdl/stage.h"
#include "game/battle/city.h"
#include "game/battle/input.h"
#include "game/battle/troop.h"
#include "hud_fixture.h"

namespace fh::ui::hud_test {
namespace {

class HudPlay : public HudWorld {
  protected:
    void SetUp() override {
        HudWorld::SetUp();
        stage = 舞台();
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetPosition({0, 0, -10});
        cam = camObj->AddComponent<OrthoCamera>();
        cam->orthographicSize = 6;
        in = o->gameObject().AddComponent<InputX>();
        in->cameraX = cam;
        in->输入 = &stage->input();
    }
    void TearDown() override {
        HudWorld::TearDown();
        stage.reset();
    }

    Vec2 像素(城* c) const {
        const Vec3 s = cam->WorldToScreenPoint(c->position());
        return {s.x, float(stage->height()) - s.y};
    }
    // One frame of dt real seconds with the pointer at p, pressed or not. The widgets get the same
    // pointer the map input reads, as the window's host feeds both.
    void 帧(Vec2 p, bool down, float dt) {
        InputState& i = stage->input();
        i.BeginFrame();
        i.MouseMove(p.x, p.y);
        const bool was = 按着_;
        if (down != was) i.MouseButton(0, down);
        widgets::PointerMove(p.x, p.y);
        if (down && !was) widgets::PointerDown(p.x, p.y);
        if (!down && was) widgets::PointerUp(p.x, p.y);
        按着_ = down;
        world->帧(dt);
    }
    void 拖(Vec2 from, Vec2 to) {
        帧(from, true, 1.f / 60);
        帧({(from.x + to.x) / 2, (from.y + to.y) / 2}, true, 1.f / 60);
        帧(to, true, 1.f / 60);
        帧(to, false, 1.f / 60);
    }
    void 点(widgets::Widget* w) {
        widgets::UiRoot().RebuildLayout();
        const Vec2 c = w->ScreenRect().Center();
        帧(c, true, 1.f / 60);
        帧(c, false, 1.f / 60);
    }
    // The nearest hostile city to the player's cities, or null.
    城* 目标() const {
        城* best = nullptr;
        float d = std::numeric_limits<float>::max();
        for (城* c : o->listC) {
            const int owner = c->S->所属;
            if (owner <= 0 || owner == o->player || o->is同盟(o->player, owner)) continue;
            for (城* m : o->listC) {
                if (m->S->所属 != o->player) continue;
                const Vec3 a = c->position(), b = m->position();
                const float dd = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
                if (dd < d) d = dd, best = c;
            }
        }
        return best;
    }

    std::unique_ptr<Stage> stage;
    OrthoCamera* cam = nullptr;
    InputX* in = nullptr;
    bool 按着_ = false;
};

TEST_F(HudPlay, DragsUnderTheHudWinTheBattleAndTheResultButtonEndsIt) {
    开局(1, 101);
    in->FitCamera();
    帧({0, 0}, false, 1.f / 60);
    cam->orthographicSize = 9;  // the whole demo map in view
    // The player's side strong enough to win in a few minutes: this plays the HUD, not the balance.
    for (城* c : o->listC)
        if (c->S->所属 == o->player) c->S->兵力 = c->S->基础max = 30000;
    // Half of each garrison per shot, set with the HUD's own button.
    点(hud->出兵比例);
    点(hud->出兵比例);
    ASSERT_FLOAT_EQ(o->出兵比例, 0.5f);
    int offers = 0, dragsSent = 0;
    for (int round = 0; round < 200 && !o->已分胜负(); ++round) {
        if (Shown(hud->奖励.奖励)) {
            点(hud->奖励.卡[0]);
            点(hud->奖励.确定奖励);
            ASSERT_FALSE(Shown(hud->奖励.奖励)) << "the offer is taken by its buttons";
            ++offers;
            continue;
        }
        城* target = 目标();
        ASSERT_NE(target, nullptr);
        for (城* mine : o->listC) {
            if (mine->S->所属 != o->player || mine->S->兵力 < 200) continue;
            const Vec2 a = 像素(mine), b = 像素(target);
            // A city under a control of the HUD is not dragged from; the map keeps every other drag.
            if (widgets::PointerOverUi(a.x, a.y) || widgets::PointerOverUi(b.x, b.y)) continue;
            const size_t before = o->listB.size();
            拖(a, b);
            dragsSent += o->listB.size() > before;
        }
        for (int i = 0; i < 5 && !o->已分胜负(); ++i) 帧({0, 0}, false, 1);
    }
    ASSERT_TRUE(o->success) << "drags sent: " << dragsSent << ", battle time " << o->st->回合时长;
    EXPECT_GT(dragsSent, 0);
    EXPECT_GT(offers, 0);
    ASSERT_TRUE(Shown(hud->终局.胜利));
    // The result button comes 2 s of game time after the decision.
    for (int i = 0; i < 150 && !Shown(hud->终局.结算); ++i) 帧({0, 0}, false, 1.f / 30);
    ASSERT_TRUE(Shown(hud->终局.结算));
    EXPECT_TRUE(Shown(hud->终局.胜利图));
    点(hud->终局.结算);
    EXPECT_FALSE(o->gaming);
    for (int i = 0; i < 30; ++i) 帧({0, 0}, false, 1.f / 60);
    EXPECT_EQ(UIManager::O().GetPanel<游戏Panel>(), nullptr);
}

TEST_F(HudPlay, APressOnAHudButtonDragsNothingOnTheMap) {
    开局(1, 101);
    帧({0, 0}, false, 1.f / 60);
    widgets::UiRoot().RebuildLayout();
    const Vec2 p = hud->暂停->ScreenRect().Center();
    城* target = o->listC[2];
    const size_t before = o->listB.size();
    拖(p, 像素(target));
    EXPECT_EQ(o->listB.size(), before);
    EXPECT_FALSE(in->按下);
    // Released off the button: no click either.
    EXPECT_EQ(Time::timeScale, 1);
    // Pressed and released on it: the button's click, and still no troop.
    点(hud->暂停);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(o->listB.size(), before);
}

}  // namespace
}  // namespace fh::ui::hud_test
