// The fog's veil over a battle, for the shot command.

#include "app/app.h"
#include "app/screens.h"
#include "engine/sdl/components.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"

namespace fh::app {

void RegisterFogShots() {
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
}

}  // namespace fh::app
