// Stand-ins for rules the dispatch, change of owner and commands call that their owners have not landed
// yet. Each is weak, so the owner's definition replaces it at link time; delete an entry once it lands.

#include "game/battle/commands.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"

#define FH_PENDING [[gnu::weak]]

namespace fh {

// ---- setup.cpp (A2) ----
FH_PENDING void 全局::试炼重载() {}

// ---- troop.cpp (C) ----
FH_PENDING void 兵::画警告线() {}

}  // namespace fh
