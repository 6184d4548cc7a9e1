/*
 * Works out, one city at a time, whether soldiers leave and where they go. 决策 and 决策3 advance the
 * city's timer and weigh its soldiers against 期望守军 or 期望守军3; the surplus goes to Ai进攻处理 or
 * Ai进攻处理3, which look for a target to attack, then for a neighbour to support. 前线 and 威胁 live in
 * the city records, and neighbours read each other's stored 前线, so a front check must run before a
 * decision branches on it. Values are summed in 64 bits and saturated to int on return.
 */
#include "game/battle/city_ai.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/time.h"
#include "game/battle/battle_rules.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/faction_row.h"
#include "game/battle/global.h"
#include "records/tool.h"

namespace fh {

namespace 城ai {

namespace {

// A road of length 0 would make every score infinite; such a road counts as a very short one.
constexpr float k最短路 = 0.01f;
// 前线 never exceeds this; a larger value read from a damaged save must not wrap when one is added.
constexpr int k无前线 = 10;

全局* O() {
    return 全局::O;
}

// Falls back to 0 without a battle or a row, which leaves 守军基数 at its full factor of 100 and the
// floor in 决策 at 2500.
int 勇气(int 所属) {
    const 国* row = O() ? O()->G(所属) : nullptr;
    return row ? row->勇气 : 0;
}

bool 友好(int a, int b) {
    return O() && O()->is同盟(a, b);
}

// Whether two owners are at war in the trial: only pairs with the player's faction are.
bool 试炼敌对(int a, int b) {
    return a != b && (a == k试炼玩家 || b == k试炼玩家);
}

bool 有寺庙(const 城& t) {
    return t.有建筑(6) >= 1;
}

// Walls help no more than there are soldiers to man them: 300 soldiers behind walls of 1000 count
// as 600, behind walls of 100 as 400.
int64_t 有效防御(const 城Data& s) {
    return std::min<int64_t>(2 * int64_t{s.兵力}, int64_t{s.兵力} + s.城防);
}

// The neutral branch shared by both rule sets.
int64_t 中立价值(const 城Data& s, int 出兵) {
    // With 荒废 0, 人口 20000, no walls and 500 soldiers, a is 1000. A troop of 700 outnumbers 500 +
    // 100, so the value is 4000 - 500 = 3500; a troop of 600 does not, and gets 500.
    int64_t a = (10000 - int64_t{s.荒废}) * (int64_t{s.人口} / 10 + s.城防) / 20000;
    if (int64_t{s.兵力} + 100 < 出兵) a *= 4;
    return a - s.兵力;
}

// Owned-target value from its base v: doubled for a troop that outweighs the defence, less the defence,
// halved by a temple.
int64_t 攻城价值(const 城& t, int64_t v, int 出兵) {
    const int64_t D = 有效防御(*t.S);
    if (D + 300 < 出兵) v *= 2;
    int64_t value = v - D;
    if (有寺庙(t)) value /= 2;
    return value;
}

float 路长(const 路& r) {
    return std::max(r.d, k最短路);
}

float 距离平方(const 城& a, const 城& b) {
    const Vec3 d = a.position() - b.position();
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void 派兵(城& c, int yj, 城* t) {
    if (t && t != &c && yj >= 1) c.出兵(yj, t, false);
}

}  // namespace

int 建筑总数(const 城& c) {
    int n = 0;
    if (c.S && c.S->Bds)
        for (const auto& b : *c.S->Bds)
            if (b && b->level > 0) n += b->level;
    return n;
}

namespace {

// n of the expected garrison, with or without the building term.
int64_t 守军基数(const 城& c, bool 建筑) {
    // The result is a hundred times a soldier count; 守军结果 divides it down. 人口 50000, 荒废 1000, four
    // building levels and 勇气 20 give 80 * 3000 = 240000.
    const 城Data& s = *c.S;
    const int64_t 人口项 = int64_t{s.人口} / 50 + (建筑 ? 500 * int64_t{建筑总数(c)} : 0);
    return (100 - int64_t{勇气(s.所属)}) * ((11000 - int64_t{s.荒废}) * 人口项 / 10000);
}

// Walls replace soldiers down to a floor. With n = 240000 and walls of 500, an ordinary city keeps
// max(1900, 1200) = 1900 at the front, 950 one road behind it and 633 farther back, before the cap
// at half of 实际max.
int 守军结果(城& c, int64_t n, int 前线) {
    const 城Data& s = *c.S;
    int64_t b;
    if (s.类型 == 1)
        b = std::max({n / 300, n / 100 - s.城防, int64_t{s.城防} / 2});
    else
        b = std::max(n / 100 - s.城防, n / 200);
    if (前线 == 1)
        b /= 2;
    else if (前线 > 1)
        b /= 3;
    return Tool::SaturateToInt(std::min<int64_t>(b, s.实际max / 2));
}

}  // namespace

int 期望守军(城& c) {
    const int64_t n = 守军基数(c, true);
    return 守军结果(c, n, 前线检测(c));
}

int 期望守军3(城& c, const 国x* gg, bool 禁空) {
    (void)gg;
    const int64_t n = 守军基数(c, false);
    return 守军结果(c, n, 前线检测3(c, 禁空));
}

// Distance spreads by one road per check, because a neighbour's stored value is used as it stands.
// When a front disappears, two neighbours left at 1 climb in turn through 2, 3, 4 until both reach
// 10.
int 前线检测(城& c) {
    城Data& s = *c.S;
    s.前线 = k无前线;
    for (const 路& r : c.邻城) {
        城* n = 城::由id(r.id);
        if (!n || n == &c || n->S->毒圈) continue;
        if (n->S->所属 != s.所属 && !友好(s.所属, n->S->所属)) {
            s.前线 = 0;
            break;
        }
        s.前线 = std::min(s.前线, std::min(n->S->前线, k无前线) + 1);
    }
    return s.前线;
}

int 前线检测3(城& c, bool 禁空) {
    城Data& s = *c.S;
    s.前线 = k无前线;
    for (const 路& r : c.邻城) {
        城* n = 城::由id(r.id);
        if (!n || n == &c) continue;
        const int 他 = n->S->所属;
        int candidate;
        if (他 == 0) {
            // With 禁空 set, 寻找相邻进攻目标3 refuses neutral cities, so a neutral neighbour counts as
            // three roads from the front instead of making this city a front that has nothing to
            // attack.
            candidate = 禁空 ? 3 : 0;
        } else if (试炼敌对(s.所属, 他)) {
            s.前线 = 0;
            break;
        } else {
            candidate = std::min(n->S->前线, k无前线) + 1;
        }
        s.前线 = std::min(s.前线, candidate);
    }
    return s.前线;
}

namespace {

template <class 敌对>
void 威胁检测(城& c, 敌对&& 是敌) {
    // Starts at the cap, so a hostile road longer than 100 reads the same as none.
    c.S->威胁 = 100;
    for (const 路& r : c.邻城)
        if (城* n = 城::由id(r.id); n && n != &c && 是敌(*n)) c.S->威胁 = std::min(c.S->威胁, r.d);
}

}  // namespace

void 判断威胁(城& c) {
    const int 己 = c.S->所属;
    威胁检测(c, [&](const 城& n) { return n.active() && n.S->所属 != 己 && !友好(己, n.S->所属); });
}

// Unlike 判断威胁, neutral neighbours pose no threat here, and inactive ones are not filtered out.
void 判断威胁3(城& c) {
    const int 己 = c.S->所属;
    威胁检测(c, [&](const 城& n) { return n.S->所属 != 0 && 试炼敌对(己, n.S->所属); });
}

// With 荒废 500, 人口 40000 and three building levels, B is 10000. A relation of 2000 keeps v at
// 10000; 1000 soldiers behind walls of 500 defend with 1500, so a troop of 2000 doubles v and the
// value is 18500, or 9250 with a temple.
int 判断价值(const 城& t, int 出兵, int 攻方) {
    const 城Data& s = *t.S;
    if (s.所属 == 0) return Tool::SaturateToInt(中立价值(s, 出兵));
    const int64_t B =
        (10500 - int64_t{s.荒废}) * (int64_t{s.人口} / 10 + 2000 * int64_t{建筑总数(t)}) / 10000;
    const 国x* g = O() ? O()->Gx(攻方) : nullptr;
    const int64_t R = g ? Get关系(*g, s.所属) : 0;
    const int64_t v = (12000 - R) * B / 10000;
    return Tool::SaturateToInt(攻城价值(t, v, 出兵));
}

int 判断价值3(const 城& t, int 出兵) {
    const 城Data& s = *t.S;
    if (s.所属 == 0) return Tool::SaturateToInt(中立价值(s, 出兵));
    if (s.所属 != k试炼玩家) return -99999999;
    const int64_t v = (15000 - int64_t{s.荒废}) * (int64_t{s.人口} / 10 + 20000) / 10000;
    return Tool::SaturateToInt(攻城价值(t, v, 出兵));
}

namespace {

// The neighbour with the best value per road length above best (the earlier road wins ties); both
// cities' 前线 become 0 on a find.
template <class 候选, class 估值>
城* 相邻进攻(城& c, float best, 候选&& 可攻, 估值&& 价值) {
    城* found = nullptr;
    for (const 路& r : c.邻城) {
        城* n = 城::由id(r.id);
        if (!n || n == &c || n->S->所属 == c.S->所属 || !可攻(*n)) continue;
        const float score = static_cast<float>(价值(*n)) / 路长(r);
        // Distance can outweigh value: 3000 over a road of 1.5 scores 2000 and beats 5000 over a
        // road of 4, which scores 1250.
        if (score > best) {
            best = score;
            found = n;
        }
    }
    if (found) {
        c.S->前线 = 0;
        found->S->前线 = 0;
    }
    return found;
}

}  // namespace

城* 寻找相邻进攻目标(城& c, int 出兵, bool 强制) {
    const int 己 = c.S->所属;
    // Unforced, a target must be worth more than its defence. The very low bar of a forced search
    // also accepts negative values, so that a full or threatened city still finds an outlet.
    return 相邻进攻(
        c, 强制 ? -90000000.f : 0.f,
        [&](const 城& n) { return !n.S->毒圈警报 && n.active() && !友好(己, n.S->所属); },
        [&](const 城& n) { return 判断价值(n, 出兵, 己); });
}

城* 寻找相邻进攻目标3(城& c, int 出兵, bool 禁空) {
    return 相邻进攻(
        c, 0.f, [&](const 城& n) { return n.S->所属 == k试炼玩家 || (n.S->所属 == 0 && !禁空); },
        [&](const 城& n) { return 判断价值3(n, 出兵); });
}

namespace {

// Higher means more in need. 威胁 is at most 100 and adds a fraction to the road count: 前线 0 with 威胁
// 30 gives -0.3, 前线 1 with 威胁 20 gives -1.2.
float 支援分(const 城Data& s) {
    return static_cast<float>(-s.前线) - s.威胁 / 100.f;
}

// The support choice of both rule sets; 试炼 drops the alarm and activity filters and uses the trial
// checks.
城* 支援目标(城& c, bool 试炼, bool 禁空) {
    if (试炼)
        判断威胁3(c);
    else
        判断威胁(c);
    // The city's own score is the bar, so soldiers stay unless a neighbour is strictly worse off.
    // 威胁 was just refreshed, but 前线 comes from the caller's earlier front check.
    float best = 支援分(*c.S);
    城* found = nullptr;
    for (const 路& r : c.邻城) {
        城* n = 城::由id(r.id);
        if (!n || n == &c || n->S->所属 != c.S->所属) continue;
        if (!试炼 && (n->S->毒圈警报 || !n->active())) continue;
        if (n->S->兵力 >= n->S->实际max) continue;
        if (试炼)
            前线检测3(*n, 禁空);
        else
            前线检测(*n);
        // Never moves soldiers away from the front; this needs the neighbour's 前线 recomputed just
        // above.
        if (c.S->前线 < n->S->前线) continue;
        if (试炼)
            判断威胁3(*n);
        else
            判断威胁(*n);
        const float score = 支援分(*n->S);
        if (score > best) {
            best = score;
            found = n;
        }
    }
    return found;
}

// Whether t may be struck from c by the whole-map choosers.
bool 可远攻(const 城& c, const 城& t, float dis) {
    if (&t == &c || !t.active()) return false;
    // A search radius of 99 or more also admits cities under a poison alarm.
    if (dis < 99 && t.S->毒圈警报) return false;
    const int 己 = c.S->所属;
    if (t.S->所属 == 己 || 友好(己, t.S->所属)) return false;
    return 距离平方(c, t) <= dis * dis;
}

}  // namespace

城* 寻找相邻支援目标(城& c) {
    return 支援目标(c, false, false);
}

城* 寻找相邻支援目标3(城& c, bool 禁空) {
    return 支援目标(c, true, 禁空);
}

城* 寻找距离进攻目标(城& c, int 出兵, float dis) {
    if (!O()) return nullptr;
    double best = -900000000.0;
    城* found = nullptr;
    for (城* t : O()->listC) {
        if (!t || !可远攻(c, *t, dis)) continue;
        const double score = 判断价值(*t, 出兵, c.S->所属) - 100.0 * 距离平方(c, *t);
        if (score > best) {
            best = score;
            found = t;
        }
    }
    return found;
}

// Ignores troop size, unlike 寻找距离进攻目标. A neutral city with 人口 40000 and 500 soldiers at distance 3
// scores 2000 - 500 - 900 = 600.
int 寻找进攻目标(城& c, float dis) {
    if (!O()) return -1;
    const 国x* g = O()->Gx(c.S->所属);
    double best = -90000000.0;
    int found = -1;
    for (城* t : O()->listC) {
        if (!t || !可远攻(c, *t, dis)) continue;
        const 城Data& s = *t->S;
        const double r2 = 距离平方(c, *t);
        double score;
        if (s.所属 == 0) {
            score = s.人口 / 20 - s.兵力 - 100.0 * r2;
        } else {
            const int64_t keep = 10000 - int64_t{s.荒废};
            const int64_t base = 有寺庙(*t) ? keep * (s.人口 / 40) / 10000 - s.兵力 / 2 - 2500
                                            : keep * (s.人口 / 20) / 10000 - s.兵力 / 2;
            const int 关系 = g ? Get关系(*g, s.所属) : 0;
            score = static_cast<double>(base) - 100.0 * r2 - 关系 / 2;
        }
        if (score > best) {
            best = score;
            found = s.id;
        }
    }
    return found;
}

void Ai进攻处理(城& c, int yj, bool 强制) {
    全局* o = O();
    城Data& s = *c.S;
    国x* g = o ? o->Gx(s.所属) : nullptr;
    const bool 大势力 = g && g->城数 >= 10;
    // The transit city passes its soldiers straight on to the faction's target, whatever its own
    // 前线 says.
    if (大势力 && g->中转城 == &c && g->势力目标 && g->势力目标 != &c) {
        派兵(c, yj, g->势力目标);
        s.出兵冷却ai = 0;
        return;
    }
    // A city behind the front buys buildings instead of attacking; both it and a front city
    // without a target go on to the support search.
    if (s.前线 != 0) {
        Ai建筑处理(c);
    } else if (城* t = 寻找相邻进攻目标(c, yj, 强制)) {
        派兵(c, yj, t);
        s.出兵冷却ai = 0;
        return;
    }
    if (城* sup = 寻找相邻支援目标(c)) {
        派兵(c, yj, sup);
    } else if (大势力 && g->中转城 && g->中转城 != &c && g->中转城->S->所属 == s.所属) {
        // Only a transit city still held by the faction is fed; anything else would be an attack.
        派兵(c, yj, g->中转城);
    } else if (强制) {
        if (城* t = 寻找距离进攻目标(c, yj, 25)) {
            派兵(c, yj, t);
        } else {
            // Nothing was found, so the timer starts below zero: a forced attempt needs it above
            // 1, which takes more than 11 game seconds.
            s.出兵冷却ai = -10;
            if (!(o && o->mode && o->mode->禁止政策)) s.政策 = 1;
            return;
        }
    }
    s.出兵冷却ai = 0;
}

void Ai进攻处理3(城& c, int yj, 国x& g) {
    城Data& s = *c.S;
    const bool 禁空 = g.城数 >= g.max;
    if (s.前线 != 0) {
        Ai建筑处理(c);
    } else if (城* t = 寻找相邻进攻目标3(c, yj, 禁空)) {
        // A ready skill replaces the troop against an owned target, and the soldiers stay home;
        // neutral targets get the troop.
        const bool 可施放 =
            t->S->所属 != 0 && g.自动jn && g.自动jn->效果s && g.自动jn->效果s.Count() >= 1 && g.技能cd <= 0;
        if (可施放) {
            技能br(*g.自动jn, *t, g);
            g.技能cd = 15;
        } else {
            派兵(c, yj, t);
        }
        s.出兵冷却ai = 0;
        return;
    }
    s.出兵冷却ai = 0;
    if (城* sup = 寻找相邻支援目标3(c, 禁空)) 派兵(c, yj, sup);
}

void Ai建筑处理(城& c) {
    全局* o = O();
    if (!o || !o->mode || o->mode->禁止建筑 || o->mode->ai建筑 < 1) return;
    国x* g = o->Gx(c.S->所属);
    if (!g) return;
    BuildingHooks& bh = *Hooks().建筑;
    bh.建筑花费(c);
    // The gold is read once, before any purchase, so the 20000 and 80000 steps compare against the
    // starting amount even after earlier calls have spent some.
    const int64_t G = g->金;
    if (G < c.S->建筑花费) return;
    if (g->城数 > 5) bh.造建筑(c, 7);
    bh.造建筑(c, 4);
    if (G > 20000) {
        bh.造建筑(c, 1);
        bh.造建筑(c, 2);
    }
    if (G > 80000) {
        bh.造建筑(c, 3);
        bh.造建筑(c, 5);
    }
}

void 决策(城& c, float dt) {
    城Data& s = *c.S;
    s.出兵冷却ai += dt;
    int yj = Tool::SaturatingSub(s.兵力, s.新进兵力);
    if (s.出兵冷却ai > 1) {
        if (yj >= s.实际max && yj >= 1) {
            if (s.毒圈警报) {
                // This path skips 期望守军, which would otherwise refresh 前线, so the check is run
                // explicitly before Ai进攻处理 reads it.
                前线检测(c);
            } else {
                // With 10000 soldiers, 9000 of them free, and 4000 expected to stay, 6000 leave.
                // If 9900 should stay, a tenth still goes: 1000.
                yj = std::min(yj, std::max({500, s.兵力 - 期望守军(c), s.兵力 / 10}));
            }
            Ai进攻处理(c, yj, true);
            return;
        }
        if (yj > 500 && s.毒圈警报) {
            // Empty the city ahead of the poison.
            前线检测(c);
            Ai进攻处理(c, yj, true);
            return;
        }
    }
    if (s.出兵冷却ai > 15) {
        // Low courage raises the reserve: 勇气 0 keeps at least 2500, 勇气 60 at least 1000. With T at
        // 2500 and 3200 soldiers, up to 700 may go.
        const int T = std::max(期望守军(c), 2500 - 25 * 勇气(s.所属));
        if (yj >= 500 && s.兵力 >= T + 500)
            Ai进攻处理(c, std::min(yj, s.兵力 - T), false);
        else
            s.出兵冷却ai = 0;
    }
}

void 决策3(城& c, float dt) {
    全局* o = O();
    城Data& s = *c.S;
    国x* g = o ? o->Gx(s.所属) : nullptr;
    const 国* row = o ? o->G(s.所属) : nullptr;
    if (!g || !row) return;
    s.出兵冷却ai += dt;
    const int yj = Tool::SaturatingSub(s.兵力, s.新进兵力);
    // The timer is not reset here, so a city short of 500 free soldiers can act as soon as it has
    // them.
    if (yj < 500 || s.出兵冷却ai <= static_cast<float>(row->狂热)) return;
    const int T = 期望守军3(c, g, g->城数 >= g->max);
    if (s.兵力 < T + 500)
        s.出兵冷却ai = 0;
    else
        Ai进攻处理3(c, std::min(yj, s.兵力 - T), *g);
}

void 城AI::决策(城& c, bool 试炼) {
    // The functions below dereference the record without testing it, so this check guards them
    // all.
    if (!c.S) return;
    if (试炼)
        城ai::决策3(c, Time::deltaTime);
    else
        城ai::决策(c, Time::deltaTime);
}

}  // namespace 城ai

CityAiHooks& 默认城AI() {
    static 城ai::城AI ai;
    return ai;
}

}  // namespace fh
