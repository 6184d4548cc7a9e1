#include "app/app.h"
#include "app/screens.h"

namespace fh::app {

void RegisterHudShots() {}

}  // namespace fh::app
