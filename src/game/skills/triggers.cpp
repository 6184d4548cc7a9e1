// Triggers and immediate effects: a game event fires a trigger code for a faction, and every skill of its
// leader that carries the code applies each of its effects once. Casts and ticks of timed city buffs apply
// effects through the same routine, 触发处理2.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

// The effect's value i, or false when the list is shorter.
bool 值(const 效果& e, int i, float& out) {
    if (i < 0 || i >= e.l.Count()) return false;
    out = (*e.l)[static_cast<size_t>(i)];
    return true;
}

int64_t 截64(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// v + a with a truncated, saturated; never below lo.
int 加(int v, double a, int lo) {
    return std::max(lo, Tool::SaturateToInt(static_cast<int64_t>(v) + Tool::SaturateToInt(a)));
}

int 夹(double v, int lo, int hi) {
    return std::clamp(Tool::SaturateToInt(v), lo, std::max(lo, hi));
}

std::string 名字(const Person& p) {
    return p.nameX.null() ? p.NameX.str() : p.nameX.str();
}

// The faction's capital when it still owns it, else its first city in list order; null when it owns none.
城* 首都(const 国x& g) {
    if (g.都城 != -1) {
        城* cap = 城::由id(g.都城);
        if (cap && cap->S && cap->S->所属 == g.id) return cap;
    }
    if (!全局::O) return nullptr;
    for (城* c : 全局::O->listC)
        if (c && c->S && c->S->所属 == g.id) return c;
    return nullptr;
}

bool 是所选城(const 城* p) {
    return 全局::O && p && 全局::O->所选城 == p;
}

// Codes 100 and 101: a change of one stat of the city's record by l[1].
void 城市变化(const 效果& e, float d, 城& p) {
    float l0 = 0;
    float l1 = 0;
    int stat = 0;
    if (!值(e, 0, l0) || !值(e, 1, l1) || !p.S) return;
    if (!取索引(l1, 6, stat)) stat = 0;
    d *= l0;
    城Data& s = *p.S;
    const bool pct = e.百分比;
    switch (stat) {
        case 1:
            // A garrison never goes below 0.
            s.兵力 = 加(s.兵力, pct ? static_cast<double>(d) * s.实际max : d, 0);
            break;
        case 2:
            s.人口 = 加(s.人口, pct ? static_cast<double>(d) * s.实际人口上限 : d, 0);
            if (全局::O && 全局::O->mode && 全局::O->mode->人口mode == 1)
                s.人口 = std::min(s.人口, s.实际人口上限);
            break;
        case 4:
            s.城防 = 夹((pct ? static_cast<double>(d) * s.最大城防 : d) + s.城防, 0, s.最大城防);
            break;
        case 5:
            s.荒废 = 夹((pct ? static_cast<double>(d) * 10000 : d) + s.荒废, 0, 10000);
            break;
        default:
            break;
    }
    p.变();
    p.显示城防();
}

// Codes 103 and 104: f points to one attribute (l1 = −1 a random one), with the notice.
void 加属性(国x& g, float l1, int f) {
    Person* p = g.p.get();
    if (!p || !p->属性) return;
    int idx = 0;
    std::string 文;
    if (l1 == -1) {
        idx = Random::Range(0, 6);
        文 = 名字(*p) + "随机属性提高" + std::to_string(f);
    } else if (取索引(l1, 6, idx)) {
        文 = 名字(*p) + std::string(文字::能力[static_cast<size_t>(idx)]) + "提高" + std::to_string(f);
    } else {
        return;
    }
    if (idx >= p->属性.Length()) return;
    int& a = (*p->属性)[static_cast<size_t>(idx)];
    a = Tool::SaturateToInt(static_cast<int64_t>(a) + f);
    hudcall::提示(文, 3);
}

// The chance rule of 150, 151 and 263: with a chance value l[1], a roll below d × l[1] lets the effect act
// at full strength (d becomes 1); without one the effect acts with d. False when it does not act.
bool 机会(const 效果& e, float& d) {
    float l1 = 0;
    if (值(e, 1, l1)) {
        if (!(Random::Value() < d * l1)) return false;
        d = 1;
        return true;
    }
    return d != 0;
}

bool 中心(城* c, 兵* b, Vec3& out) {
    if (c) {
        out = c->position();
        return true;
    }
    if (b) {
        out = b->position();
        return true;
    }
    return false;
}

void 城tick(const 效果& e, 城& p) {
    if (!p.S) return;
    const float f = 1 + 技能结算P(效果码::受技能伤害, p.S->所属);
    if (f <= 0) return;
    城Data& s = *p.S;
    // Values in order: troops added, troops scaled, population added, population scaled, walls added,
    // walls scaled, desolation added; every result kept within 0 and its cap.
    int* const 量[7] = {&s.兵力, &s.兵力, &s.人口, &s.人口, &s.城防, &s.城防, &s.荒废};
    const int 上限[7] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, s.最大城防, s.最大城防, 10000};
    const int n = std::min(e.l.Count(), 7);
    for (int i = 0; i < n; ++i) {
        const double v = static_cast<double>(f) * (*e.l)[static_cast<size_t>(i)];
        int& q = *量[i];
        q = 夹(i % 2 == 1 ? (v + 1) * q : v + q, 0, 上限[i]);
    }
    p.变兵力();
    if (是所选城(&p)) p.信息显示(0);
}

