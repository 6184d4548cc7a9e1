/*
 * Settles a meeting of two troops in the open field and holds the coefficient, loss display and
 * gold helpers for it. 野战处理 first tries the outright kill, then gives each side a coefficient from
 * a random draw, skills, criticals and troop types. The ratio f of the two weighted strengths
 * decides the rest: the side with more strength survives with losses, the other dies, and equality
 * kills both. Triggers, the loss ratio and gold follow from the losses LA and LB.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/random.h"
#include "game/battle/troop_detail.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

using troop_detail::势力;
using troop_detail::显示兵力;

namespace {

// The first value list of the effect among the faction leader's skills, when it holds a value.
List<float> 首列(int code, int 所属) {
    List<float> L = get技能X(code, 所属, true);
    return L.Count() >= 1 ? L : List<float>();
}

// A fixed coefficient: the only value, or a draw between the first two.
float 定值(const List<float>& L) {
    return L.Count() >= 2 ? Random::Range((*L)[0], (*L)[1]) : (*L)[0];
}

bool 有xzb(int 所属) {
    国x* g = 势力(所属);
    return g && g->p && g->p->xzb;
}

const 兵种* 类型(int id) {
    if (!全局::O || id < 0 || id >= static_cast<int>(全局::O->listBZ.size())) return nullptr;
    return &全局::O->listBZ[static_cast<size_t>(id)];
}

void 记迎敌(国x* g, int 兵种, int64_t n) {
    if (!g || !g->迎敌 || 兵种 < 0 || 兵种 >= g->迎敌.Count()) return;
    int& e = (*g->迎敌)[static_cast<size_t>(兵种)];
    e = Tool::SaturateToInt(static_cast<int64_t>(e) + n);
}

// The field factor with the counters that match the enemy's tags, and the numerical advantage.
float 兵种系数(const 兵种& t, const 兵种& enemy, int n, int nEnemy) {
    float e = t.野战;
    for (const 克制& k : t.克制关系)
        for (const std::string& tag : enemy.标签)
            if (k.标签 == tag) e *= k.x;
    // Only the larger side gains: 3000 against 1000 with 优势 0.1 gives 0.1 × 2 = 0.2, a factor of
    // 1.2 unless 优势max is lower. The smaller side keeps 1.
    const float adv = t.优势 * static_cast<float>(n - nEnemy) / static_cast<float>(std::max(nEnemy, 1));
    return e * (adv >= 0 ? std::min(adv, t.优势max) + 1 : 1.f);
}

void 加兵(兵& b, double x) {
    b.S->兵力 = Tool::SaturateToInt(static_cast<double>(b.S->兵力) + Tool::SaturateToInt(x));
    显示兵力(b);
}

}  // namespace

troop_detail::系数 troop_detail::战斗系数(const 一方& X, const 一方& Y, float r, int 加成码, float 庆典,
                                          float 乘) {
    系数 out;
    List<float> fixed;
    if (X.可查 && 有xzb(X.所属)) fixed = 首列(效果码::固定战斗力, X.所属);
    if (!fixed && Y.可查 && 有xzb(Y.所属)) fixed = 首列(效果码::敌固定战斗力, Y.所属);
    // A side's own fixed value goes before one imposed by the enemy. It replaces the draw, the
    // bonuses, criticals and 乘; only the cap further down still applies to it.
    if (fixed) {
        out.v = 定值(fixed);
    } else {
        // The draw r moves the base between 0.875 and 1.125. The T values are signed shares around
        // 0, so they add up here instead of multiplying.
        out.v = r * 0.25f + 0.875f + X.T(加成码) + X.T(效果码::战斗力) + 庆典;
        const float ch = X.T(效果码::暴击率) + Y.T(效果码::受暴击率);
        if (Random::Value() < ch) {
            // Without skills a critical multiplies by 1.5. Chance beyond 1 is not lost when 溢出暴击
            // is present: at 1.2 with a value of 0.5 it adds 0.1 to k.
            float k = (X.T(效果码::暴击伤害) + 1.5f) * (Y.T(效果码::受暴击伤害) + 1);
            if (ch > 1)
                if (List<float> L85 = 首列(效果码::溢出暴击, X.所属)) k += (ch - 1) * (*L85)[0];
            out.v *= std::max(k, 0.f);
            out.暴击 = true;
        }
        out.v *= 乘;
    }
    if (Y.可查 && 有xzb(Y.所属))
        if (List<float> L93 = 首列(效果码::敌战斗力上限, Y.所属); L93 && out.v > (*L93)[0]) out.v = (*L93)[0];
    return out;
}

void troop_detail::显示损失比(int 所属A, int 所属B, int LA, int LB, bool 暴击A, bool 暴击B, Vec3 where) {
    全局* O = 全局::O;
    if (!O || (O->set && O->set->不战损比) || O->观察者) return;
    float ratio;
    bool crit;
    // The figure is enemy losses per own loss: 400 lost against 1000 shows 2.50. Fights without
    // the player show nothing.
    if (所属A == O->player) {
        ratio = static_cast<float>(LB) / static_cast<float>(std::max(LA, 1));
        crit = 暴击A;
    } else if (所属B == O->player) {
        ratio = static_cast<float>(LA) / static_cast<float>(std::max(LB, 1));
        crit = 暴击B;
    } else {
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(ratio));
    全局::漂浮系数(buf, where, crit, 1, 2);
}

void troop_detail::加金(国x* g, double x) {
    if (!g || !std::isfinite(x)) return;
    // Slightly below the int64 maximum, so the cast stays defined.
    constexpr double lim = 9.0e18;
    g->金 += static_cast<int64_t>(std::clamp(x, -lim, lim));
}

float 兵::技能战力(int id, int 所属1, int 所属2, 兵* b1, 兵* b2, 城* c1, 城* c2) {
    std::optional<float> a = troop_detail::百分比系数(id, 所属1, 所属2, c1, c2, b1, b2);
    if (!a) return 0;
    // The leader's attribute 1 feeds these two effects directly: 30 points add 0.30 to the factor.
    if (id == 效果码::战斗力 || id == 效果码::移动速度) *a += 0.01f * 势力(所属1)->属性x(1, true);
    float buff = 1;
    if (c1 && c1->S && c1->S->buffs.Count() > 0) buff = Hooks().区域->Buff技能结算xs(*c1, id);
    // Turns a factor into a share around 0, so 1.2 becomes 0.2; a city's buff scales that share,
    // not the whole factor.
    return buff * (std::max(*a, 0.f) - 1);
}

void 兵::野战处理(兵* b) {
    全局* O = 全局::O;
    if (!O || !b || S->dying || b->S->dying) return;
    兵& A = *this;
    兵& B = *b;
    国x* gA = 势力(A.S->所属);
    国x* gB = 势力(B.S->所属);
    if (!gA || !gB) return;
    // Strengths are taken before anyone is hurt, because the losses and recoveries below are all
    // based on them.
    const int nA = A.S->兵力, nB = B.S->兵力;

    // Stratagem 402: a faction with fewer cities may cut the enemy down outright.
    if (O->st->Skill秒杀 == 0) {
        const int cA = A.S->所属 == 0 ? 1 : gA->城数;
        const int cB = A.S->所属 == 0 ? 1 : gB->城数;
        auto 斩 = [&](兵& w, 兵& l, int cL, int cW) {
            // The list holds the required lead in cities, the chance, and optionally a new value
            // for Skill秒杀, which blocks further tries while nonzero. With a lead of 3 and a chance
            // of 0.2, a faction with 2 cities facing one with 5 succeeds one time in five.
            const List<float> L = get技能X(效果码::野战秒杀, w.S->所属, true);
            if (L.Count() < 2 || !(static_cast<float>(cL) - (*L)[0] >= static_cast<float>(cW)) ||
                !(Random::Value() < (*L)[1]))
                return false;
            全局::漂浮文字("斩", w.position(), 1.2f, 1.5f);
            l.DieXby(&w, 1);
            w.HurtXby(w.S->兵力, &l, 1);
            O->st->Skill秒杀 = L.Count() >= 3 ? Tool::SaturateToInt(static_cast<double>((*L)[2])) : 0;
            return true;
        };
        if (斩(B, A, cA, cB) || 斩(A, B, cB, cA)) return;
    }

    const float rA = Random::Value();
    const float rB = Random::Value();
    auto 方 = [&](兵& X, 兵& Y) {
        troop_detail::一方 s;
        s.所属 = X.S->所属;
        s.T = [&X, &Y](int n) { return 技能战力(n, X.S->所属, Y.S->所属, &X, &Y, nullptr, nullptr); };
        return s;
    };
    const troop_detail::一方 sA = 方(A, B), sB = 方(B, A);
    auto 庆典 = [&](const 兵& X) { return X.S->所属 == O->player && O->jc->当前庆典 == 2 ? 0.25f : 0.f; };
    const troop_detail::系数 kA = troop_detail::战斗系数(sA, sB, rA, 效果码::野战战斗力, 庆典(A));
    const troop_detail::系数 kB = troop_detail::战斗系数(sB, sA, rB, 效果码::野战战斗力, 庆典(B));
    float a = kA.v, c = kB.v;

    if (!O->mode->禁止兵种) {
        const 兵种* tA = 类型(A.S->兵种);
        const 兵种* tB = 类型(B.S->兵种);
        if (tA && tB) {
            a *= 兵种系数(*tA, *tB, nA, nB);
            c *= 兵种系数(*tB, *tA, nB, nA);
        }
        记迎敌(gA, B.S->兵种, nB);
        记迎敌(gB, A.S->兵种, nA);
    }
    // A coefficient at or below 0 would turn losses into gains; both sides keep at least 0.01.
    a = std::max(a, 0.01f);
    c = std::max(c, 0.01f);

    const bool 领A = gA->行在 == A.S->id;
    const bool 领B = gB->行在 == B.S->id;
    // 王血 joins as flat strength where the leader travels, not scaled by the coefficient. With a =
    // 1.2, 1000 men and 300 王血 against 1000 men at c = 1, f is 1500 / 1000 = 1.5.
    const double num = static_cast<double>(a) * nA + (领A ? gA->王血 : 0);
    const double den = static_cast<double>(c) * nB + (领B ? gB->王血 : 0);
    // No strength on either side counts as a draw; strength on A's side alone gives infinity, so A
    // loses nobody.
    const double f = den > 0 ? num / den : (num > 0 ? std::numeric_limits<double>::infinity() : 1.0);

    int LA, LB;
    auto R = [](兵& X, 兵& Y, int n) {
        return 技能战力(n, X.S->所属, Y.S->所属, nullptr, nullptr, nullptr, nullptr);
    };
    if (f > 1) {
        // At f = 1.5 a troop of 1000 loses 667 and HurtXby gets the 333 left. Rounding up can take
        // the last man when f is barely above 1.
        LA = Tool::SaturateToInt(std::ceil(nA / f));
        A.HurtXby(nA - LA, &B, 1);
        // A winner that lost every man is gone; nothing comes back to it.
        if (!A.S->dying)
            加兵(A, static_cast<double>(R(A, B, 效果码::胜后回复)) * LA +
                        static_cast<double>(R(A, B, 效果码::胜后吸收)) * nB);
        B.DieXby(&A, 1);
        LB = nB;
        if (gA->行在 == A.S->id) {
            // The leader's 王血 shrinks by the same share as the troop: 300 at f = 1.5 loses 200.
            gA->王血 -= Tool::SaturateToInt(gA->王血 / f);
            A.王血变();
            触发处理(条件码::亲征歼敌, gA, nullptr, nullptr, &A, &B, 0, 0);
            触发处理(条件码::领袖获胜, gA, nullptr, nullptr, &A, &B, 0, 0);
        }
        // 领B was read before B died, so this does not depend on what DieXby does to 行在.
        if (领B) gB->王血 = 0;
        触发处理(条件码::歼敌, gA, nullptr, nullptr, &A, &B, 0, 0);
    } else if (f < 1) {
        LB = Tool::SaturateToInt(std::ceil(f * nB));
        B.HurtXby(nB - LB, &A, 1);
        if (!B.S->dying)
            加兵(B, static_cast<double>(R(B, A, 效果码::胜后回复)) * LB +
                        static_cast<double>(R(B, A, 效果码::胜后吸收)) * nA);
        A.DieXby(&B, 1);
        LA = nA;
        if (领A) gA->王血 = 0;
        if (gB->行在 == B.S->id) {
            gB->王血 -= Tool::SaturateToInt(f * gB->王血);
            B.王血变();
            触发处理(条件码::亲征歼敌, gB, nullptr, nullptr, &B, &A, 0, 0);
            触发处理(条件码::领袖获胜, gB, nullptr, nullptr, &B, &A, 0, 0);
        }
        触发处理(条件码::歼敌, gB, nullptr, nullptr, &B, &A, 0, 0);
    } else {
        B.DieXby(&A, 1);
        A.DieXby(&B, 1);
        LA = nA;
        LB = nB;
    }

    troop_detail::显示损失比(A.S->所属, B.S->所属, LA, LB, kA.暴击, kB.暴击,
                             (A.position() + B.position()) * 0.5f);

    // A critical counts as effective only when the enemy lost at least 1000 men.
    if (LB >= 1000 && kA.暴击) {
        gA->有效暴击 += 1;
        触发处理(条件码::大暴击, gA, nullptr, nullptr, &A, &B, 0, 0);
    }
    if (LA >= 1000 && kB.暴击) {
        gB->有效暴击 += 1;
        触发处理(条件码::大暴击, gB, nullptr, nullptr, &B, &A, 0, 0);
    }

    // 杀伤换金 pays for the enemy's losses and 损失换金 for one's own; fractions are cut, so a rate of 0.1
    // on 667 men pays 66.
    troop_detail::加金(gB, static_cast<double>(sB.T(效果码::杀伤换金)) * LA);
    troop_detail::加金(gA, static_cast<double>(sA.T(效果码::杀伤换金)) * LB);
    troop_detail::加金(gB, static_cast<double>(sB.T(效果码::损失换金)) * LB);
    troop_detail::加金(gA, static_cast<double>(sA.T(效果码::损失换金)) * LA);
}

}  // namespace fh
