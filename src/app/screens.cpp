#include "app/screens.h"

namespace fh::app {

void RegisterScreens() {
    RegisterBeginShots();
    RegisterChoiceShots();
    RegisterHudShots();
    RegisterNoticeShots();
    RegisterMapShots();
}

}  // namespace fh::app
