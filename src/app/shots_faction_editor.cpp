// The faction editor and its picker and value table over a campaign map, as the map editor opens
// them for the owner of a selected city with a few allies, relations and a truce.
#include "app/app.h"
#include "app/screens.h"
#include "engine/core/random.h"
#include "engine/sdl/stage.h"
#include "game/battle/battle_check.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "game/skills/skill_pool.h"
#include "ui/faction_editor_panel.h"
#include "ui/faction_pick_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
ui::势编Panel* 编辑器() {
    Stage* stage = Stage::Current();
    if (!stage) return nullptr;
    GameScene scene = BuildGameScene(*stage);
    全局* o = scene.manager;
    if (!o) return nullptr;
    // A campaign map with many factions, set up as the editor sets one up.
    auto map = 读取战役(201, static_cast<int>(o->listG.size()));
    if (!map) return nullptr;
    Random::Seed(1);
    o->战役模式 = 2;
    o->游戏状态初始化(false, false);
    o->当前战役 = *map;
    o->地图初始化(false);
    if (scene.input) scene.input->FitCamera();
    o->mapping = false;
    o->gaming = false;
    城* c = o->随机玩家城();
    if (!c) return nullptr;
    o->所选城 = c;
    const int id = c->S->所属;
    // Allies, relations and a truce from the other factions on the map, so each screen has content.
    int n = 0;
    for (int i = 1; o->listGx && i < o->listGx.Count(); ++i) {
        国x* g = o->Gx(i);
        if (i == id || !g || g->兵力 <= 0) continue;
        if (n == 0) o->Add同盟(id, i, false);
        if (n == 1) Set停战(*o->Gx(id), i, 6, false);
        if (g->关系) g->关系->Set(id, (n % 2 ? -35 : 60) * 100);
        ++n;
    }
    // A leader with skills, so the list shows its delete buttons.
    if (国x* g = o->Gx(id); g && g->p && g->p->lj.Count() == 0) {
        if (Ref<技能> j = 技能池::Get核心(*g->p)) g->p->lj->push_back(j);
        if (Ref<技能> j = 技能池::Get主动(0, 0.3f)) g->p->lj->push_back(j);
    }
    return ui::UIManager::O().ShowPanel<ui::势编Panel>();
}
}  // namespace

void RegisterFactionEditorShots() {
    RegisterShotScreen("势编Panel", [] { 编辑器(); });
    RegisterShotScreen("势力选择Panel", [] {
        if (auto* e = 编辑器()) e->同盟设定b();
    });
    RegisterShotScreen("势力数值Panel", [] {
        if (auto* e = 编辑器()) e->数值设定b(1);
    });
}

}  // namespace fh::app
