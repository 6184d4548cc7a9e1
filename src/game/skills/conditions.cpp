// Condition values: each condition code turns the live battle into a number, and a skill's multiplier is
// their product. Evaluated on demand, nothing cached; a chance condition rolls at every evaluation.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/random.h"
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

// As a factor in a skill's product, 0 switches the whole skill off and 1 leaves it unchanged.
float B(bool v) {
    return v ? 1.0f : 0.0f;
}

// Faction state by id, the player's for 0; null without a battle or for an unknown id.
国x* 势力(int id) {
    全局* o = 全局::O;
    if (!o) return nullptr;
    return o->Gx(id == 0 ? o->player : id);
}

// The other faction of a context: none for an id below 1.
国x* 敌势力(int id) {
    全局* o = 全局::O;
    return o && id >= 1 ? o->Gx(id) : nullptr;
}

// A borrowed pointer into the battle, null when there is no battle or no clock, so callers must
// test it.
const ST* 时钟() {
    return 全局::O && 全局::O->st ? 全局::O->st.get() : nullptr;
}

const 进程* 计数() {
    return 全局::O && 全局::O->jc ? 全局::O->jc.get() : nullptr;
}

// The sum of the city's building levels; a city without a slot list has none.
int 建筑总数(const 城& c) {
    int n = 0;
    if (c.S && c.S->Bds)
        for (const auto& bd : *c.S->Bds)
            if (bd) n += bd->level;
    return n;
}

// Codes 24 and 29: a stock of a city.
float 城存量(const 城* c, int x1) {
    if (!c || !c->S) return 0;
    const 城Data& s = *c->S;
    switch (x1) {
        case 1:
            // The division comes before the cast, so with whole-number stocks 2999 men count as 2.
            return static_cast<float>(s.兵力 / 1000);
        case 2:
            return static_cast<float>(s.人口 / 10000);
        case 3:
            return static_cast<float>(建筑总数(*c));
        case 4:
            return static_cast<float>(s.荒废 / 100);
        default:
            return 0;
    }
}

// Strength of a side of codes 70 and 71: the troop's men, else the city's garrison; false for neither.
bool 战力(const 兵* b, const 城* c, float& out) {
    // The troop takes precedence when both are given. On false, out is left untouched.
    if (b && b->S) {
        out = static_cast<float>(b->S->兵力);
        return true;
    }
    if (c && c->S) {
        out = static_cast<float>(c->S->兵力);
        return true;
    }
    return false;
}

// A quotient whose divisor may be 0 (codes 71 and 72): 0 then, so the skill is off rather than infinite.
float 比(float a, float b) {
    if (b == 0) return 0;
    float r = a / b;
    return std::isfinite(r) ? r : 0.0f;
}

// Code 22: the situation of a fight read from which context arguments are present.
float 局势(int x1, bool c, bool c2, bool b, bool b2) {
    // Rows: attack, defence, field; columns x1 = 1..6.
    static constexpr bool 表[3][6] = {
        {true, false, false, true, true, false},
        {false, true, false, true, false, true},
        {false, false, true, false, true, true},
    };
    // Only an exact combination picks a row: own troop against enemy city, own city against enemy
    // troop, or troop against troop. Any other mix gives 0. For example, x1 = 4 holds in attack
    // and defence but not in the field.
    int row = -1;
    if (b && c2 && !c && !b2)
        row = 0;
    else if (c && b2 && !c2 && !b)
        row = 1;
    else if (b && b2 && !c && !c2)
        row = 2;
    if (row < 0 || x1 < 1 || x1 > 6) return 0;
    return B(表[row][x1 - 1]);
}

// x2 is the baseline written by 设置计数基线, so the counts that subtract it measure progress since
// then. With 25000 kills at that moment x2 is 2; at 47000 kills the value is 4 - 2 = 2. Codes 6
// and 7 give the current count without a baseline.
float 计数23(const 国x& g, int x1, int x2) {
    switch (x1) {
        case 1:
            return static_cast<float>(g.kill / 10000 - x2);
        case 2:
            return static_cast<float>(g.dead / 10000 - x2);
        case 3:
            // Widened first, so the subtraction cannot overflow an int.
            return static_cast<float>(static_cast<int64_t>(g.攻破) - x2);
        case 4:
            return static_cast<float>(static_cast<int64_t>(g.沦陷) - x2);
        case 5:
            return static_cast<float>(g.金 / 10000 - x2);
        case 6:
            return static_cast<float>(g.bl_num);
        case 7:
            return static_cast<float>(盟友数量(g));
        case 8:
            return static_cast<float>(static_cast<int64_t>(g.有效暴击) - x2);
        default:
            return 0;
    }
}

