#include "app/app.h"
#include "app/screens.h"

namespace fh::app {

void RegisterChoiceShots() {}

}  // namespace fh::app
