#pragma once
// Area strikes on troops (damage, speed, retreat) and the timed city buffs, installed as Hooks().区域.

#include "engine/core/scene.h"
#include "game/battle/battle_hooks.h"

namespace fh {

// The ticking object of one timed buff: applies its record's effects to its city every interval.
class 城buff : public Component {
  public:
    Ref<城buffX> S = New<城buffX>();
    城* c = nullptr;
    void Start() override;
    void Update(float dt) override;
    // One tick of dt seconds; false once the buff has run out and left its city's list.
    bool Tick(float dt);
    static float 技能结算(const 城* c, int id, float x);
    static float 技能结算xs(const 城* c, int id);
};

class AreaSkills : public AreaHooks {
  public:
    void 范围伤害(Vec3 v, float r, float x, int y, int 施放者, bool 免伤, bool 显示) override;
    void 范围加减速(Vec3 v, float r, float x, float y, int 施放者, bool 对敌, bool 对己, bool 显示) override;
    void 范围撤退(Vec3 v, float r, int 施放者) override;
    void 启动Buff(城& c, const Ref<城buffX>& buff) override;
    float Buff技能结算(const 城& c, int id, float x) const override;
    float Buff技能结算xs(const 城& c, int id) const override;
};

AreaSkills& 默认区域();

}  // namespace fh
