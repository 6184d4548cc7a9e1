#pragma once
// Small helpers shared by the troop's rule files (troop*.cpp, field_battle.cpp, siege.cpp).

#include <functional>
#include <optional>
#include <string>

#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"

namespace fh::troop_detail {

// The faction state of a faction id in the running battle, or null.
inline 国x* 势力(int id) {
    return 全局::O ? 全局::O->Gx(id) : nullptr;
}

inline void 显示兵力(兵& b) {
    if (b.显示) (*b.显示)->text = std::to_string(b.S->兵力);
}

inline void 攻击姿态(兵& b) {
    if (b.animator) b.animator->animator().SetBool("attack", true);
    b.S->atkT = 0.5f;
}

inline void 体色(兵& b, Color c) {
    if (b.兵体) (*b.兵体)->color = c;
}

// Whether the faction carries its leader with this troop.
inline bool 带领袖(const 兵& b) {
    国x* g = 势力(b.S->所属);
    return g && g->行在 == b.S->id;
}

// The troop's own trigger collider, switched off for the rest of the contact dispatch.
void 关闭碰撞(兵& b);

// The marker and figure colour of the troop's type (troop_draw.cpp).
void 画类型(兵& b);

// 1 + Σ m × l[0] over the percent effects of code id among the leader's skills of faction 所属1, m being
// the skill's condition value in the given context (0 skips the effect); none without a leader or skills.
std::optional<float> 百分比系数(int id, int 所属1, int 所属2, 城* c1, 城* c2, 兵* b1, 兵* b2);

// One side of a combat coefficient: its faction, whether its leader's raw effects count (a neutral
// city's do not) and its skill sums by code.
struct 一方 {
    int 所属 = 0;
    bool 可查 = true;
    std::function<float(int)> T;
};
struct 系数 {
    float v = 1;
    bool 暴击 = false;
};
// X's coefficient against Y: fixed by 89/90, else the random base r with the bonus of code 加成码 and 51,
// the celebration bonus and the critical hit, times 乘; then capped by Y's 93.
系数 战斗系数(const 一方& X, const 一方& Y, float r, int 加成码, float 庆典, float 乘 = 1);

// The loss ratio floating over a battle for the player's side, unless hidden or only observed.
void 显示损失比(int 所属A, int 所属B, int LA, int LB, bool 暴击A, bool 暴击B, Vec3 where);

// Gold from a skill sum, truncated to an integer.
void 加金(国x* g, double x);

}  // namespace fh::troop_detail