void 弃城(const 效果& e, 国x& g, 城& p) {
    if (!p.S) return;
    城Data& s = *p.S;
    float l0 = 0;
    float l1 = 0;
    float l2 = 0;
    const bool has2 = 值(e, 2, l2);
    if (s.所属 != g.id) {
        if (has2) s.荒废 = 夹(static_cast<double>(l2) * 10000 + s.荒废, 0, 10000);
        return;
    }
    if (!值(e, 0, l0)) return;
    const int lost = Tool::SaturateToInt(static_cast<double>(std::max(-1.0f, l0)) * s.人口);
    s.人口 = Tool::SaturateToInt(static_cast<int64_t>(s.人口) - lost);
    if (值(e, 1, l1)) g.金 += 截64(static_cast<double>(l1) * lost);
    if (has2) s.荒废 = 夹(static_cast<double>(l2) * 10000 + s.荒废, 0, 10000);
    s.城防 = std::max(s.城防 - s.兵力, 0);
    p.放弃城市(true, 0);
    if (是所选城(&p)) p.信息显示(0);
}

// Code 262: the player's generic and capital skills go into g's leader, the very records.
void 复制玩家技能(国x& g) {
    全局* o = 全局::O;
    if (!o || g.id == o->player || g.id == 0 || !g.p) return;
    const 国x* pl = o->Gx(o->player);
    if (!pl || !pl->p || !pl->p->lj || pl->p == g.p) return;
    if (!g.p->lj) g.p->lj = List<Ref<技能>>::New();
    auto& mine = *g.p->lj;
    for (const Ref<技能>& s : *pl->p->lj) {
        if (!s || !((s->id >= 0 && s->id <= 999) || (s->id >= 2000 && s->id <= 2999))) continue;
        bool done = false;
        for (auto& held : mine) {
            // A record copied before is held already; appending it again would repeat it at every firing.
            if (held == s) {
                done = true;
                break;
            }
            if (held && held->id == s->id && held->x < s->x) {
                held = s;
                done = true;
                break;
            }
        }
        if (!done) mine.push_back(s);
    }
}

}  // namespace

void 触发处理(int id, 国x* g, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡) {
    触发处理g(id, g, nullptr, c, c2, b, b2, 杀伤, 伤亡);
}

