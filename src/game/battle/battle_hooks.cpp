/*
 * Keeps the table of battle systems, filled with the default objects on first use, and sends a
 * city's building calls to whichever system is installed at that moment.
 */
#include "game/battle/battle_hooks.h"

#include "game/battle/area_skills.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "game/battle/city_ai.h"
#include "game/battle/fog.h"
#include "game/battle/poison_circle.h"

namespace fh {

int BuildingHooks::有建筑(const 城& c, int kind) const {
    if (!c.S || !c.S->Bds) return -1;
    for (const auto& b : *c.S->Bds)
        if (b && b->id == kind) return b->level;
    return -1;
}

BattleHooks& Hooks() {
    static BattleHooks h{&默认建筑(), &默认毒圈(), &默认迷雾(), &默认城AI(), &默认区域()};
    return h;
}

void ResetHooks() {
    // The default objects themselves are reset, even if others are installed when this runs.
    默认迷雾().复位();
    默认毒圈().复位();
    Hooks() = BattleHooks{&默认建筑(), &默认毒圈(), &默认迷雾(), &默认城AI(), &默认区域()};
}

int 城::有建筑(int id) const {
    return Hooks().建筑->有建筑(*this, id);
}
void 城::建筑瞬发(int id) {
    Hooks().建筑->建筑瞬发(*this, id);
}

}  // namespace fh
