#pragma once
// What the battle's systems (buildings, the poison circle, the fog of war, the city AI, area strikes and
// timed buffs) offer the battle. Each is one interface whose defaults do nothing, so a battle (or a test)
// runs without them; a system installs its own object in Hooks().

#include <memory>

#include "engine/core/vec.h"
#include "records/city_records.h"

namespace fh {

class 城;
struct 国x;

// Buildings of a city.
class BuildingHooks {
  public:
    virtual ~BuildingHooks() = default;
    // Level of the city's slot of this kind, -1 when it has none.
    virtual int 有建筑(const 城& c, int kind) const;
    // The immediate effect of a building of this kind.
    virtual void 建筑瞬发(城& c, int kind) {
        (void)c;
        (void)kind;
    }
    // Recomputes the city's building price S.建筑花费 (and the HUD's price label for the selected city).
    virtual void 建筑花费(城& c) { (void)c; }
    // Pays for and builds one level of this kind when the owner's gold and the slot allow; true when built.
    virtual bool 造建筑(城& c, int kind) {
        (void)c;
        (void)kind;
        return false;
    }
};

// The shrinking poison circle.
class PoisonHooks {
  public:
    virtual ~PoisonHooks() = default;
    // The per-second effect on the cities.
    virtual void 影响() {}
    // Resets the circle for a new battle.
    virtual void 复原() {}
    // Restores the circle from a save.
    virtual void Load(float x, float y, float r) {
        (void)x;
        (void)y;
        (void)r;
    }
    // Centre of the bounding box of the active cities.
    virtual Vec3 地图中心() const { return {}; }
    // Hides the circle's object (end of a battle).
    virtual void 隐藏圈() {}
    // The circle as a save stores it.
    virtual Vec3 中心() const { return {}; }
    virtual float 大小() const { return 0; }
};

// The fog of war: a vision disc around the player's leader.
class FogHooks {
  public:
    virtual ~FogHooks() = default;
    // Whether a fog system is installed: the cities' fog step (who is in sight, what withers) runs only
    // with one, so a trial without it never abandons the player's cities outside a disc nobody moves.
    virtual bool 生效() const { return false; }
    // Centre of the vision disc and its integer radius.
    virtual Vec3 视野() const { return {}; }
    virtual int r() const { return 12; }
    // Shows the fog and its disc with radius 14, tracking faction g.
    virtual void 开启(国x* g) { (void)g; }
    // Hides the fog; no faction is tracked.
    virtual void 关闭() {}
};

// The decisions of computer-led cities.
class CityAiHooks {
  public:
    virtual ~CityAiHooks() = default;
    // One frame of a computer-led city's decisions; 试炼 picks the trial form.
    virtual void 决策(城& c, bool 试炼) {
        (void)c;
        (void)试炼;
    }
};

// Area strikes on troops and the ticking of timed city buffs.
class AreaHooks {
  public:
    virtual ~AreaHooks() = default;
    virtual void 范围伤害(Vec3 v, float r, float x, int y, int 施放者, bool 免伤, bool 显示) {
        (void)v, (void)r, (void)x, (void)y, (void)施放者, (void)免伤, (void)显示;
    }
    virtual void 范围加减速(Vec3 v, float r, float x, float y, int 施放者, bool 对敌, bool 对己, bool 显示) {
        (void)v, (void)r, (void)x, (void)y, (void)施放者, (void)对敌, (void)对己, (void)显示;
    }
    virtual void 范围撤退(Vec3 v, float r, int 施放者) { (void)v, (void)r, (void)施放者; }
    // Starts the ticking object of a buff the city has just stored in S.buffs.
    virtual void 启动Buff(城& c, const Ref<城buffX>& buff) { (void)c, (void)buff; }
    // x with the city's buffs of effect id folded in, and the buff factor of effect id.
    virtual float Buff技能结算(const 城& c, int id, float x) const {
        (void)c, (void)id;
        return x;
    }
    // A factor: 1 leaves a bonus as it is (a buff of an effect the leader lacks changes nothing).
    virtual float Buff技能结算xs(const 城& c, int id) const {
        (void)c, (void)id;
        return 1;
    }
};

// The installed systems; each member is never null (ResetHooks puts the defaults back).
struct BattleHooks {
    BuildingHooks* 建筑;
    PoisonHooks* 毒圈;
    FogHooks* 迷雾;
    CityAiHooks* 城AI;
    AreaHooks* 区域;
};
BattleHooks& Hooks();
void ResetHooks();

}  // namespace fh
