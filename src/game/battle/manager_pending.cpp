// Stand-ins, weak so that their owners' definitions replace them without a clash, for the calls the game
// manager makes into parts that are still being written. Each owner deletes its entries here.

#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"

namespace fh {

// Map set-up (setup.cpp).
[[gnu::weak]] void 全局::迷雾end() {
    foging = false;
    showF = false;
    Hooks().迷雾->关闭();
}
[[gnu::weak]] void 全局::天道展示全图() {}

}  // namespace fh
