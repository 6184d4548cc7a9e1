/*
 * Calls the screens' registration functions in one place; RunShot needs this done before it looks
 * up a --screen name.
 */
#include "app/screens.h"

namespace fh::app {

void RegisterScreens() {
    RegisterBeginShots();
    RegisterChoiceShots();
    RegisterHudShots();
    RegisterAfterBattleShots();
    RegisterProfileShots();
    RegisterNoticeShots();
    RegisterMapShots();
    RegisterTerrainShots();
    RegisterEffectShots();
    RegisterFactionEditorShots();
    RegisterMapEditorShots();
}

}  // namespace fh::app
