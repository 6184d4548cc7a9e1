/*
 * Judges whether a faction has fallen and runs the consequences, counts the cities that settle
 * victory and defeat, walks the battle's city and troop lists, and sets a faction's tax rate from
 * its size. 灭国检测 remembers falls in 已灭国_, so the messages, triggers and rewards run once per fall
 * even when it is asked repeatedly. The remaining queries read the live lists and treat a null
 * slot or one without state as absent, while the unfiltered walks pass the index of every slot.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/profile.h"
#include "records/tool.h"

namespace fh {

// True means fallen, on the first call and on later ones; only the first call outside the map
// editor runs the effects. Regaining a city or a troop clears the flag, so the same faction can
// fall and be announced again.
bool 全局::灭国检测(int id) {
    国x* g = Gx(id);
    if (id == 0 || !g || g->城数 > 0) {
        if (id >= 0 && static_cast<size_t>(id) < 已灭国_.size()) 已灭国_[static_cast<size_t>(id)] = false;
        return false;
    }
    // One troop in the field keeps a faction without cities alive.
    for (兵* b : listB)
        if (b && b->S && b->S->所属 == id) {
            if (static_cast<size_t>(id) < 已灭国_.size()) 已灭国_[static_cast<size_t>(id)] = false;
            return false;
        }
    // The map editor only asks.
    if (mapping) return true;
    if (已灭国_.size() <= static_cast<size_t>(id)) 已灭国_.resize(static_cast<size_t>(id) + 1, false);
    if (已灭国_[static_cast<size_t>(id)]) return true;
    // Set before the effects, so a nested call for the same id during them returns at the check
    // above instead of counting the kill twice.
    已灭国_[static_cast<size_t>(id)] = true;

    const std::string name = G(id) ? G(id)->nameX : std::string();
    if (国x* killer = g->凶手id != 0 ? Gx(g->凶手id) : nullptr) {
        killer->灭国 = Tool::SaturatingAdd(killer->灭国, 1);
        hudcall::提示((G(killer->id) ? G(killer->id)->nameX : std::string()) + "消灭了" + name + "!", 3);
        触发处理(条件码::灭国, killer, nullptr, nullptr, nullptr, nullptr, 0, 0);
    } else {
        hudcall::提示(name + "势力灭亡了!", 3);
    }
    if (id == player && !已分胜负()) hudcall::失败处理();
    if (战役模式 == 3 && id != player && !已分胜负()) {
        jc->胜利进度s += 1;
        if (g->p) {
            const List<float> l = get技能X(*g->p, 效果码::败后进度, true);
            if (l.Count() > 0) jc->胜利进度s += Tool::RandomRound((*l)[0]);
        }
        hudcall::进度更改();
        st->奖励延迟 -= 60;
        if (g->p && get技能X(*g->p, 效果码::败后奖励, true)) {
            auto pd = LoadPlayerData();
            // Summed in 64 bits and then saturated, so a huge stored exp cannot wrap. 难度 3 adds 50
            // * 3 + 200 = 350.
            if (pd && *pd) {
                (*pd)->exp = Tool::SaturateToInt(static_cast<int64_t>((*pd)->exp) + int64_t{50} * 难度 + 200);
                if (auto r = SavePlayerData(*pd); !r) Log::Error("档案保存失败：" + r.message());
            } else {
                Log::Error("档案读取失败");
            }
        }
    }
    return true;
}

int 全局::判断敌城数() const {
    int n = 0;
    for (城* c : listC) {
        if (!c || !c->S || !c->active()) continue;
        const int o = c->S->所属;
        if (o > 0 && o != player && !is同盟(player, o)) ++n;
    }
    return n;
}

// The first owner found becomes the candidate, and each later owner is compared with that one
// only. Cities of 2, 5 and 2 give 2 if 2 and 5 are allied, otherwise -1. The result is 0 when no
// active city has an owner above 0.
int 全局::判断统一() const {
    int candidate = 0;
    for (城* c : listC) {
        if (!c || !c->S || !c->active()) continue;
        const int o = c->S->所属;
        if (o <= 0) continue;
        if (candidate == 0)
            candidate = o;
        else if (o != candidate && !is同盟(candidate, o))
            return -1;
    }
    return candidate;
}

// 0 means defeat. Without active cities, a positive 有兵不败 value still yields 1 while the player has
// a troop.
int 全局::判断失败() const {
    int n = 0;
    for (城* c : listC)
        if (c && c->S && c->active() && c->S->所属 == player) ++n;
    if (n > 0) return n;
    const List<float> l = get技能X(效果码::有兵不败, player, true);
    if (l.Count() > 0 && (*l)[0] > 0)
        for (兵* b : listB)
            if (b && b->S && b->S->所属 == player) return 1;
    return 0;
}

void 全局::遍历城市(const std::function<void(int)>& action) {
    if (!O) return;
    for (size_t i = 0; i < O->listC.size(); ++i) action(static_cast<int>(i));
}

void 全局::遍历玩家城市(const std::function<void(int)>& action) {
    if (!O) return;
    遍历玩家城市(action, O->player);
}

// Ownership is read just before each call, so a city that an earlier action handed over is judged
// by its new owner.
void 全局::遍历玩家城市(const std::function<void(int)>& action, int id) {
    if (!O) return;
    for (size_t i = 0; i < O->listC.size(); ++i) {
        城* c = O->listC[i];
        if (c && c->S && c->S->所属 == id) action(static_cast<int>(i));
    }
}

void 全局::遍历部队(const std::function<void(int)>& action) {
    if (!O) return;
    for (size_t i = 0; i < O->listB.size(); ++i) action(static_cast<int>(i));
}

城* 全局::最近城(Vec3 point, int 所属) const {
    城* best = nullptr;
    // Also the search limit: a city 999 or more away is not found. Distance ignores z, and on a
    // tie the earlier city stays.
    float bestD = 999;
    for (城* c : listC) {
        if (!c || !c->S || c->S->所属 != 所属) continue;
        const Vec3 p = c->position();
        const float d = std::hypot(p.x - point.x, p.y - point.y);
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

namespace {
// The leader's skill list of a faction, null when the faction, leader or list is missing.
const List<Ref<技能>>* 技能表(int 所属) {
    const 国x* g = 全局::O ? 全局::O->Gx(所属) : nullptr;
    if (!g || !g->p || !g->p->lj) return nullptr;
    return &g->p->lj;
}
}  // namespace

// -1 means no skill list could be reached, 0 a list without an id in 3000 to 3999; otherwise the
// first such id is returned. 有主动j returns null for both of the first two cases.
int 全局::有主动(int 所属) {
    const auto* lj = 技能表(所属);
    if (!lj) return -1;
    for (const auto& j : **lj)
        if (j && j->id >= 3000 && j->id <= 3999) return j->id;
    return 0;
}

Ref<技能> 全局::有主动j(int 所属) {
    const auto* lj = 技能表(所属);
    if (!lj) return nullptr;
    for (const auto& j : **lj)
        if (j && j->id >= 3000 && j->id <= 3999) return j;
    return nullptr;
}

void 全局::技能结算税率(int 所属) {
    国x* g = Gx(所属);
    if (!g) return;
    float flat = 0, A = 1;
    if (g->p) {
        if (!g->p->lj) g->p->lj = List<Ref<技能>>::New();
        for (const auto& j : *g->p->lj) {
            if (!j || !j->效果s) continue;
            for (const auto& xg : *j->效果s) {
                if (!xg || xg->id != 效果码::直辖) continue;
                // Conditions are read for the player's faction, whichever faction is taxed.
                const float w = 满足(*j, player, 0, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
                if (w == 0) continue;
                // Percentage effects add to A, which starts at 1; the others raise the limit
                // itself.
                const float c = w * (xg->l.Count() > 0 ? (*xg->l)[0] : 0.f);
                (xg->百分比 ? A : flat) += c;
            }
        }
    }
    g->直辖上限 = flat + static_cast<float>(g->官府数) + 1 + 0.1f * (属性x(*g, 2, true) + 属性x(*g, 4, true));
    if (g->直辖上限 < static_cast<float>(g->城数)) {
        const float 基数 = 当前战役 ? 当前战役->规模惩罚基数 : 0.f;
        const float d = (static_cast<float>(g->城数) - g->直辖上限) * 基数;
        if (A < 0) A = 0.01f;
        // With 基数 10 and 5 cities over the limit, d is 50 and the rate is 1 - 50 / 150, about
        // 0.67. An A of 0.5 halves the loss, giving about 0.83.
        const float denom = d + 100;
        const float rate = denom > 0 ? 1 - A * d / denom : 0.01f;
        g->规模税率 = std::isnan(rate) ? 1.f : std::clamp(rate, 0.01f, 1.f);
    } else {
        g->规模税率 = 1;
    }
}

}  // namespace fh
