#include "app/app.h"
#include "app/screens.h"

namespace fh::app {

void RegisterNoticeShots() {}

}  // namespace fh::app
