// The city economy: monthly rates and caps (产率计算, every second), the half-second tick that applies a
// tenth of them (城t5), desolation recovery, and the leader-skill factors of the city rules.
//
// Rates are whole numbers; every float product is truncated toward zero when stored. Products and sums
// that a big city can push past the int range are formed in 64 bits and saturated, so a huge city stays at
// the limits instead of wrapping to negative numbers.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

namespace {

constexpr int k荒废max = 10000;
constexpr int k实际max上限 = 9000000;
constexpr int k兵力上限 = 10000000;
constexpr int k城防上限 = 3000000;
constexpr int k人口上限 = 99999999;

// Building kinds the economy reads.
constexpr int k水利 = 1, k粮仓 = 2, k军营 = 3, k校场 = 4, k市场 = 8;

int 存(double v) {
    return Tool::SaturateToInt(v);
}
int 存(int64_t v) {
    return Tool::SaturateToInt(v);
}

// An effect whose amount l[0] exists and is a finite number (a damaged file gives no effect).
bool 有量(const 效果& e) {
    return e.l.Count() >= 1 && std::isfinite((*e.l)[0]);
}

// P and F of the city rules' weighted sums: the conditions see faction 所属 and city c.
技能和 城和(const 国x& g, int code, int 所属, 城* c, bool 只百分比) {
    技能和 s;
    if (!g.p || !g.p->lj) return s;
    for (const auto& j : *g.p->lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            if (!e || e->id != code || !有量(*e)) continue;
            if (只百分比 && !e->百分比) continue;
            const float w = 满足(*j, 所属, 0, c, nullptr, nullptr, nullptr, nullptr, -1);
            if (w == 0) continue;
            (e->百分比 ? s.P : s.F) += w * (*e->l)[0];
        }
    }
    return s;
}

// The leader's attribute points that add 1 % each to some city rules.
float 属性加成(const 国x& g, int code) {
    if (code == 1 || code == 2) return g.属性x(2, true) * 0.01f;
    if (code == 3 || code == 5) return g.属性x(4, true) * 0.01f;
    return 0;
}

}  // namespace

float 城::技能结算(const 国x& g, int code, float x) {
    const 技能和 s = 城和(g, code, g.id, this, false);
    const float pct = 1 + s.P + 属性加成(g, code);
    float v = s.F + std::max(pct, 0.0f) * x;
    if (S->buffs.Count() > 0) v = Hooks().区域->Buff技能结算(*this, code, v);
    return v;
}

float 城::技能结算xs(const 国x& g, int code, int 所属, 城* c) {
    const 技能和 s = 城和(g, code, 所属, c, true);
    return std::max(1 + s.P + 属性加成(g, code), 0.0f) - 1;
}

float 城::技能结算add(const 国x& g, int code, int 所属, 城* c) {
    return 城和(g, code, 所属, c, false).F;
}

float 城::技能结算建筑(const Person& p, const Building& bd, float x) {
    float pct = 1;
    if (p.lj) {
        for (const auto& j : *p.lj) {
            if (!j || !j->效果s) continue;
            for (const auto& e : *j->效果s) {
                if (!e || e->id != 效果码::建筑花费 || !e->百分比 || !有量(*e)) continue;
                if (e->l.Count() >= 2 && (*e->l)[1] != static_cast<float>(bd.id)) continue;
                const float w = 满足(*j, S->所属, 0, this, nullptr, nullptr, nullptr, &bd, -1);
                if (w != 0) pct += w * (*e->l)[0];
            }
        }
    }
    float v = std::max(pct, 0.0f) * x;
    if (S->buffs.Count() > 0) v = Hooks().区域->Buff技能结算(*this, 效果码::建筑花费, v);
    return v;
}