// Only 技能次数 is measured against the baseline x2; the other two are running totals.
float 计数25(int x1, int x2) {
    const 进程* jc = 计数();
    if (!jc) return 0;
    switch (x1) {
        case 1:
            return static_cast<float>(jc->已选奖励);
        case 2:
            return static_cast<float>(jc->庆典次数);
        case 3:
            return static_cast<float>(static_cast<int64_t>(jc->技能次数) - x2);
        default:
            return 0;
    }
}

// Code 81: a faction total raised to x1 (or 1 / x1 inverted). An exponent of 1 / 0, or a result that is
// not a finite number, gives 0.
float 幂(const 国x& g, int x1, int x2, bool 正) {
    double total = 0;
    switch (x2) {
        case 1:
            total = static_cast<double>(g.金);
            break;
        case 2:
            total = static_cast<double>(g.兵力);
            break;
        case 3:
            total = static_cast<double>(g.人口);
            break;
        default:
            return 0;
    }
    if (!正 && x1 == 0) return 0;
    // With a total of 10000 and x1 = 2, the plain form gives 100000000 and the inverted form takes
    // the square root, 100.
    double e = 正 ? static_cast<double>(x1) : 1.0 / static_cast<double>(x1);
    auto r = static_cast<float>(std::pow(total, e));
    return std::isfinite(r) ? r : 0.0f;
}

}  // namespace

