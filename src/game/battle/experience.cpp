/*
 * Pays the player's profile for a battle slice by slice: time, commands and win bonuses become
 * experience, and the player faction's counters become lifetime totals. Time runs from the markers
 * in g.st, counters from the snapshot g.sy. Exp入账 does the arithmetic in memory, the Exp处理
 * overloads add the saving, and 生涯结束 books time and totals alone. Exp入账 moves neither markers nor
 * snapshot, so they have to be advanced before the next call, or the same slice is paid twice.
 */
#include "game/battle/experience.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "game/battle/global.h"
#include "records/profile.h"
#include "records/text_tables.h"

namespace fh {
namespace {

// Truncation toward zero that saturates, NaN giving 0.
int 截断(float v) {
    if (!(v == v)) return 0;
    // Casting a float outside the int range is undefined, so both ends are caught first;
    // 2147483520 is the largest float below 2^31.
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int 饱和(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A slice never takes anything away: a snapshot or marker ahead of the battle counts as nothing.
int 加(int total, int64_t delta) {
    return 饱和(int64_t{total} + std::max<int64_t>(0, delta));
}
int64_t 加(int64_t total, int64_t delta) {
    delta = std::max<int64_t>(0, delta);
    return total > std::numeric_limits<int64_t>::max() - delta ? std::numeric_limits<int64_t>::max()
                                                               : total + delta;
}

// min(4n, t) × min(n / t + 0.8, 2); 0 when no time has passed.
float 命令项(float t, int n) {
    if (t == 0) return 0;
    const float fn = static_cast<float>(n);
    // For t = 60 and n = 30 this is min(120, 60) × min(1.3, 2) = 78; without commands it is 0.
    return std::min(4.0f * fn, t) * std::min(fn / t + 0.8f, 2.0f);
}

const 国x* 玩家国(const 全局& g) {
    if (g.player == 0 || g.player < 0 || g.player >= g.listGx.Count()) return nullptr;
    return (*g.listGx)[static_cast<size_t>(g.player)].get();
}

// Real and game seconds since the last save, never negative.
void 加时间(生涯Data& life, const 全局& g) {
    life.实际t = 加(life.实际t, 截断(g.st->经验时长 - g.st->上次保存时间));
    life.游戏t = 加(life.游戏t, 截断(g.st->回合时长 - g.st->上次回合保存));
}

}  // namespace

int AddE(float t, int n, int d) {
    // Idle time earns a quarter point per second, less one per command. AddE(60, 30, 2) is 0 + 78
    // × 1.3 = 101.4, paid as 101.
    const float e = std::max(0.0f, t * 0.25f - static_cast<float>(n)) +
                    命令项(t, n) * (1.0f + 0.15f * static_cast<float>(d));
    return 截断(e);
}

int AddE3(float t, int n, int d) {
    // Each difficulty step adds 120 seconds to the slice before the formula runs: t = 60, n = 30,
    // d = 1 counts as 180 seconds and gives 15 + 116 × 3 × 1.2, so 432.
    const float t2 = t + 120.0f * static_cast<float>(d);
    const float e = std::max(0.0f, t2 * 0.25f - static_cast<float>(n)) +
                    命令项(t2, n) * 3.0f * std::pow(1.2f, static_cast<float>(d));
    return 截断(e);
}

void 生涯SSet(生涯S& s, const 全局& g) {
    const 国x* x = 玩家国(g);
    if (!x) return;
    s.操作 = g.jc ? g.jc->操作次数 : 0;
    s.建筑 = x->bl_num;
    s.kill = x->kill;
    s.sk_kill = x->sk_kill;
    s.dead = x->dead;
    s.tr_dead = x->tr_dead;
    s.攻破 = x->攻破;
    s.沦陷 = x->沦陷;
    s.灭国 = x->灭国;
}

void 生涯Add(生涯Data& life, const 全局& g) {
    const 国x* x = 玩家国(g);
    if (!x) return;
    const 生涯S none;
    const 生涯S& s = g.sy ? *g.sy : none;
    const int 操作 = g.jc ? g.jc->操作次数 : 0;
    life.操作 = 加(life.操作, int64_t{操作} - s.操作);
    life.建筑 = 加(life.建筑, int64_t{x->bl_num} - s.建筑);
    life.killX = 加(life.killX, x->kill - s.kill);
    life.sk_killX = 加(life.sk_killX, x->sk_kill - s.sk_kill);
    life.deadX = 加(life.deadX, x->dead - s.dead);
    life.tr_deadX = 加(life.tr_deadX, x->tr_dead - s.tr_dead);
    life.攻破 = 加(life.攻破, int64_t{x->攻破} - s.攻破);
    life.沦陷 = 加(life.沦陷, int64_t{x->沦陷} - s.沦陷);
    life.灭国 = 加(life.灭国, int64_t{x->灭国} - s.灭国);
}

void Exp入账(全局& g, PlayerData& pd) {
    if (!pd.生涯) pd.生涯 = New<生涯Data>();
    if (!g.st) g.st = New<ST>();
    生涯Data& life = *pd.生涯;
    const float t = std::max(0.0f, g.st->经验时长 - g.st->上次保存时间);
    const int n = g.jc ? std::max(0, g.jc->操作次数 - g.jc->上次操作次数) : 0;
    const int d = g.难度;
    const bool 未读档 = g.st->读档时间 == 0;
    int64_t e = 0;
    if (g.观察者) {
        e = 截断(t * 0.25f);
    } else if (g.战役模式 == 3) {
        e = AddE3(t, n, d);
        if (g.success) {
            e = e * 3 / 2;
            // 天道 keeps the best difficulty won, plus one, whereas 试炼 takes the latest win and is
            // left alone once the battle has been loaded from a save.
            life.天道 = std::max(life.天道, d + 1);
            if (未读档) pd.试炼 = d + 1;
        } else {
            life.天道 = std::max(life.天道, 0);
        }
    } else {
        e = AddE(t, n, d);
        if (g.success && 未读档)
            e += int64_t{文字::GetMapExp(g.当前战役 ? g.当前战役->id : 0)} * (int64_t{d} + 3);
    }
    if (pd.exp < 0) pd.exp = 0;
    if (pd.将印 < 0) pd.将印 = 0;
    // The cap comes after the win bonuses, so they cannot lift a slice above it.
    const int b = static_cast<int>(std::clamp<int64_t>(e, 0, k每段经验上限));
    pd.exp = 加(pd.exp, b);
    if (!g.观察者) 生涯Add(life, g);
    life.exp = 加(life.exp, b);
    加时间(life, g);
}

void Exp处理(全局& g, const Ref<PlayerData>& pd) {
    if (!pd) return;
    Exp入账(g, *pd);
    if (auto r = SavePlayerData(pd); !r) Log::Error("经验未能记入档案：" + r.message());
}

Result<void> Exp处理(全局& g) {
    auto pd = LoadPlayerData();
    if (!pd) return pd.error();
    if (!*pd) return Err("档案不存在");
    Exp入账(g, **pd);
    return SavePlayerData(*pd);
}

Result<void> 生涯结束(全局& g) {
    auto pd = LoadPlayerData();
    if (!pd) return pd.error();
    if (!*pd) return Err("档案不存在");
    PlayerData& p = **pd;
    if (!p.生涯) p.生涯 = New<生涯Data>();
    if (!g.st) g.st = New<ST>();
    加时间(*p.生涯, g);
    生涯Add(*p.生涯, g);
    // 生涯Add measures from g.sy, so the snapshot may be dropped only after the totals are booked.
    g.sy = nullptr;
    return SavePlayerData(*pd);
}

}  // namespace fh