void 城::产率计算() {
    城Data& s = *S;
    if (s.毒圈) {
        s.人口增长 = 0;
        s.征兵速率 = 0;
        s.税金 = 0;
        return;
    }
    if (s.所属 == 0) {
        s.实际人口上限 = s.人口上限;
        s.实际城防回复 = 0;
        s.实际max = s.基础max / 2;
        s.税金 = 0;
        s.人口增长 = s.人口 / 200;
        s.征兵速率 = s.人口 / 1000;
        return;
    }
    全局* o = 全局::O;
    国x* gp = o ? o->Gx(s.所属) : nullptr;
    if (!gp) return;
    国x& g = *gp;
    // A faction not seen yet keeps the rates it got once.
    if (s.人口增长 != 0 && !g.暴露) return;

    const int b = std::clamp(存(技能结算(g, 效果码::荒废惩罚, static_cast<float>(s.荒废))), 0, k荒废max);
    const float 荒 = static_cast<float>(b) / k荒废max;

    if (b >= 5000) {
        s.税金 = 0;
    } else {
        s.税金 = s.人口 / 1000;
        if (有建筑(k市场) > 0) s.税金 = 存(s.税金 * 1.5);
        s.税金 = 存(技能结算(g, 效果码::城市税收, static_cast<float>(s.税金)));
        s.税金 = 存(g.规模税率 * ((1 - 2 * 荒) * static_cast<float>(s.税金)));
    }

    s.征兵速率 = s.人口 / 200;
    s.实际人口上限 = 存(技能结算(g, 效果码::人口上限, static_cast<float>(s.人口上限)));

    const int mode = o->mode ? o->mode->人口mode : 1;
    if (mode == 0) {
        s.人口增长 = s.人口 > 9999999 ? 0 : s.人口 / 200;
    } else if (mode == 1) {
        // Logistic growth; a cap of 0 or less has no room to grow (and no division by it).
        if (s.人口 >= s.实际人口上限 || s.实际人口上限 <= 0)
            s.人口增长 = 0;
        else
            s.人口增长 = 存((int64_t{s.实际人口上限} - s.人口) * (s.人口 / 100) / s.实际人口上限);
    } else if (mode == 2) {
        s.人口增长 = s.人口 > 9999999 ? 0 : s.实际人口上限 / 500;
    }

    if (有建筑(k水利) > 0) s.人口增长 = 存(s.人口增长 * 1.5);

    if (!o->mode || !o->mode->禁止政策) {
        if (s.政策 == 1 || (s.政策 == 0 && s.兵力 >= s.实际max)) {
            s.征兵速率 /= 2;
            s.人口增长 = 存(int64_t{s.人口增长} * 7 / 5 + s.实际人口上限 / 1000);
        } else if (s.政策 == 2) {
            s.征兵速率 /= 2;
        }
    }

    s.人口增长 = 存(技能结算(g, 效果码::人口增长, static_cast<float>(s.人口增长)));
    s.实际max = std::min(存(技能结算(g, 效果码::兵力上限, static_cast<float>(s.基础max))), k实际max上限);
    s.实际城防回复 = 存(技能结算(g, 效果码::城防回复, static_cast<float>(s.基础城防回复)));

    s.征兵速率 = 存(技能结算(g, 效果码::征兵速度, static_cast<float>(s.征兵速率)));
    if (有建筑(k校场) > 0) s.征兵速率 = 存(s.征兵速率 * 1.25);
    s.征兵速率 = 存(static_cast<double>(s.征兵速率 * g.规模税率));

    if (s.所属 == o->player && o->jc) {
        if (o->jc->当前庆典 == 3) s.实际城防回复 = 存(int64_t{s.实际城防回复} * 2);
        if (o->jc->当前庆典 == 1) {
            s.税金 = 存(s.税金 * 1.5);
            s.人口增长 = 存(s.人口增长 * 1.5);
        }
    }

    if (b > 0) {
        s.征兵速率 = 存((1 - 荒) * static_cast<float>(s.征兵速率));
        if (b <= 5000)
            s.人口增长 = 存((1 - 2 * 荒) * static_cast<float>(s.人口增长));
        else  // above half desolation a city loses people in proportion to its population
            s.人口增长 = 存((1 - 2 * 荒) * static_cast<float>(s.人口) / 200);
    }

    s.征兵速率 = std::max(0, std::min(s.征兵速率, 存(int64_t{s.人口} - 1000)));
    s.人口增长 = 存(int64_t{s.人口增长} - s.征兵速率);

    // The capital's bonus comes after the limit, so a small capital still raises soldiers.
    if (g.都城 == s.id) s.征兵速率 = 存(int64_t{s.征兵速率} + 存(g.属性x(5, true) * 15.0f));
}