// Codes are tried in three groups: those needing no faction, those needing the own faction, and
// those needing the other one as well. The order matters, because each later group returns 0 when
// its faction is missing, which must not reach codes that never read it. A missing city, troop or
// building gives 0 in both the plain and the inverted form, so inverting does not turn an absent
// context into a match.
float 满足(const 条件& t, int 所属, int 所属2, 城* c, 城* c2, 兵* b, 兵* b2, const Building* bd, int 兵种) {
    const bool 正 = t.正;
    const int x1 = t.x1;
    const int x2 = t.x2;
    const int code = t.id;

    // Codes that read no faction.
    switch (code) {
        case 条件码::总是:
            return 1;
        case 条件码::有建筑:
            return c ? B(c->有建筑(x1) > 0) : 0;
        case 条件码::建筑种类:
            return bd ? B(bd->id == x1) : 0;
        case 条件码::我方地形:
        case 条件码::敌方地形: {
            const 兵* x = code == 条件码::我方地形 ? b : b2;
            if (!x || !x->S) return 0;
            int s = x->S->地形状态;
            // x1 = -1 accepts any terrain state from 1 up; otherwise the state must match exactly.
            return B(s == x1 || (x1 == -1 && s >= 1));
        }
        case 条件码::兵种对阵:
            return b && b2 && b->S && b2->S ? B(b->S->兵种 == x1 && b2->S->兵种 == x2) : 0;
        case 条件码::兵种地形:
            return b && b->S ? B((b->S->兵种 == x1 || x1 == -1) && b->S->地形状态 == x2) : 0;
        case 条件码::兵种对地形敌:
            return b && b2 && b->S && b2->S ? B((b->S->兵种 == x1 || x1 == -1) && b2->S->地形状态 == x2) : 0;
        case 条件码::我方兵种:
            return b && b->S ? B(b->S->兵种 == x1) : 0;
        case 条件码::敌方兵种:
            return b2 && b2->S ? B(b2->S->兵种 == x1) : 0;
        case 条件码::所在地形:
            return b && b->S ? B(b->S->地形状态 == x1) : 0;
        case 条件码::兵营:
            return B(兵种 == x1);
        case 条件码::战况:
            return 局势(x1, c != nullptr, c2 != nullptr, b != nullptr, b2 != nullptr);
        case 条件码::本城存量:
            return 城存量(c, x1);
        case 条件码::进度计数:
            return 计数25(x1, x2);
        case 条件码::部队:
            if (!b || !b->S) return 0;
            if (x1 == 1) return static_cast<float>(b->S->兵力 / 1000);
            if (x1 == 2) return b->S->speed;
            // The part above 1: a speed of 1.25 gives 0.25.
            if (x1 == 3) return b->S->speed - 1;
            return 0;
        case 条件码::敌城存量:
            return 城存量(c2, x1);
        case 条件码::敌方势力:
            // The city decides when there is one; the troop's owner is read only without it.
            if (c2 && c2->S) return B(c2->S->所属 == x1);
            if (b2 && b2->S) return B(b2->S->所属 == x1);
            return 0;
        case 条件码::庆典: {
            const ST* st = 时钟();
            const 进程* jc = 计数();
            if (!st) return 0;
            const int n = static_cast<int>(文字::庆典名.size());
            // x1 = 0 asks about any celebration, a higher x1 about that one alone. An x1 outside
            // the name table gives 0 in both forms.
            if (x1 == 0) return B(正 ? st->庆典t > 0 : st->庆典t <= 0);
            if (x1 < 1 || x1 >= n) return 0;
            bool runs = st->庆典t > 0 && jc && jc->当前庆典 == x1;
            return B(正 ? runs : !runs);
        }
        case 条件码::兵力比较:
        case 条件码::优势比: {
            // x1 = 1 divides the two troops' speed and needs both troops; x1 = 2 falls through to
            // the strength ratio, where a city garrison can stand on either side.
            if (code == 条件码::优势比 && x1 == 1) {
                if (!b || !b2 || !b->S || !b2->S) return 0;
                return 正 ? 比(b->S->speed, b2->S->speed) : 比(b2->S->speed, b->S->speed);
            }
            if (code == 条件码::优势比 && x1 != 2) return 0;
            float own = 0;
            float opp = 0;
            if (!战力(b, c, own) || !战力(b2, c2, opp)) return 0;
            // Strict in both directions, so equal strengths give 0 either way.
            if (code == 条件码::兵力比较) return B(正 ? own > opp : own < opp);
            return 正 ? 比(own, opp) : 比(opp, own);
        }
        case 条件码::概率:
            return B(Random::Range(0, 100) < x1);
        default:
            break;
    }
    // These codes count as met here, so they leave the product unchanged. The test is a numeric
    // range: a code numbered between the two ends joins it automatically.
    if (code >= 条件码::建成建筑 && code <= 条件码::获得技能) return 1;

    // Codes that read the own faction.
    const 国x* g = 势力(所属);
    if (!g) return 0;
    const float n = static_cast<float>(g->城数);
    const ST* st = 时钟();
    const float 时长 = st ? st->回合时长 : 0.0f;
    // Five units of 回合时长 make one month, the same scale 时间门槛 uses: x1 = 12 is reached at 60.
    const float m = 时长 / 5;
    switch (code) {
        case 条件码::城数:
            // The plain form grows with the cities up to x1, the inverted form shrinks to 0. With
            // x1 = 5, 3 cities give 3 and 2, while 8 cities give 5 and 0.
            return 正 ? std::min(static_cast<float>(x1), n) : std::max(0.0f, static_cast<float>(x1) - n);
        case 条件码::月数:
            return 正 ? std::min(static_cast<float>(x1), m) : std::max(0.0f, static_cast<float>(x1) - m);
        case 条件码::城数门槛:
            // Both forms include equality, so exactly x1 cities satisfies either one.
            return B(正 ? g->城数 >= x1 : g->城数 <= x1);
        case 条件码::时间门槛:
            return B(正 ? 时长 >= 5.0f * static_cast<float>(x1) : 时长 <= 5.0f * static_cast<float>(x1));
        case 条件码::城数比:
            // The floor of 0.5 on the divisor, here and in the inverted form, keeps a zero or
            // negative count from dividing by zero or flipping the sign.
            if (正) return (n + static_cast<float>(x2)) / std::max(static_cast<float>(x1), 0.5f);
            return static_cast<float>(x1) / std::max(n + static_cast<float>(x2), 0.5f);
        case 条件码::每城均分:
            // 4 cities give 0.25; a faction without cities gets 1 rather than a division by zero.
            return 1.0f / std::max(1.0f, n);
        case 条件码::势力计数:
            // 势力 reads 0 as the player, but this code still demands an explicit id of 1 or more.
            return 所属 >= 1 ? 计数23(*g, x1, x2) : 0.0f;
        case 条件码::领袖属性:
            // x1 counts attributes from 1, the array from 0.
            if (x1 < 1 || !g->p || x1 > g->p->属性.Length()) return 0;
            return static_cast<float>((*g->p->属性)[static_cast<size_t>(x1 - 1)]);
        case 条件码::亲征:
            return b && b->S ? B(正 ? b->S->id == g->行在 : b->S->id != g->行在) : 0;
        case 条件码::首都:
            return c && c->S ? B(正 ? c->S->id == g->都城 : c->S->id != g->都城) : 0;
        case 条件码::战损比: {
            // Without any dead the ratio is 0. With 300 kills, 200 dead and x1 = 50, the plain
            // form gives 1.5 + 0.5 = 2.
            float r = 比(static_cast<float>(g->kill), static_cast<float>(g->dead));
            float a = static_cast<float>(x1) / 100;
            return 正 ? r + a : a - r;
        }
        case 条件码::总量幂:
            return 幂(*g, x1, x2, 正);
        case 条件码::本城门槛: {
            if (!c || !c->S) return 0;
            bool gt;
            switch (x1) {
                case 1:
                    gt = c->S->兵力 > x2;
                    break;
                case 2:
                    gt = c->S->人口 > x2;
                    break;
                case 3:
                    gt = 建筑总数(*c) > x2;
                    break;
                case 4:
                    // Compared as a fraction, unlike the stock in 城存量: 250 is 2.5 here and exceeds
                    // an x2 of 2.
                    gt = static_cast<float>(c->S->荒废) / 100.0f > static_cast<float>(x2);
                    break;
                default:
                    return 0;
            }
            // The inverted form means "not above", so a value equal to x2 satisfies it.
            return B(正 ? gt : !gt);
        }
        default:
            break;
    }

    // Codes that compare with the other faction.
    const 国x* o = 敌势力(所属2);
    if (!o) return 0;
    // Positive when the own faction has more cities.
    const int d = g->城数 - o->城数;
    switch (code) {
        case 条件码::城数领先:
            // The lead, or in the inverted form the shortfall, capped at x1: 3 cities ahead with
            // x1 = 2 gives 2. Equal counts give 0 in both forms.
            if (正) return d >= 1 ? static_cast<float>(std::min(d, x1)) : 0.0f;
            return d < 0 ? static_cast<float>(std::min(-d, x1)) : 0.0f;
        case 条件码::领先门槛:
            // The inverted form asks for being at least x1 cities behind.
            return B(正 ? d >= x1 : -d >= x1);
        case 条件码::敌亲征:
            return b2 && b2->S ? B(正 ? b2->S->id == o->行在 : b2->S->id != o->行在) : 0;
        case 条件码::敌首都:
            return c2 && c2->S ? B(正 ? c2->S->id == o->都城 : c2->S->id != o->都城) : 0;
        case 条件码::城数接近: {
            int lo = std::min(g->城数, o->城数);
            // The tolerated gap widens with the smaller faction. With x1 = 1 and x2 = 3, 10 cities
            // against 8 tolerate 1 + 8 / 3 = 3, the gap 2 divides to 0 and the result is 1.
            // Against 7 the tolerance is still 3, the gap 3 divides to 1 and the result is 0. A
            // zero x2 or tolerance skips its division.
            int t2 = x1 + (x2 != 0 ? lo / x2 : 0);
            int q = t2 != 0 ? std::abs(d) / t2 : 0;
            return static_cast<float>(std::max(0, 1 - q));
        }
        default:
            return 0;
    }
}

