/*
 * Advances battle time and runs the periodic rules. Each frame adds its delta to the accumulators
 * in st, and a due accumulator triggers the step for a second, a five-second month or half a
 * second, while a year is checked against the total round time. The second step sums cities and
 * troops into their factions and then recomputes city rates, which the half-second step spends
 * through 城t5. The month and year steps walk the ranking in 势力强弱, so a faction outside that list
 * gets neither.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_hud.h"
#include "game/battle/battle_rules.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/difficulty.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

void 全局::游戏() {
    if (!music->isPlaying()) 切歌();
    const float dt = Time::deltaTime;
    if (!已分胜负()) {
        st->回合时长 += dt;
        // Dividing by the time scale turns the scaled delta back into real time, and the check
        // avoids dividing by zero while the game is paused.
        if (Time::timeScale != 0) st->经验时长 += dt / Time::timeScale;
        st->t每秒 += dt;
        st->t每月 += dt;
        st->t5 += dt;
    }
    if (st->回合时长 > 下个奖励时间() && hudcall::奖励隐藏() && !已分胜负()) {
        if (观察者) {
            jc->已选奖励 += 1;
        } else if (hudcall::生成奖励()) {
            hudcall::将印刷新label("刷新奖励\r\n花费" + std::to_string(jc->已用将印刷新 * 100 + 100));
        }
    }
    // Each step takes its period off its accumulator: at most one of each a frame, a backlog is worked
    // off one step per frame.
    if (st->t每秒 > 1) 每秒处理();
    if (st->t每月 > 5) 每月处理();
    // This runs after the second step, so when both fall due in one frame the cities tick with the
    // rates just recomputed.
    if (st->t5 > 0.5f) 每_5秒处理();
    每年处理();
}

// With no delay the thresholds are 30, 90 and 150 seconds for 0, 1 and 2 rewards already chosen.
float 全局::下个奖励时间() const {
    return st->奖励延迟 + (60.f * static_cast<float>(jc->已选奖励) + 30.f);
}

void 全局::每秒处理() {
    if (战役模式 == 3) hudcall::进度更改();
    st->t每秒 -= 1;
    if (st->Skill空城 > 0) st->Skill空城 -= 1;
    if (st->Skill秒杀 > 0) st->Skill秒杀 -= 1;
    Hooks().毒圈->影响();
    if (jc->当前庆典 != 0) {
        if (st->庆典t < 1) {
            st->庆典t = 0;
            // Cleared before 统计 runs below, so 产率计算 drops the festival bonus in this same second.
            jc->当前庆典 = 0;
            hudcall::庆典label("庆典\r\n花费" + Tool::显示(庆典花费()) + "金");
        } else {
            st->庆典t -= 1;
            const size_t k =
                static_cast<size_t>(std::clamp(jc->当前庆典, 0, static_cast<int>(文字::庆典名.size()) - 1));
            hudcall::庆典label(std::string(文字::庆典名[k]) + "\r\n剩余" +
                               std::to_string(static_cast<int>(st->庆典t)) + "秒");
        }
    }
    统计();
}

namespace {
int 加(int a, int64_t b) {
    return Tool::SaturateToInt(static_cast<int64_t>(a) + b);
}
}  // namespace

// The sums use the city rates stored earlier, because 产率计算 runs only after the loops. Troops on
// the march count toward 兵力, so a faction without a city can still have strength.
void 全局::统计() {
    清空分数(0);
    for (城* c : listC) {
        if (!c || !c->S || !c->active() || c->S->禁用) continue;
        国x* g = Gx(c->S->所属);
        if (!g) continue;
        const 城Data& s = *c->S;
        g->兵力 += s.兵力;
        g->人口 += s.人口;
        g->征兵 = 加(g->征兵, s.征兵速率);
        g->增长 += s.人口增长;
        g->税收 = 加(g->税收, s.税金);
        g->城数 += 1;
        // Counts cities rather than buildings: a city with two of them still adds one.
        if (c->有建筑(7) >= 1) g->官府数 += 1;
    }
    for (兵* b : listB)
        if (b && b->S)
            if (国x* g = Gx(b->S->所属)) g->兵力 += b->S->兵力;
    总兵力 = 总征兵 = 总人口 = 总城数 = 0;
    // Starts at 1 to keep the neutral row 0 out of the battle totals.
    for (int i = 1; i < listGx.Count(); ++i) {
        国x* g = Gx(i);
        if (!g) continue;
        总兵力 += g->兵力;
        总征兵 += g->征兵;
        总城数 += g->城数;
        总人口 += g->人口;
        技能结算税率(i);
        // Counts the seconds a main target has been held; 变更所属 sets it back to 1 when that target
        // falls.
        if (g->势力目标) g->主攻t += 1;
    }
    for (城* c : listC)
        if (c && c->S && c->active() && !c->S->禁用) c->产率计算();
    if (mapping) return;
    // The legacy list follows the setting, not the widget, so the window and a headless run agree.
    if (set && set->旧统计) hudcall::势力强弱统计();
    if (所选城) 所选城->信息显示(0);
    const std::string 难度文字 =
        战役模式 == 3 ? std::to_string(难度 + 1) + "重" : 难度等级::难度名(难度, false, false);
    hudcall::时间label(Get时间() + "  " + 难度文字);
}

void 全局::排名重建() {
    势力强弱.clear();
    for (int i = 1; i < listGx.Count(); ++i)
        if (const 国x* g = Gx(i); g && g->兵力 >= 1) 势力强弱.emplace_back(i, g->征兵);
    // Ids ascend already; a stable sort keeps equal recruitment in id order.
    std::stable_sort(势力强弱.begin(), 势力强弱.end(),
                     [](const int2& a, const int2& b) { return a.i2 > b.i2; });
}

void 全局::每_5秒处理() {
    for (城* c : listC)
        if (c && c->active()) c->城t5();
    st->t5 -= 0.5f;
    // A change of 0 only redraws the player's gold label, since the tax credits inside 城t5 are
    // made without display.
    金change(0, 0, true);
}

void 全局::金change(int64_t x, int id, bool 显示) {
    // An id of 0 or less means the player, so callers must not pass a neutral owner here by
    // accident.
    if (id <= 0) id = player;
    国x* g = Gx(id);
    if (!g) return;
    g->金 = Tool::SaturatingAdd(g->金, x);
    if (显示 && id == player) hudcall::金label("金 " + Tool::显示(g->金));
}

void 全局::每月处理() {
    st->t每月 -= 5;
    城市换模(false);
    hudcall::势力强弱统计();
    // Iterates over a copy, so the loop stays valid if a step inside it changes the ranking.
    const std::vector<int2> ranking = 势力强弱;
    for (const int2& r : ranking) {
        国x* g = Gx(r.i1);
        if (!g) continue;
        g->技能cd -= 5;
        g->王血max = Tool::SaturateToInt(static_cast<double>(属性x(*g, 0, true)) * 100.0);
        // Recovers a tenth of the maximum, capped: with a maximum of 5000, 4800 becomes 5000. A
        // value of 0 first becomes 1 and reaches 501 a month later.
        if (g->王血 != 0 || g->王血max <= 0)
            g->王血 = static_cast<int>(
                std::min<int64_t>(static_cast<int64_t>(g->王血) + g->王血max / 10, g->王血max));
        else
            g->王血 = 1;
        if (g->都城 >= 0) {
            if (城* c = 城::由id(g->都城)) c->王血变();
        } else if (g->行在 >= 0) {
            // Without a capital the leader travels with troop 行在. If that troop is gone, a random
            // city of the faction becomes the capital; if it has none, the search repeats next
            // month.
            if (兵* b = 兵::由id(g->行在)) {
                b->王血变();
            } else if (城* c = 城::随机城(g->id)) {
                g->都城 = c->S->id;
                g->行在 = -1;
                c->王血变();
                Log::Debug((G(g->id) ? G(g->id)->nameX : std::string()) + "|行在为null");
            }
        }
        // Takes a fifth off each count; truncation lets small ones die out, as 4, 3, 2, 1, 0.
        if (!(mode && mode->禁止兵种) && g->迎敌)
            for (int& e : *g->迎敌) e = static_cast<int>(4LL * e / 5);
        // Halves the intensity in about eight months.
        g->烈度 *= 0.917f;
        外交月处理(*g);
    }
    if (sj) 数据串Add(*sj);
}

void 全局::每年处理() {
    // t经年 counts the years already handled, so the first one passes just after 60 seconds and the
    // next after 120.
    if (!(st->回合时长 - 60.f * st->t经年 > 60.f)) return;
    st->t本图 += 60;
    天道展示全图();
    const float gain = 战役模式 == 3 ? 0.f : 难度等级::ForMap(当前战役 ? 当前战役->id : 0, 难度).ai年度;
    const std::vector<int2> ranking = 势力强弱;
    for (const int2& r : ranking) {
        国x* g = Gx(r.i1);
        if (!g) continue;
        // Comes before the player check, so the player's yearly skills fire too.
        触发处理(条件码::每年, g, nullptr, nullptr, nullptr, nullptr, 0, 0);
        if (g->id == player || !g->p) continue;
        if (战役模式 != 3) {
            升级各属性(*g->p, gain, nullptr);
        } else if (!g->暴露) {
            城* capital = g->都城 >= 0 ? 城::由id(g->都城) : nullptr;
            if (!capital) continue;
            // At 难度 3 the capital gains 3500 soldiers, and a raid below would number 5000.
            capital->S->兵力 = 加(capital->S->兵力, 500LL * 难度 + 2000);
            if (get技能X(*g->p, 效果码::猎犬, true)) {
                const int n = Tool::SaturateToInt(int64_t{1000} * 难度 + 2000);
                城* target = 随机玩家城();
                if (!target) continue;
                if (兵* b = capital->出兵(n, target, false)) {
                    b->S->入侵 = true;
                    b->S->life = 400;
                    // The raid does not weaken the capital.
                    capital->S->兵力 = 加(capital->S->兵力, n);
                }
            }
        }
    }
    st->t经年 += 1;
}

城* 全局::随机玩家城() const {
    std::vector<城*> own;
    for (城* c : listC)
        if (c && c->S && c->S->所属 == player) own.push_back(c);
    if (own.empty()) return nullptr;
    return own[static_cast<size_t>(Random::Range(0, static_cast<int>(own.size())))];
}

void 全局::城市换模(bool 强制) {
    for (城* c : listC)
        if (c) c->换模(强制);
}

std::string 全局::Get时间() const {
    const int s = static_cast<int>(st->回合时长);
    switch (mode ? mode->时间显示模式 : 0) {
        case 2: {
            // Adding 1 before truncating rounds the countdown up: 12.4 seconds left shows 13.
            const int n = static_cast<int>(下个奖励时间() - st->回合时长 + 1);
            return n <= 0 ? "下个奖励就绪" : "下个奖励" + std::to_string(n) + "秒";
        }
        case 1:
            return "第" + std::to_string(s / 5 + 1) + "月";
        default:
            // A year is 60 seconds and a month 5: a start year of 200 and 130 seconds give year
            // 202, month 3.
            return std::to_string(static_cast<int64_t>(当前战役 ? 当前战役->起始时间 : 0) + s / 60) + "年" +
                   std::to_string(s % 60 / 5 + 1) + "月";
    }
}

std::string 全局::Get时间(int t) {
    return std::to_string(t / 60) + "年" + std::to_string(t % 60 / 5 + 1) + "月";
}

void 数据串Add(数据串& sj) {
    auto p = New<数据线>();
    const 全局* o = 全局::O;
    // Without a battle or a player faction the entry is still appended, with those fields left
    // unset.
    if (o) {
        p->t = static_cast<int>(o->st->回合时长);
        p->操作 = o->jc->操作次数;
        // The faction playing now: free conquest starts the series before the faction is picked.
        if (const 国x* g = o->Gx(o->player)) {
            p->兵力 = g->兵力;
            p->城数 = g->城数;
            p->征兵 = g->征兵;
            p->人口 = g->人口;
            p->增长 = g->增长;
            p->金 = g->金;
            p->税收 = g->税收;
            p->kill = g->kill;
            p->sk_kill = g->sk_kill;
            p->dead = g->dead;
            p->tr_dead = g->tr_dead;
            p->攻破 = g->攻破;
            p->沦陷 = g->沦陷;
            p->灭国 = g->灭国;
        }
    }
    if (!sj.S) sj.S = List<Ref<数据线>>::New();
    sj.S->push_back(p);
}

}  // namespace fh
