#pragma once
// The eight building slots of a city: prices that double with every building standing, purchases paid
// from the owner's treasury, and the immediate effects. Installed as Hooks().建筑.

#include "game/battle/battle_hooks.h"

namespace fh {

struct Building;
struct Person;

class 建筑规则 final : public BuildingHooks {
  public:
    // Building.初始: a fresh slot list, one unbuilt slot per kind (none while buildings are off).
    static void 初始(城& c, int mode);
    // Sum of the levels of the city's slots (a missing list is made first).
    static int 建筑总数(城& c);

    int 有建筑(const 城& c, int kind) const override;
    void 建筑瞬发(城& c, int kind) override;
    void 建筑花费(城& c) override;
    bool 造建筑(城& c, int kind) override;
    // Buys slot bd of city c; 显示 is the player's path (hints).
    bool 造建筑(城& c, Building& bd, bool 显示);
    // Skill effects 31 (free buildings) and 32 (troop-type change) of leader p.
    void 技能免费建筑(城& c, Person& p);
};

建筑规则& 默认建筑();

}  // namespace fh
