#pragma once
// The HUD battle as a player drives it: the stage's pointer and keys under the HUD and over the map,
// with the map camera and the map input as the window has them.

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
    // A frame with key k pressed, and one with it released.
    void 按键(Key k) {
        InputState& i = stage->input();
        i.BeginFrame();
        i.KeyEvent(k, true);
        world->帧(1.f / 60);
        i.BeginFrame();
        i.KeyEvent(k, false);
        world->帧(1.f / 60);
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

}  // namespace fh::ui::hud_test
