#include "app/screens.h"

namespace fh::app {

void RegisterScreens() {
    RegisterBeginShots();
    RegisterChoiceShots();
    RegisterHudShots();
    RegisterNoticeShots();
    RegisterFogShots();
}

}  // namespace fh::app
