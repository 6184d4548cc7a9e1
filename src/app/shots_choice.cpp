#include "app/app.h"
#include "app/screens.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_pool.h"
#include "ui/level_panel.h"
#include "ui/person_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
// The choice screens over the game scene, as in the window; a campaign, so the first campaign map and
// its leader are shown.
void 选择用全局() {
    Stage* stage = Stage::Current();
    if (!stage || !BuildGameScene(*stage).manager) return;
    全局::O->战役模式 = 1;
}
}  // namespace

void RegisterChoiceShots() {
    RegisterShotScreen("选关Panel", [] {
        选择用全局();
        ui::UIManager::O().ShowPanel<ui::选关Panel>();
    });
    RegisterShotScreen("选人Panel", [] {
        选择用全局();
        if (!全局::O) return;
        (void)全局::O->Load战役(101);
        // A roster-like leader, so the grade icon and the skill colours show; only in memory.
        Ref<Person> p = NewPerson("赵云", 0);
        p->exp = 3000;
        p->总成长 = 0.19f;
        p->属性 = Arr<int>::New({32, 25, 28, 14, 12, 20});
        技能初始化(*p);
        if (Ref<技能> j = 技能池::Get核心(*p)) p->lj->push_back(j);
        if (Ref<技能> j = 技能池::Get主动(0, 0.3f)) p->lj->push_back(j);
        全局::O->预备p = p;
        ui::UIManager::O().ShowPanel<ui::选人Panel>();
    });
}

}  // namespace fh::app
