#include "app/app.h"
#include "app/screens.h"
#include "engine/sdl/stage.h"
#include "ui/encyclopedia_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

void RegisterEffectShots() {
    // No screen leads to the encyclopedia: it opens on its first entry as the framework shows it.
    RegisterShotScreen("百科Panel", [] {
        if (Stage* stage = Stage::Current()) BuildGameScene(*stage);
        ui::UIManager::O().ShowPanel<ui::百科Panel>();
    });
}

}  // namespace fh::app
