/*
 * Turns a troop's contact into its outcome: a battle, a merge, a terrain loss or an arrival at a
 * city. OnTriggerEnter picks the case by the component it finds, while Update also calls 对城碰撞处理
 * directly once the troop stands on its target's centre. Both paths may report one arrival, so the
 * dying mark set by 兵消灭事件 is tested first.
 */
#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "game/battle/terrain.h"
#include "game/battle/troop_detail.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

using troop_detail::势力;
using troop_detail::显示兵力;

namespace {

// A leader's raw value list of the effect, and whether its first value beats a fresh draw.
bool 首值胜出(int code, int 所属) {
    const List<float> L = get技能X(code, 所属, true);
    return L.Count() >= 1 && Random::Value() < (*L)[0];
}

// B dissolves into A, which moves to the mean position weighted by men: with 300 in A and 100 in B
// it shifts a quarter of the way, and takes over B's recent terrain with the same 25% chance.
void 合并(兵& A, 兵& B) {
    const float nA = static_cast<float>(A.S->兵力), nB = static_cast<float>(B.S->兵力);
    if (nA + nB > 0) A.gameObject().SetPosition((A.position() * nA + B.position() * nB) * (1 / (nA + nB)));
    if (B.S->地形状态 != 0 && B.S->地形状态t < 5 && Random::Value() < nB / (nB + nA)) {
        A.S->地形状态 = B.S->地形状态;
        A.S->地形状态t = B.S->地形状态t;
    }
    A.S->兵力 = Tool::SaturateToInt(static_cast<int64_t>(A.S->兵力) + B.S->兵力);
    A.兵变化();
    // Read before the removal, which runs the elimination test. True also proves that the faction
    // state exists, so it is used unchecked below.
    const bool 领袖 = troop_detail::带领袖(B);
    B.兵消灭事件(0);
    if (领袖) {
        势力(A.S->所属)->行在 = A.S->id;
        A.王血变();
    }
}

// A terrain loss of c men may teach the faction's leader that terrain: the larger the loss against the
// faction's whole army, the likelier; the player learns at even odds, the computer by difficulty.
void 地形学习(const 兵& b, 国x& g, int terrain, int c) {
    const 全局* o = 全局::O;
    const int k = o && o->mode ? o->mode->地形适应 : 0;
    if (k < 1) return;
    const float army = static_cast<float>(g.兵力 + 10000);
    // The chance is c / (0.07 * k * army): with k 1 and army 20000 the divisor is 1400, so losing
    // 350 men passes a quarter of the time.
    if (!(Random::Value() * 0.07f * static_cast<float>(k) * army < static_cast<float>(c))) return;
    const float p = b.S->所属 == o->player ? 0.5f : static_cast<float>(o->难度) * 0.07f + 0.3f;
    if (!(Random::Value() < p)) return;
    if (g.p) 技能池::Get地形(terrain, *g.p);
}

void 地形伤害(兵& b, const 地形& z) {
    if (b.S->地形状态 != 0 && b.S->地形状态t <= 5) {
        // Still inside the window of the last entry: the new kind, no new loss.
        b.S->地形状态 = z.terrain;
        return;
    }
    // A fresh entry restarts the slowdown in Update and the 5 s window, even when no men are lost.
    b.S->地形状态 = z.terrain;
    b.S->地形状态t = 0;
    // Elephants cross poison unharmed.
    if (b.S->兵种 == 5 && z.terrain == 4) return;
    if (!(Random::Value() < z.概率)) return;

    const float F = b.技能地形(效果码::地形损耗, b.S->所属, &b);
    const float d = b.出发 ? Vec3::Distance(b.出发->position(), b.position()) : 0.f;
    // Distance from the departure city raises the loss: 12 units with F 1 give 2.0, so 损伤 0.1
    // costs a fifth, or a tenth when marching to an own city.
    float f = (d / 10 + 0.8f) * F;
    if (b.目标 && b.目标->S->所属 == b.S->所属) f /= 2;
    f = std::clamp(z.损伤 * f, 0.f, 1.f);
    const int c = Tool::SaturateToInt(static_cast<double>(f) * b.S->兵力 + 0.9);
    if (c >= 1) {
        if (全局::O && b.S->所属 == 全局::O->player)
            全局::漂浮地形伤("-" + std::to_string(c), b.position(), {0, 1, 0, 1}, -1, 1);
        国x* g = 势力(b.S->所属);
        if (g) g->tr_dead += c;
        b.S->兵力 -= c;
        if (g) 地形学习(b, *g, z.terrain, c);
        显示兵力(b);
        troop_detail::体色(b, {1, 0, 0, 1});
        b.S->HurtT = 1;
    }
    if (b.S->兵力 <= 0) {
        b.兵消灭事件(0.45f);
        b.寻找新都();
    }
}

}  // namespace

