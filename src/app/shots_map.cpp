// Pictures of the map's own pieces for the shot command: the fog's veil over a battle, a decorative town.

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/random.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"
#include "game/battle/town.h"

namespace fh::app {

void RegisterMapShots() {
    // The tutorial battle with the fog switched on for the player's faction, as the trial does it.
    RegisterShotScreen("战争迷雾", [] {
        Stage* stage = Stage::Current();
        if (!stage) return;
        BuildBattleView(*stage);
        全局* o = 全局::O;
        if (!o) return;
        o->foging = true;
        o->showF = false;
        o->fog()->开启(o->Gx(o->player));
        // Far enough out that the disc's rim and the dark beyond it show.
        if (OrthoCamera* cam = OrthoCamera::Main()) cam->orthographicSize = 22;
    });
    // A town from a fixed cosmetic seed, the whole of it in view.
    RegisterShotScreen("RandomCityGenerator2D_Fixed", [] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetPosition({0, 0, -10});
        cam->AddComponent<OrthoCamera>()->orthographicSize = 27;
        CosmeticRandom::Seed(4);
        注册城镇模板();
        Templates::Instantiate("零件/随机城镇");
    });
}

}  // namespace fh::app
