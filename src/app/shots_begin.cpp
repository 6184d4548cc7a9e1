#include "app/app.h"
#include "app/screens.h"
#include "engine/sdl/stage.h"
#include "ui/begin_panel.h"
#include "ui/mode_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
// The start screen and mode choice live in the game scene, as in the window.
void 游戏场景() {
    if (Stage* stage = Stage::Current()) BuildGameScene(*stage);
}
}  // namespace

void RegisterBeginShots() {
    // Past its intro: the buttons at rest (and on a first start, the update notes over them).
    RegisterShotScreen("BeginPanel", [] {
        游戏场景();
        if (auto* p = ui::UIManager::O().ShowPanel<ui::BeginPanel>()) p->跳过开场();
    });
    RegisterShotScreen("选战役Panel", [] {
        游戏场景();
        ui::UIManager::O().ShowPanel<ui::选战役Panel>();
    });
}

}  // namespace fh::app