void 兵::OnTriggerEnter(GameObject& other) {
    if (!全局::O || !全局::O->gaming || S->dying) return;
    if (城* c = other.GetComponent<城>()) {
        对城碰撞处理(c);
        return;
    }
    if (兵* b = other.GetComponent<兵>()) {
        if (b->S->dying) return;
        if (b->S->所属 != S->所属) {
            if (is同盟(b->S->所属)) return;
            // A won evasion marks both troops; the next hostile contact between marked troops uses
            // the marks up, so the same contact reported from the other side starts no battle.
            if (突围 && b->突围) {
                突围 = b->突围 = false;
                return;
            }
            if (首值胜出(效果码::免野战, S->所属) || 首值胜出(效果码::免野战, b->S->所属)) {
                突围 = b->突围 = true;
                return;
            }
            野战处理(b);
        } else if (目标 == b->目标 && S->life > b->S->life) {
            // Strictly more life decides who absorbs, so the pair cannot merge both ways; equal
            // lives stay apart.
            合并(*this, *b);
        }
        return;
    }
    if (地形* z = other.GetComponent<地形>()) 地形伤害(*this, *z);
}

void 兵::对城碰撞处理(城* c) {
    if (!c || S->dying || c == 出发) return;
    const int n = S->兵力;
    // Callers settle the city's men and owner first, because the removal in here tests the
    // faction's elimination.
    auto 入城 = [&] {
        const bool 领袖 = troop_detail::带领袖(*this);
        troop_detail::关闭碰撞(*this);
        兵消灭事件(0);
        if (领袖) {
            国x* g = 势力(S->所属);
            g->行在 = -1;
            g->都城 = c->S->id;
            c->王血变();
        }
    };

    if (c->S->所属 == S->所属) {
        if (c != 目标) return;
        c->S->兵力 = Tool::SaturateToInt(static_cast<int64_t>(c->S->兵力) + n);
        // Earlier arrivals fade with 新进t: 200 men at 0.25 count as 150, and 100 new ones make 250.
        c->S->新进兵力 = Tool::SaturateToInt(
            static_cast<double>(n) + Tool::SaturateToInt(static_cast<double>((1 - c->S->新进t) * c->S->新进兵力)));
        c->S->新进t = 0;
        c->变兵力();
        入城();
        return;
    }
    if (S->入侵 && c != 目标 && c->S->所属 == 0) return;
    if (!is同盟(c->S->所属)) {
        攻城处理(c);
        return;
    }
    if (c != 目标) return;
    if (首值胜出(效果码::接管城市, S->所属)) {
        全局::漂浮文字("夺", c->position(), 1.2f, 1.5f);
        c->S->兵力 = Tool::SaturateToInt(static_cast<int64_t>(c->S->兵力) + n);
        c->变更所属(S->所属);
        入城();
        return;
    }
    // Must precede 撤退, which swaps 出发 and 目标; afterwards c is the departure city and its contacts
    // are ignored.
    if (出发 && std::find(出发->定时目标s.begin(), 出发->定时目标s.end(), c) != 出发->定时目标s.end())
        出发->清空某兵线(c);
    撤退();
}

std::optional<float> troop_detail::百分比系数(int id, int 所属1, int 所属2, 城* c1, 城* c2, 兵* b1, 兵* b2) {
    国x* g = 势力(所属1);
    if (!g || !g->p || !g->p->lj) return std::nullopt;
    float a = 1;
    for (const Ref<技能>& j : *g->p->lj) {
        if (!j || !j->效果s) continue;
        for (const Ref<效果>& e : *j->效果s) {
            if (!e || e->id != id || !e->百分比 || e->l.Count() < 1) continue;
            const float m = 满足(*j, 所属1, 所属2, c1, c2, b1, b2, nullptr, -1);
            // Effects add up rather than multiply: 0.2 and -0.5, both with m 1, give 0.7.
            if (m != 0) a += m * (*e->l)[0];
        }
    }
    return a;
}

float 兵::技能地形(int id, int 所属1, 兵* b1) {
    const std::optional<float> a = troop_detail::百分比系数(id, 所属1, 0, nullptr, nullptr, b1, nullptr);
    return a ? std::max(*a, 0.f) : 1.f;
}

}  // namespace fh
