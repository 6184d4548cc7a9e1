// The map editor over the first free-conquest map, as the mode choice opens it, with a city selected.
#include "app/app.h"
#include "app/screens.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "ui/map_editor_panel.h"

namespace fh::app {

void RegisterMapEditorShots() {
    RegisterShotScreen("地编Panel", [] {
        Stage* stage = Stage::Current();
        if (!stage || !BuildGameScene(*stage).manager) return;
        ui::地编Panel* e = ui::地编Panel::进入();
        if (!e) return;
        // The city nearest the view's centre that has an owner, so every field shows a value.
        全局& o = *全局::O;
        城* best = nullptr;
        const OrthoCamera* cam = OrthoCamera::Main();
        const Vec2 centre = cam ? cam->gameObject().position().xy() : Vec2{};
        for (城* c : o.listC)
            if (c->S->所属 > 0 &&
                (!best || Vec2::Distance(c->position().xy(), centre) < Vec2::Distance(best->position().xy(), centre)))
                best = c;
        if (best) e->更换选城(best);
    });
}

}  // namespace fh::app
