/*
 * Manages a city's building slots: their prices, their purchase and what a new building changes in
 * the city's numbers. The slot list is made by 初始 when a count, a query or a purchase by kind
 * first needs it. A purchase by kind finds the slot and hands it to the other 造建筑, which gets the
 * price from 建筑花费, takes the gold, raises the level and then runs 建筑瞬发 and the triggers. 技能免费建筑
 * raises levels by chance and without payment. Sums and prices are computed in floating point and
 * saturated, so extreme values stop at the int limits instead of wrapping.
 */
#include "game/battle/buildings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/text_tables.h"

namespace fh {

namespace {

// These numbers are positions in 文字::building, where 0 gets no slot.
constexpr int k粮仓 = 2;
constexpr int k军营 = 3;
constexpr int k城墙 = 5;
constexpr int k市场 = 8;

bool 禁建() {
    return 全局::O && 全局::O->mode && 全局::O->mode->禁止建筑;
}

int 饱和(double v) {
    // NaN is the one value unequal to itself. It has to be caught here, because clamp would pass
    // it on to a conversion that is undefined.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int 加(int a, int b) {
    return 饱和(static_cast<double>(a) + b);
}

国x* 国of(int id) {
    全局* o = 全局::O;
    if (!o || !o->listGx || id < 0 || id >= o->listGx.Count()) return nullptr;
    return (*o->listGx)[static_cast<size_t>(id)].get();
}

bool 已选(const 城& c) {
    return 全局::O && 全局::O->所选城 == &c;
}

void 刷新建筑列表(城& c) {
    if (已选(c)) hudcall::显示建筑(c);
}

}  // namespace

void 建筑规则::初始(城& c, int mode) {
    (void)mode;
    // The list is created even while buildings are off, so code that finds it gets an empty list
    // instead of null.
    c.S->Bds = List<Ref<Building>>::New();
    if (禁建()) return;
    for (int k = 1; k < static_cast<int>(文字::building.size()); ++k)
        c.S->Bds->push_back(New<Building>(k, 0));
}

int 建筑规则::建筑总数(城& c) {
    if (!c.S->Bds) 初始(c, 0);
    int n = 0;
    for (const auto& b : *c.S->Bds)
        if (b) n = 加(n, b->level);
    return n;
}

// −1 means no such slot or buildings switched off, 0 an unbuilt slot, and more a standing
// building, so callers test for > 0. The query may write to the city, since it creates a missing
// list.
int 建筑规则::有建筑(const 城& c, int kind) const {
    if (禁建() || !c.S) return -1;
    if (!c.S->Bds) 初始(const_cast<城&>(c), 0);
    for (const auto& b : *c.S->Bds)
        if (b && b->id == kind) return b->level;
    return -1;
}

void 建筑规则::建筑花费(城& c) {
    // A damaged save may hold levels far above 1: the doubling saturates instead of wrapping.
    const int n = std::clamp(建筑总数(c), 0, 40);
    // No levels cost 2500 and three cost 20000. At 20 levels the result would be 2621440000,
    // beyond int, so it stays at INT_MAX.
    int price = 饱和(static_cast<double>(2500.0f * std::pow(2.0f, static_cast<float>(n))));
    // A market takes a fifth off, 20000 becoming 16000. The product is formed in double because
    // four times a large price would overflow int.
    if (有建筑(c, k市场) > 0) price = 饱和(static_cast<double>(price) * 4 / 5);
    c.S->建筑花费 = price;
    if (已选(c)) hudcall::建筑花费label("建筑花费:\r\n" + std::to_string(price) + "金");
}

bool 建筑规则::造建筑(城& c, Building& bd, bool 显示) {
    if (禁建() || bd.level != 0 || !c.S->Bds) return false;
    // The slot is matched by address, so a slot of another city cannot be raised at this city's
    // expense.
    const bool 本城 = std::any_of(c.S->Bds->begin(), c.S->Bds->end(),
                                  [&](const Ref<Building>& b) { return b.get() == &bd; });
    if (!本城) return false;
    国x* g = 国of(c.S->所属);
    if (!g) return false;
    建筑花费(c);
    // 建筑花费 has just left the base price in the record. The skills of the faction's person p then
    // adjust it for this building; a faction without one pays the base price.
    const int p = g->p ? 饱和(c.技能结算建筑(*g->p, bd, static_cast<float>(c.S->建筑花费))) : c.S->建筑花费;
    if (g->金 < p) {
        if (显示) hudcall::提示("黄金不足,还需要" + std::to_string(p - g->金) + "金.", 3);
        return false;
    }
    bd.level += 1;
    g->bl_num += 1;
    全局* o = 全局::O;
    if (o && g->id == o->player && o->jc) o->jc->操作次数 += 1;
    if (o) o->金change(-static_cast<int64_t>(p), c.S->所属, true);
    if (显示) {
        const std::string name = bd.id >= 0 && bd.id < static_cast<int>(文字::building.size())
                                     ? std::string(文字::building[bd.id])
                                     : "";
        hudcall::提示("在" + c.S->nameX + "花费" + std::to_string(p) + "金建造了" + name, 3);
    }
    // Runs after the level and the gold have changed, so the effects and the triggers see a
    // finished purchase.
    建筑瞬发(c, bd.id);
    触发处理(条件码::建成建筑, g, &c, nullptr, nullptr, nullptr, 0, 0);
    if (已选(c) && hudcall::城市信息展开()) {
        // The new level changed the price, so an open panel is priced again before it is redrawn.
        建筑花费(c);
        hudcall::显示建筑(c);
    }
    return true;
}

bool 建筑规则::造建筑(城& c, int kind) {
    if (禁建()) return false;
    if (!c.S->Bds) 初始(c, 0);
    for (const auto& b : *c.S->Bds)
        if (b && b->id == kind) return 造建筑(c, *b, false);
    return false;
}

void 建筑规则::建筑瞬发(城& c, int kind) {
    城Data& s = *c.S;
    switch (kind) {
        case k城墙:
            // Current and maximum strength rise by the same amount, so existing damage stays: 500
            // of 1000 becomes 2500 of 3000.
            s.城防 = 加(s.城防, 2000);
            s.最大城防 = 加(s.最大城防, 2000);
            s.基础城防回复 = 加(s.基础城防回复, 50);
            c.显示城防();
            break;
        case k军营:
            s.基础max = 加(s.基础max, 5000);
            break;
        case k粮仓:
            s.人口上限 = 饱和(static_cast<double>(s.人口上限) * 1.5);
            break;
        // Other kinds change no number here and can act through their level, as the market does in
        // 建筑花费.
        default:
            break;
    }
}

void 建筑规则::技能免费建筑(城& c, Person& p) {
    if (!p.lj) return;
    全局* o = 全局::O;
    const bool 禁兵 = o && o->mode && o->mode->禁止兵种;
    for (const auto& j : *p.lj) {
        if (!j || !j->效果s) continue;
        for (const auto& e : *j->效果s) {
            if (!e || e->l.Count() < 1) continue;
            const float x = (*e->l)[0];
            if (e->id == 效果码::攻占建筑 && !禁建()) {
                if (!c.S->Bds) 初始(c, 0);
                for (const auto& bd : *c.S->Bds) {
                    if (!bd || bd->level != 0) continue;
                    const float w = 满足(*j, 0, 0, nullptr, nullptr, nullptr, nullptr, bd.get(), -1);
                    // Each unbuilt slot gets its own roll: with w 1 and x 0.3 the roll has to come
                    // out below 0.3.
                    if (w > 0 && Random::Value() < w * x) {
                        bd->level += 1;
                        刷新建筑列表(c);
                    }
                }
            } else if (e->id == 效果码::攻占兵营 && !禁兵) {
                for (int t = 0; t < static_cast<int>(文字::兵种.size()); ++t) {
                    // A hit changes the type at once and the loop goes on, so a later hit replaces
                    // an earlier one, and the type compared here is the newest.
                    if (t == c.S->兵种) continue;
                    const float w = 满足(*j, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, t);
                    if (w > 0 && Random::Value() < w * x) {
                        c.S->兵种 = t;
                        if (已选(c))
                            hudcall::兵种label(std::string(文字::兵种[static_cast<size_t>(t)]) + "营");
                    }
                }
            }
        }
    }
}

建筑规则& 默认建筑() {
    // One shared instance, created at the first call.
    static 建筑规则 r;
    return r;
}

}  // namespace fh