void 城::城t5() {
    城Data& s = *S;
    全局* o = 全局::O;
    国x* g = o ? o->Gx(s.所属) : nullptr;
    if (!g || !g->暴露) return;

    if (s.毒圈) {
        if (s.兵力 >= 1) s.兵力 = std::max(0, s.兵力 - (s.兵力 / 30 + 200));
        if (s.兵力 < 0) s.兵力 = 0;
        if (s.所属 != 0 && s.兵力 == 0) {
            变更所属(0);
            s.荒废 = k荒废max;
        }
        变兵力();
        if (s.人口 >= 1) s.人口 = std::max(0, s.人口 - (s.人口 / 20 + 2000));
        return;
    }

    const int 月征 = s.征兵速率 / 10;
    if (s.兵力 < s.实际max) {
        if (!天火) {
            const int64_t 新 = int64_t{s.兵力} + 月征;
            if (新 > s.实际max) {
                // What the garrison cannot hold goes back to the people.
                s.人口 = 存(int64_t{s.人口} + (新 - s.实际max));
                s.兵力 = s.实际max;
            } else {
                s.兵力 = static_cast<int>(新);
            }
        }
        变兵力();
    } else if (s.所属 == o->player && int64_t{s.兵力} - s.新进兵力 > s.实际max) {
        // A player city over its cap (fresh arrivals aside) loses the surplus into its people.
        int64_t k = (int64_t{s.实际max} - s.兵力 + s.新进兵力) / 30 - 5;
        if (int64_t{s.兵力} + k < s.实际max) k = int64_t{s.实际max} - s.兵力;
        s.兵力 = 存(int64_t{s.兵力} + k);
        s.新进兵力 = std::max(0, 存(int64_t{s.新进兵力} + k));
        s.人口 = 存(int64_t{s.人口} - k + 月征);
        变兵力();
    } else {
        s.人口 = 存(int64_t{s.人口} + 月征);
    }

    if (!瘟疫) s.人口 = 存(int64_t{s.人口} + s.人口增长 / 10 + 5);

    // Nobody collects a neutral city's tax: a rate left from its last owner must not reach the player,
    // whom the gold rule credits for an owner id of 0.
    if (s.所属 != 0) o->金change(s.税金 / 10, s.所属, false);

    if (s.人口 < 0) s.人口 = 100;
    const int mode = o->mode ? o->mode->人口mode : 1;
    s.人口 = std::min(s.人口, mode == 1 ? s.实际人口上限 : k人口上限);

    if (s.兵力 > k兵力上限) {
        const int cut = s.兵力 - k兵力上限;
        s.兵力 = k兵力上限;
        s.新进兵力 = std::max(0, s.新进兵力 - cut);
    }

    if (s.城防 < s.最大城防) {
        s.城防 = std::min(s.最大城防, 存(int64_t{s.城防} + s.实际城防回复 / 10));
        显示城防();
    }

    auto 筑城 = [&] {
        s.最大城防 = std::min(存(int64_t{s.最大城防} + s.人口 / 40000 + 2), k城防上限);
        s.基础max = 存(int64_t{s.基础max} + s.人口 / 30000 + 2);
    };
    if (mode == 0 && 有建筑(k粮仓) > 0) 筑城();

    if (有建筑(k军营) > 0) {
        const bool 关 = s.类型 == 1;
        if (s.实际max < s.人口 / (关 ? 5 : 10))
            s.基础max = 存(int64_t{s.基础max} + s.人口 / (关 ? 10000 : 20000));
    }

    if ((!o->mode || !o->mode->禁止政策) && s.政策 == 2) 筑城();

    s.荒废t += 0.5f;
    荒废回复();
}

void 城::荒废回复() {
    城Data& s = *S;
    if (s.荒废t <= 0 || s.荒废 <= 0) return;
    if (s.毒圈 || 天火 || 瘟疫) {
        s.荒废t = -5;
        return;
    }
    const 国x* g = 全局::O ? 全局::O->Gx(s.所属) : nullptr;
    const int step = g ? 存(技能结算(*g, 效果码::荒废恢复, 100)) : 100;
    s.荒废 = std::clamp(存(int64_t{s.荒废} - step), 0, k荒废max);
    s.荒废t = -3;
}

}  // namespace fh
