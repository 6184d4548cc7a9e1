/*
 * Carries out the battle actions that cost the player gold or cooldown and writes their results
 * into the shared battle state 全局::O. A cast starts in 玩家施放, which checks cooldown and selected
 * city, goes through 技能br, which splits the skill into header and payload, and returns to set the
 * new cooldown. 开始庆典 asks 庆典花费 for the price and then raises the count that this price grows with.
 * 决出 sets one of the two outcome flags, and 计算试炼进度 turns the battle's counters into bar values
 * without changing them.
 */
#include "game/battle/battle_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_hud.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/troop_type.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_template.h"
#include "records/tool.h"

namespace fh {

void 技能br(技能& j, 城& c, 国x& g) {
    const 全局* o = 全局::O;
    if (!o || !j.效果s || j.效果s.Count() == 0 || !(*j.效果s)[0]) return;
    const 效果& head = *(*j.效果s)[0];
    // A header value that is missing or not a finite number reads as 0.
    auto 头 = [&](int i) {
        const float v = i < head.l.Count() ? (*head.l)[static_cast<size_t>(i)] : 0.f;
        return std::isfinite(v) ? v : 0.f;
    };
    // −1 marks a header with no values, which skips the visual below. A first value that is not
    // finite reads as 0 and still goes to the lookup.
    const float 视觉 = head.l.Count() > 0 ? 头(0) : -1.f;
    const float life = 头(1), 间隔 = 头(2), 前摇 = 头(3);
    auto payload = List<Ref<效果>>::New();
    for (int i = 1; i < j.效果s.Count(); ++i)
        if (const Ref<效果>& e = (*j.效果s)[static_cast<size_t>(i)]) payload->push_back(e);
    // A lifetime longer than the interval, or any wind-up, needs the city's timers: life 10 with
    // interval 2 becomes a buff, while life 0 with interval 0 and no wind-up is applied once here.
    if (life > 间隔 || 前摇 > 0) {
        c.AddBuff(payload, g.id, life, 间隔, 前摇);
    } else {
        for (const Ref<效果>& e : *payload)
            触发处理2(*e, nullptr, 0, &g, nullptr, &c, nullptr, nullptr, nullptr, 0, 0);
    }
    if (视觉 > -1) {
        int k = 0;
        if (取索引(视觉, static_cast<int>(技能池::特效().size()), k)) {
            float r = 0;
            // The last 范围伤害 effect that has a value sets the radius handed to the visual.
            for (const Ref<效果>& e : *payload)
                if (e->id == 效果码::范围伤害 && e->l.Count() > 0) r = (*e->l)[0];
            c.Add特效(std::string(技能池::特效()[static_cast<size_t>(k)]), life, r);
        }
    }
    const 技能模板* t = 技能池::模板(j.id);
    const 国* row = o->G(g.id);
    hudcall::提示((row ? row->nameX : std::string()) + "释放" + (t ? t->name.str() : std::string()), 3);
}

bool 玩家施放() {
    全局* o = 全局::O;
    if (!o) return false;
    // The list is created and filled first because the reference below needs an element 0.
    if (!o->st->cd) o->st->cd = List<float>::New();
    if (o->st->cd.Count() == 0) o->st->cd->push_back(0);
    float& cd = (*o->st->cd)[0];
    if (cd > 0) {
        hudcall::提示("技能正在冷却", 3);
        return false;
    }
    if (!o->所选城) {
        hudcall::提示("需要先选取目标城市", 3);
        return false;
    }
    国x* g = o->Gx(o->player);
    const Ref<技能> j = 全局::有主动j(o->player);
    // Nothing to cast: both hints are passed, but the cooldown and the counters stay as they were.
    if (!g || !j) return true;
    城* c = o->所选城;
    技能br(*j, *c, *g);
    g->sk_num += 1;
    o->jc->技能次数 += 1;
    o->jc->操作次数 += 1;
    // A larger d shortens the cooldown: 属性x 100 with no haste gives 220, so cd becomes about 13.6.
    // The divisor is held at 1 or more, which limits cd to 3000.
    const float d = 1.2f * 属性x(*g, 3, true) + 100 + 100 * 技能结算P(效果码::技能急速, -1);
    cd = 3000 / std::max(1.f, std::isfinite(d) ? d : 1.f);
    触发处理(条件码::施放技能, g, nullptr, c, nullptr, nullptr, 0, 0);
    return true;
}

void 一键建造(int id, int max) {
    if (id <= 0 || max < 0) return;
    全局::遍历玩家城市([&](int i) {
        城* c = 全局::O->listC[static_cast<size_t>(i)];
        // The sum of levels is compared before the purchase, so a city with exactly max still
        // builds and ends at max + 1.
        if (建筑规则::建筑总数(*c) <= max) 默认建筑().造建筑(*c, id);
    });
}

bool 换兵种营(城& c, int n) {
    全局* o = 全局::O;
    if (!o || !c.S || o->player <= 0 || c.S->所属 != o->player) return false;
    // The price table bounds n, so the lookup below stays inside it.
    if (n < 0 || n >= static_cast<int>(兵种::兵种cost.size())) return false;
    国x* g = o->Gx(c.S->所属);
    if (!g) return false;
    const int price = 兵种::兵种cost[static_cast<size_t>(n)];
    if (g->金 < price) {
        hudcall::提示("黄金不足", 3);
        return false;
    }
    o->金change(-price, c.S->所属, true);
    c.S->兵种 = n;
    return true;
}

int64_t 庆典花费() {
    const 全局* o = 全局::O;
    const 国x* g = o ? o->Gx(o->player) : nullptr;
    if (!g || !g->p) {
        Log::Debug("玩家人物为空");
        return 1000;
    }
    float add = 技能结算add(g, 效果码::庆典系数);
    float xs = 技能结算xs(g, 效果码::庆典黄金);
    if (!std::isfinite(add)) add = 0;
    if (!std::isfinite(xs)) xs = 1;
    // With add 0 and xs 1 the price doubles per celebration: 1000, 2000, 4000 for counts 0, 1, 2.
    // The lower clamp of 1.1 keeps the price rising whatever the skills subtract.
    const float base = std::clamp(2.f + add, 1.1f, 10.f);
    const float factor = std::clamp(xs, 0.1f, 10.f);
    const float price = 1000.f * std::pow(base, static_cast<float>(o->jc->庆典次数)) * factor;
    const double d = static_cast<double>(price);
    // Converting a double of 2^63 or more to int64_t is undefined, so an infinite or huge price
    // becomes the largest integer instead. The negated comparison catches NaN as well.
    if (!(d < 9223372036854775807.0)) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(d);
}

bool 开始庆典(int x, bool free, float dt) {
    全局* o = 全局::O;
    国x* g = o ? o->Gx(o->player) : nullptr;
    // No kind outside the three, and no celebration for an observer or before the faction choice.
    if (!g || o->player <= 0 || x < 1 || x > 3) return false;
    const int64_t price = free ? 0 : 庆典花费();
    if (g->金 < price) return false;
    g->金 -= price;
    // Free celebrations count too, so they raise the price of the next paid one.
    o->jc->庆典次数 += 1;
    o->jc->当前庆典 = x;
    o->jc->操作次数 += 1;
    o->st->庆典t = 技能结算(g, 效果码::庆典时长, dt);
    // Kind 3 also lowers 荒废 in the player's cities and stops at 0: 2500 becomes 1500, 600 becomes
    // 0.
    if (x == 3) {
        for (城* c : o->listC)
            if (c && c->S && c->S->所属 == o->player) c->S->荒废 = std::max(0, c->S->荒废 - 1000);
    }
    o->统计();
    return true;
}

void 决出(bool won) {
    全局* o = 全局::O;
    if (!o || o->已分胜负()) return;
    Time::timeScale = 1;
    o->t = 1;
    (won ? o->success : o->fail) = true;
}

试炼进度 计算试炼进度(const 全局& o) {
    // A difficulty below −3 would make the divisor 0 or negative.
    const int64_t b = std::max<int64_t>(1, 100 * static_cast<int64_t>(o.难度) + 400);
    const int64_t kills = o.jc ? o.jc->胜利进度b : 0;
    const int64_t elim = o.jc ? o.jc->胜利进度s : 0;
    试炼进度 v;
    // At difficulty 0 the divisor b is 400: 胜利进度b counts up to 200000, which is 500 or half a bar,
    // and each 胜利进度s adds 125.
    v.progress = (std::min<int64_t>(500 * b, kills) + 50000 * elim) / b;
    // About 900 of 回合时长 fill the bar of 1000.
    v.time = Tool::SaturateToInt(static_cast<double>(o.st ? o.st->回合时长 : 0.f) * 1.11111);
    return v;
}

}  // namespace fh