void 触发处理g(int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡) {
    if (!g || !检测条件(*g, id)) return;
    // The effects may change the leader's own list (262), so the walk goes over the list as it was.
    const std::vector<Ref<技能>> lj = *g->p->lj;
    for (const auto& j : lj)
        if (j) 触发处理1(*j, id, g, g2, c, c2, b, b2, 杀伤, 伤亡);
}

bool 触发处理1(技能& j0, int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡) {
    if (!检测条件(j0, id)) return false;
    if (j0.效果s) {
        const std::vector<Ref<效果>> xs = *j0.效果s;
        for (const auto& e : xs)
            if (e) 触发处理2(*e, &j0, id, g, g2, c, c2, b, b2, 杀伤, 伤亡);
    }
    return true;
}

void 触发处理2(const 效果& xg0, 技能* j0, int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤,
               int 伤亡) {
    if (!g) return;
    // A value that is not a number (a damaged file) would wipe a city's stock or a timer: no effect.
    if (xg0.l && !std::all_of(xg0.l->begin(), xg0.l->end(), [](float v) { return std::isfinite(v); })) return;
    全局* o = 全局::O;
    const int code = xg0.id;

    城* p = c;
    bool 有城 = true;
    if (code == 效果码::首都变化) {
        城* cap = 首都(*g);
        if (cap)
            p = cap;
        else
            有城 = false;
    }
    float d = j0 ? 满足(*j0, g->id, 0, p, c2, b, b2, nullptr, -1) : 1.0f;
    if (id == 条件码::立即奖励) d *= 技能结算xs(g, 效果码::资源奖励);
    if (code == 效果码::城市变化 && !c) p = c2;

    if ((code == 效果码::首都变化 && 有城 && p) || (code == 效果码::城市变化 && p)) {
        if (d == 0) return;
        城市变化(xg0, d, *p);
        return;
    }

    float l0 = 0;
    float l1 = 0;
    float l2 = 0;
    float l3 = 0;
    const int n = xg0.l.Count();
    switch (code) {
        case 效果码::得黄金: {
            if (d == 0 || !值(xg0, 1, l1) || l1 != 1) return;
            值(xg0, 0, l0);
            d *= l0;
            if (xg0.百分比)
                g->金 += 截64(static_cast<double>(std::max(d, -1.0f)) * static_cast<double>(g->金));
            else
                g->金 += 截64(d);
            return;
        }
        case 效果码::得属性: {
            if (!值(xg0, 0, l0) || !值(xg0, 1, l1)) return;
            const int f = Tool::RandomRound(d * l0);
            if (f < 1) return;
            加属性(*g, l1, f);
            return;
        }
        case 效果码::属性机会: {
            if (!值(xg0, 0, l0) || !值(xg0, 1, l1) || !g->p) return;
            if (n >= 4 && l1 >= 0) {
                int a = 0;
                if (!取索引(l1, g->p->属性.Length(), a)) return;
                值(xg0, 2, l2);
                值(xg0, 3, l3);
                const float den = l3 + static_cast<float>((*g->p->属性)[static_cast<size_t>(a)]);
                // A divisor of 0 leaves no chance rather than an infinite one.
                if (den == 0) return;
                d *= l2 / den;
            }
            if (!(Random::Value() < d * l0)) return;
            加属性(*g, l1, 1);
            return;
        }
        case 效果码::开庆典: {
            if (!o || !o->st || o->st->庆典t > 0) return;
            int kind = 0;
            if (!值(xg0, 0, l0) || !值(xg0, 1, l1) ||
                !取索引(l1, static_cast<int>(文字::庆典名.size()), kind) || kind < 1)
                return;
            float chance = d;
            if (值(xg0, 2, l2)) chance *= l2;
            if (值(xg0, 3, l3)) {
                const float den = l3 + static_cast<float>(o->jc ? o->jc->庆典次数 : 0);
                chance = den != 0 ? chance * l3 / den : 0.0f;
            }
            if (Random::Value() < chance) hudcall::庆典后处理(kind, true, l0);
            return;
        }
        case 效果码::免费建筑: {
            if (d <= 0 || !o || (o->mode && o->mode->禁止建筑) || !p || !p->S || !值(xg0, 0, l0)) return;
            const float chance = 值(xg0, 1, l1) ? d * l1 : d;
            if (Random::Value() > chance) return;
            // A city without its slot list has no slot to give.
            if (!p->S->Bds || !std::isfinite(l0)) return;
            const int kind = Tool::SaturateToInt(static_cast<double>(l0));
            for (const auto& bd : *p->S->Bds) {
                if (bd && bd->id == kind && bd->level == 0) {
                    bd->level = 1;
                    p->建筑瞬发(kind);
                    if (是所选城(p)) hudcall::显示建筑(*p);
                    return;
                }
            }
            return;
        }
        case 效果码::技能冷却:
        case 效果码::奖励时间: {
            if (!o || !o->st || !值(xg0, 0, l0) || !机会(xg0, d)) return;
            if (code == 效果码::奖励时间) {
                o->st->奖励延迟 += xg0.百分比 ? d * 60 * l0 : d * l0;
                return;
            }
            if (!o->st->cd) return;
            // A percent change scales the cooldown by 1 + d × l0 ("冷却-50%" halves it, −100 % clears it).
            for (float& t : *o->st->cd)
                t = xg0.百分比 ? t * std::max(0.0f, 1 + d * l0) : std::max(0.0f, t + d * l0);
            return;
        }
        case 效果码::范围伤害: {
            Vec3 at;
            if (d <= 0 || !值(xg0, 0, l0) || !中心(c, b, at)) return;
            double A = 值(xg0, 1, l1) && l1 > 0 ? l1 : 0.0;
            float v = 0;
            if (值(xg0, 3, v)) A += static_cast<double>(v) * 杀伤;
            if (值(xg0, 4, v)) A += static_cast<double>(v) * 伤亡;
            int attr = 0;
            float src = 0;
            if (值(xg0, 5, v) && 值(xg0, 6, src) && g->p && 取索引(src, g->p->属性.Length(), attr))
                A += static_cast<double>(v) * (*g->p->属性)[static_cast<size_t>(attr)];
            const float R = 值(xg0, 2, l2) ? l2 : 0.0f;
            if (j0) 全局::漂浮文字("杀", at, 1.2f, 1.5f);
            // A cast or buff tick on a city strikes every troop around it; a skill spares its own troops.
            const bool 免伤 = !(c && !j0);
            Hooks().区域->范围伤害(at, l0, R, Tool::SaturateToInt(A), g->id, 免伤, j0 != nullptr);
            return;
        }
        case 效果码::范围加减速: {
            Vec3 at;
            if (d <= 0 || !值(xg0, 0, l0) || !值(xg0, 1, l1) || !中心(c, b, at)) return;
            const float v = !xg0.百分比 && l1 < 0 ? -1 / (1 - l1) : l1;
            Hooks().区域->范围加减速(at, l0, v, 0, g->id, l1 <= 0, l1 > 0, false);
            return;
        }
        case 效果码::范围撤退: {
            Vec3 at;
            if (d <= 0 || !值(xg0, 0, l0) || !中心(c, b, at)) return;
            Hooks().区域->范围撤退(at, l0, g->id);
            return;
        }
        case 效果码::城市持续:
            if (p) 城tick(xg0, *p);
            return;
        case 效果码::废土:
            if (p) 弃城(xg0, *g, *p);
            return;
        case 效果码::复制技能:
            if (d > 0) 复制玩家技能(*g);
            return;
        case 效果码::停战: {
            if (!g2 || d <= 0 || g2->id == 0 || !值(xg0, 0, l0) || !std::isfinite(l0) || !机会(xg0, d))
                return;
            Set停战(*g, g2->id, Tool::SaturateToInt(static_cast<double>(l0)), true);
            return;
        }
        default:
            return;
    }
}

}  // namespace fh
