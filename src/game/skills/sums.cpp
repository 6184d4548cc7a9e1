// The weighted sums of passive effects: every rule that owns a quantity asks for the matching effects of
// a faction leader's skills, each weighted by its skill's multiplier. A plain double loop, no caching:
// conditions change with the battle and chance conditions roll anew.

#include <algorithm>
#include <cmath>

#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_text.h"

namespace fh {

namespace {

// An effect whose amount l[0] exists and is a finite number (a damaged file gives no effect).
bool 有量(const 效果& e) {
    return e.l.Count() >= 1 && std::isfinite((*e.l)[0]);
}

const List<Ref<技能>>* 技能表(const 国x* g) {
    if (!g || !g->p || !g->p->lj) return nullptr;
    return &g->p->lj;
}

}  // namespace

bool 取索引(float v, int n, int& out) {
    if (!std::isfinite(v)) return false;
    float t = std::trunc(v);
    if (t < 0 || t >= static_cast<float>(n)) return false;
    out = static_cast<int>(t);
    return true;
}

float 技能和::结算(float x) const {
    return F + xs() * x;
}

float 技能和::xs() const {
    return std::max(0.0f, 1 + P);
}

技能和 技能求和(const 国x* g, int id, const 技能环境& env) {
    技能和 s;
    const auto* lj = 技能表(g);
    if (!lj) return s;
    for (const auto& j : **lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            if (!e || e->id != id || !有量(*e)) continue;
            float m = 满足(*j, g->id, env.所属2, env.c, env.c2, env.b, env.b2, env.bd, env.兵种);
            if (m == 0) continue;
            float term = m * (*e->l)[0];
            (e->百分比 ? s.P : s.F) += term;
        }
    }
    return s;
}

float 技能结算(const 国x* g, int id, float x) {
    // Without skills there is no sum at all, not the base.
    if (!技能表(g) || (*技能表(g))->empty()) return 0;
    return 技能求和(g, id, {}).结算(x);
}

float 技能结算xs(const 国x* g, int id) {
    if (!技能表(g)) return 1;
    return 技能求和(g, id, {}).xs();
}

float 技能结算add(const 国x* g, int id) {
    return 技能表(g) ? 技能求和(g, id, {}).F : 0.0f;
}

float 技能结算92(const 国x* g, int 类, float x) {
    const auto* lj = 技能表(g);
    if (!lj) return 0;
    技能和 s;
    for (const auto& j : **lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            if (!e || e->id != 效果码::属性效果 || !有量(*e) || e->l.Count() < 2 ||
                (*e->l)[1] != static_cast<float>(类))
                continue;
            float m = 满足(*j, g->id, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
            if (m == 0) continue;
            (e->百分比 ? s.P : s.F) += m * (*e->l)[0];
        }
    }
    return s.结算(x);
}

float 技能结算91(const 国x* g, int 类1) {
    const auto* lj = 技能表(g);
    if (!lj) return 0;
    const int n属性 = g->p->属性.Length();
    for (const auto& j : **lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            int src = 0;
            if (!e || e->id != 效果码::属性计入 || !有量(*e) || e->l.Count() < 3 ||
                (*e->l)[1] != static_cast<float>(类1))
                continue;
            // A source attribute that names no entry gives nothing and does not end the walk.
            if (!取索引((*e->l)[2], n属性, src)) continue;
            float m = 满足(*j, g->id, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
            if (m == 0) continue;
            return m * static_cast<float>((*g->p->属性)[static_cast<size_t>(src)]) * (*e->l)[0];
        }
    }
    return 0;
}

float 技能结算P(int id, int 所属) {
    全局* o = 全局::O;
    if (!o) return 0;
    if (所属 < 0) 所属 = o->player;
    const 国x* g = o->Gx(所属);
    const auto* lj = 技能表(g);
    if (!lj) return 0;
    float P = 0;
    for (const auto& j : **lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            if (!e || e->id != id || !e->百分比 || !有量(*e)) continue;
            float m = 满足(*j, 所属, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
            if (m == 0) continue;
            P += m * (*e->l)[0];
        }
    }
    return P;
}

List<float> get技能X(int id, int 所属, bool 百分比) {
    全局* o = 全局::O;
    if (!o) return nullptr;
    if (所属 == -1)
        所属 = o->player;
    else if (所属 < 0)
        return nullptr;
    const 国x* g = o->Gx(所属);
    if (!g || !g->p) return nullptr;
    return get技能X(*g->p, id, 百分比);
}

void 绑定战场查询() {
    技能池::Set奖励环境源([] {
        奖励环境 env;
        const 全局* o = 全局::O;
        if (!o) return env;
        if (o->st) env.回合时长 = o->st->回合时长;
        if (const 国x* g = o->Gx(o->player)) {
            env.leader = g->p.get();
            env.城数 = g->城数;
        }
        return env;
    });
    Set势力名查询([](int id) -> std::optional<std::string> {
        const 全局* o = 全局::O;
        const 国* row = o ? o->G(id) : nullptr;
        if (!row) return std::nullopt;
        return row->nameX;
    });
}

}  // namespace fh
