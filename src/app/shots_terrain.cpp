// Pictures of the painted map for the shot command: the tutorial battle's whole sheet, a close view of
// its middle, and every terrain kind side by side on the paper.

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"
#include "game/battle/map_draw.h"
#include "game/battle/terrain_draw.h"

namespace fh::app {

namespace {

void 看(Vec2 at, float halfHeight) {
    if (OrthoCamera* cam = OrthoCamera::Main()) {
        cam->gameObject().SetPosition({at.x, at.y, -10});
        cam->orthographicSize = halfHeight;
    }
}

}  // namespace

void RegisterTerrainShots() {
    RegisterShotScreen("地图/全图", [] {
        Stage* stage = Stage::Current();
        if (!stage) return;
        BuildBattleView(*stage);
        看({0, 0}, 37);
    });
    RegisterShotScreen("地图/近景", [] {
        Stage* stage = Stage::Current();
        if (!stage) return;
        BuildBattleView(*stage);
        看({4, 4}, 11);
    });
    // Each kind twice: a wide piece and a narrow one, as rivers and ranges are.
    RegisterShotScreen("地图/地形", [] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<OrthoCamera>();
        看({0, 0}, 7);
        建地图纸底();
        for (int kind = 1; kind <= 6; ++kind) {
            const float x = -10.5f + 4.2f * float(kind - 1);
            建地形区(nullptr, kind, {x, 2.5f}, {3.4f, 4.5f});
            建地形区(nullptr, kind, {x, -3.5f}, {3.4f, 1.2f});
        }
    });
}

}  // namespace fh::app
