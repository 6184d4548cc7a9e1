#include "app/app.h"
#include "app/screens.h"

namespace fh::app {

void RegisterBeginShots() {}

}  // namespace fh::app
