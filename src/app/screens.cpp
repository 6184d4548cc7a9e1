#include "app/screens.h"

namespace fh::app {

void RegisterScreens() {
    RegisterBeginShots();
    RegisterChoiceShots();
    RegisterHudShots();
    RegisterAfterBattleShots();
    RegisterNoticeShots();
    RegisterMapShots();
    RegisterTerrainShots();
    RegisterEffectShots();
}

}  // namespace fh::app
