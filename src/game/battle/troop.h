#pragma once
// A marching troop: a component on its own object, holding its saved record S, the city it left and the
// city it marches to.

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "records/city_records.h"

namespace fh {

class 城;
class 地形;
class SpriteRenderer;
class WorldText;
class LineRenderer;
class TroopFigure;

class 兵 : public Component {
  public:
    Ref<兵Data> S = New<兵Data>();
    城* 出发 = nullptr;
    城* 目标 = nullptr;  // the troop does not move while none
    LineRenderer* lineATK = nullptr;
    SpriteRenderer* 底 = nullptr;
    SpriteRenderer* 兵框 = nullptr;
    SpriteRenderer* 环 = nullptr;
    SpriteRenderer* 兵体 = nullptr;
    WorldText* 显示 = nullptr;
    TroopFigure* animator = nullptr;
    GameObject* 皇冠 = nullptr;
    GameObject* 王血 = nullptr;
    float fogt = 0;
    bool 突围 = false;

    // Record, life cycle and march (troop.cpp; its owner declares the engine callbacks there too).
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void 兵变化();
    void 显隐(bool b);
    // mode: 1 battle (attack pose), 2 attrition or area skill (red flash), else no visual effect.
    void HurtXby(int x, 兵* attacker, int mode);
    void DieXby(兵* b, int mode);
    void 兵消灭事件(float t);
    void 寻找新都();
    void 王血变();
    void 撤退();
    bool is同盟(int id) const;
    void 画警告线();
    static 兵* 由id(int id);
    void Face(Vec3 v, float e);
    Vec3 position() const { return gameObject().position(); }

    // Contacts and terrain (troop_contacts.cpp).
    void OnTriggerEnter(GameObject& other) override;
    void 对城碰撞处理(城* c);
    float 技能地形(int id, int 所属1, 兵* b1);

    // Field battle (field_battle.cpp).
    static float 技能战力(int id, int 所属1, int 所属2, 兵* b1, 兵* b2, 城* c1, 城* c2);
    void 野战处理(兵* b);

    // Siege (siege.cpp).
    void 攻城处理(城* c);

    // Drawing (troop_draw.cpp): builds the figure, plates, label and crown as children of the troop's
    // object, coloured for its faction, when a view exists to draw them. The troop rules work without them.
    void 建模();
    // Registers the templates "兵" and one per troop type; done at start-up, again after Templates::Clear.
    static void 注册模板();
};

}  // namespace fh
