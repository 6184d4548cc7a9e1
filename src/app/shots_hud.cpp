// The battle HUD over a battle on the tutorial map, and the same battle at the moments the HUD changes
// most: an open reward offer, the end banner, the legacy ranking, the trial's bars, the faction choice,
// and the statistics table over it.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "engine/sdl/stage.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "ui/faction_panel.h"
#include "ui/gaming_panel.h"
#include "ui/hud/game_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
// Installs the HUD screen's hook for one shot: later commands of the same run (a headless battle)
// stay without a HUD.
struct 界面钩 {
    界面钩() { ui::安装游戏界面(); }
    ~界面钩() { ui::卸下游戏界面(); }
};

// The tutorial battle with the HUD, its first city selected; then `then` on the HUD's rules.
void 战斗(const std::function<void(全局&, fh::HudRules&)>& then) {
    界面钩 hook;
    Stage* stage = Stage::Current();
    if (!stage) return;
    BuildBattleView(*stage);
    全局* o = 全局::O;
    fh::HudRules* hud = fh::HudRules::Current();
    if (!o || !hud) return;
    for (城* c : o->listC)
        if (c && c->S && c->S->所属 == o->player) {
            o->更换选城(c);
            break;
        }
    hudcall::提示("点击并拖动己方城市即可出兵", 3);
    if (then) then(*o, *hud);
}

void 注册(const std::string& name, std::function<void(全局&, fh::HudRules&)> then) {
    RegisterShotScreen(name, [then = std::move(then)] { 战斗(then); });
}
}  // namespace

void RegisterHudShots() {
    注册("游戏Panel", nullptr);
    // The faction screen on the nearest other faction, opened as the HUD's faction button does.
    注册("势力Panel", [](全局& o, fh::HudRules& h) {
        for (城* c : o.listC)
            if (c && c->S && c->S->所属 > 0 && c->S->所属 != o.player) {
                o.更换选城(c);
                break;
            }
        if (h.城市势力信息b()) ui::UIManager::O().ShowPanel<ui::势力Panel>();
    });
    注册("游戏Panel/奖励", [](全局&, fh::HudRules& h) {
        h.生成奖励();
        h.选奖励(2);
    });
    注册("游戏Panel/胜利", [](全局& o, fh::HudRules& h) {
        o.st->回合时长 = 95.7f;
        const 国* row = o.G(o.player);
        h.胜利处理(row ? row->nameX : std::string());
        hudcall::显示结算(true, false);
    });
    注册("游戏Panel/失败", [](全局& o, fh::HudRules& h) {
        o.st->回合时长 = 300;
        h.失败处理();
        hudcall::显示结算(false, true);
    });
    注册("游戏Panel/旧统计", [](全局& o, fh::HudRules& h) {
        o.set->旧统计 = true;
        h.势力强弱统计();
    });
    注册("游戏Panel/试炼", [](全局& o, fh::HudRules& h) {
        o.战役模式 = 3;
        o.jc->胜利进度s = 3;
        o.st->回合时长 = 400;
        h.进度组.shown = true;
        h.进度更改();
        h.时间.text = h.时间文字();
    });
    注册("游戏Panel/庆典", [](全局&, fh::HudRules& h) { h.庆典b(); });
    注册("游戏Panel/技能", [](全局& o, fh::HudRules& h) {
        // The leader's first active skill, cast a few seconds ago.
        国x* g = o.Gx(o.player);
        if (!g || !g->p || !g->p->lj) return;
        auto j = New<技能>();
        j->id = 3000;
        j->效果s->push_back(New<效果>(0, false, std::vector<float>{-1, 0, 1, 0}));
        g->p->lj->push_back(j);
        o.st->cd = List<float>::New({12.4f});
        h.右下按钮调节();
        h.技能按钮帧(0);
    });
    注册("游戏Panel/兵种", [](全局& o, fh::HudRules& h) {
        if (o.mode) o.mode->禁止兵种 = false;
        h.兵种b();
    });
    注册("统计Panel", [](全局& o, fh::HudRules&) {
        // A few neutral towns go to other factions, so that an ally, a truce and a nemesis each show
        // their row colour.
        const int owners[] = {3, 4, 5, 6};
        size_t k = 0;
        for (城* c : o.listC)
            if (c && c->S && c->S->所属 == 0 && k < std::size(owners)) {
                c->S->所属 = owners[k++];
                c->变UI();
            }
        for (int id = 1; id < o.listGx.Count(); ++id)
            if (国x* g = o.Gx(id)) g->暴露 = true;
        if (国x* me = o.Gx(o.player)) {
            o.Add同盟(o.player, 3, false);
            Set停战(*me, 4, 5, false);
            if (国x* g = o.Gx(5)) g->宿敌 = o.player;
        }
        // Pressed once the HUD is wired, as a player would.
        if (Scene* scene = Scene::Current())
            scene->NextFrame([] {
                if (auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>()) hud->统计->Click();
            });
    });
    // The system menu over the paused battle, as the map button opens it.
    注册("GamingPanel", [](全局&, fh::HudRules& h) {
        if (h.地图按钮b()) ui::UIManager::O().ShowPanel<ui::GamingPanel>();
    });
    注册("游戏Panel/选国", [](全局& o, fh::HudRules&) {
        // Free conquest: the same map set up again with the faction choice.
        o.战役模式 = 0;
        o.游戏状态初始化(false, false);
        o.地图初始化(false);
    });
}

}  // namespace fh::app
