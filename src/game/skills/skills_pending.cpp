// Stand-ins for rules the live skills call that their owners have not landed yet. Each is a weak
// definition, so the owner's own definition replaces it at link time; delete an entry once its owner's
// file defines it.

#include "game/battle/manager_hud.h"

#define FH_PENDING [[gnu::weak]]

namespace fh::hudcall {

// ---- the HUD's rules (A3) ----
FH_PENDING void 庆典后处理(int x, bool free, float dt) {
    (void)x, (void)free, (void)dt;
}

}  // namespace fh::hudcall