// A skill without conditions gives 1. The loop does not stop at a zero factor, so chance
// conditions later in the list still roll.
float 满足(技能& j, int 所属, int 所属2, 城* c, 城* c2, 兵* b, 兵* b2, const Building* bd, int 兵种营) {
    // Creates the missing list in the skill itself, which is why j is not const; the loop below
    // dereferences it.
    if (!j.条件s) j.条件s = List<Ref<条件>>::New();
    float v = 1;
    for (const auto& t : *j.条件s)
        if (t) v *= 满足(*t, 所属, 所属2, c, c2, b, b2, bd, 兵种营);
    return v;
}

// Looks only at which codes are present, not whether they currently hold.
bool 检测条件(const 技能& jn, int id) {
    if (!jn.条件s) return false;
    for (const auto& t : *jn.条件s)
        if (t && t->id == id) return true;
    return false;
}

bool 检测条件(const 国x& g, int id) {
    if (!g.p || !g.p->lj) return false;
    for (const auto& j : *g.p->lj)
        if (j && 检测条件(*j, id)) return true;
    return false;
}

// Must use the same units as 计数23 and 计数25: they subtract this number, so a changed divisor there
// has to change here too. An unlisted code or x1 gives 0.
int 计数基线(int code, int x1, int 所属) {
    if (code == 条件码::进度计数) {
        const 进程* jc = 计数();
        if (!jc) return 0;
        if (x1 == 1) return jc->已选奖励;
        if (x1 == 2) return jc->庆典次数;
        if (x1 == 3) return jc->技能次数;
        return 0;
    }
    if (code != 条件码::势力计数) return 0;
    const 国x* g = 势力(所属);
    if (!g) return 0;
    switch (x1) {
        case 1:
            // Reduced to ten thousands first and then saturated, because x2 is an int.
            return Tool::SaturateToInt(g->kill / 10000);
        case 2:
            return Tool::SaturateToInt(g->dead / 10000);
        case 3:
            return g->攻破;
        case 4:
            return g->沦陷;
        case 5:
            return Tool::SaturateToInt(g->金 / 10000);
        case 6:
            return g->bl_num;
        case 8:
            return g->有效暴击;
        default:
            return 0;
    }
}

// Overwrites x2 with the count as it stands, so the subtracting counts start again from 0. Calling
// it a second time discards the progress made since the first; conditions with other codes keep
// their x2.
void 设置计数基线(技能& j, int 所属) {
    if (!j.条件s) return;
    for (const auto& t : *j.条件s)
        if (t && (t->id == 条件码::势力计数 || t->id == 条件码::进度计数))
            t->x2 = 计数基线(t->id, t->x1, 所属);
}

}  // namespace fh
