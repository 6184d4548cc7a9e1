// The screens after a battle, each reached as the player reaches it: a short battle on the tutorial map
// won, the result, then the charts, the ranking and the settlement in turn.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/scene.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"
#include "game/battle/battle_hud.h"
#include "records/profile.h"
#include "ui/chart_panel.h"
#include "ui/ranking_panel.h"
#include "ui/settlement_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
// Up to three game minutes of the tutorial battle with the player's hand idle (so the charts have their
// months), until the player's army is down to half its best, then a victory and the result button.
// Drawing is off meanwhile: only the simulation runs.
void 战后() {
    Stage* stage = Stage::Current();
    Scene* scene = Scene::Current();
    if (!stage || !scene) return;
    BuildBattleView(*stage);
    全局* o = 全局::O;
    if (!o) return;
    constexpr float dt = 1.0f / 60;
    int64_t best = 0;
    for (int i = 0; i < 180 * 60 && !o->已分胜负(); ++i) {
        scene->Frame(dt);
        const 国x* g = o->Gx(o->player);
        if (!g) break;
        best = std::max(best, g->兵力);
        if (g->兵力 * 2 < best) break;
    }
    // Won at the highest grade, so the settlement has experience to turn into items.
    o->难度 = 10;
    const 国* row = o->G(o->player);
    hudcall::胜利处理(row ? row->nameX : std::string());
    for (int i = 0; i < 4 * 60 && o->t > 0; ++i) scene->Frame(dt);
    o->结算();
    ui::显示战后界面(o->观察者);
}
}  // namespace

void RegisterAfterBattleShots() {
    RegisterShotScreen("图表Panel", [] { 战后(); });
    RegisterShotScreen("排行Panel", [] {
        战后();
        if (auto* c = ui::UIManager::O().GetPanel<ui::图表Panel>()) c->主菜单b();
    });
    RegisterShotScreen("结算Panel", [] {
        战后();
        // A short tutorial battle earns little: the profile also holds experience of earlier battles.
        if (auto pd = LoadPlayerData(); pd && *pd) {
            (*pd)->exp += 3000;
            (void)SavePlayerData(*pd);
        }
        if (auto* c = ui::UIManager::O().GetPanel<ui::图表Panel>()) c->主菜单b();
        if (auto* r = ui::UIManager::O().GetPanel<ui::排行Panel>()) r->主菜单b();
    });
}

}  // namespace fh::app
