/*
 * Turns experience into levels, raises a leader by paying essence, and dissolves a leader back
 * into essence. 升级 and 分解 work on the leader stored in the player record, not on the copy passed
 * in, and 升级 saves before handing the result back. Levels index 经验表 throughout, so the level cap
 * is held below the table's size.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/tool.h"

namespace fh {

namespace {

// A damaged seal list cannot lift the cap past the experience table.
int 等级上限(const Person& p) {
    return std::min(基础等级上限 + 祖龙数(p), static_cast<int>(经验表.size()) - 1);
}

int 精魂(const Person& p) {
    return 精魂起始 + 将序(p);
}

}  // namespace

// Entry i is the exp at which level i ends. If entries 1 and 2 were 100 and 300, exp 99 would be
// level 1 and exp 100 level 2.
int 经验等级(int exp) {
    for (size_t i = 1; i < 经验表.size(); i++)
        if (经验表[i] > exp) return static_cast<int>(i);
    // Only a legacy record gets past the table: it stays at the top level.
    return static_cast<int>(经验表.size()) - 1;
}

int Getlv(Person& p) {
    p.lv = 经验等级(p.exp);
    return p.lv;
}

int 需要exp(const Person& p, int add) {
    if (add <= 0) return 0;
    // Added in 64 bits so a large add cannot wrap past the cap test; 超出上限exp marks the request as
    // unreachable.
    if (int64_t{p.lv} + add > 等级上限(p)) return 超出上限exp;
    // Reaching lv + add means passing the end of the level before it: from level 3 with add 1,
    // entry 3 is read.
    const int i = std::max(p.lv + add - 1, 0);
    return std::max(0, Tool::SaturateToInt(int64_t{经验表[static_cast<size_t>(i)]} - p.exp));
}

int 升级属性(const Person& p, int newLv) {
    const int L = newLv < 1 ? p.lv : newLv;
    // Five rolls per level, 50 at level 10. The clamp bounds the loop if a record carries an
    // absurd level.
    const int64_t rolls = std::clamp<int64_t>(int64_t{5} * L, 0, 5 * int64_t{经验表.size()});
    int n = 0;
    for (int64_t i = 0; i < rolls; i++)
        if (Random::Value() < p.总成长) n++;
    return std::max(n, 1);
}

void 升级各属性(Person& p, float n, PersonP显示* pp) {
    const int k = Tool::RandomRound(n);
    if (k < 1) return;
    if (pp) pp->开始();
    if (!p.属性) p.属性 = Arr<int>::Zeros(6);
    // Guarantees six slots, since at below can be any index from 0 to 5.
    if (p.属性->size() < 6) p.属性->resize(6, 0);
    // Weights as stored; a missing or negative weight counts 0.
    std::array<int, 6> w{};
    int64_t W = 0;
    for (size_t i = 0; i < 6 && i < static_cast<size_t>(p.成长.Length()); i++) {
        w[i] = std::max((*p.成长)[i], 0);
        W += w[i];
    }
    const int total = Tool::SaturateToInt(W);
    for (int point = 0; point < k; point++) {
        size_t at = static_cast<size_t>(point % 6);
        if (total > 0) {
            // Walks the running sum until it passes r. With weights 3, 1, 2 and r = 3, the sum 3
            // does not pass but 4 does, so index 1 gains the point. If all weights are 0, the
            // points go round the six attributes in turn.
            const int r = Random::Range(0, total);
            int sum = 0;
            for (size_t i = 0; i < 6; i++) {
                sum += w[i];
                if (sum > r) {
                    at = i;
                    break;
                }
            }
        }
        int& a = (*p.属性)[at];
        a = Tool::SaturateToInt(int64_t{a} + 1);
        if (pp) pp->add[at]++;
    }
}

Ref<Person> 升级(const Ref<Person>& p0, PersonP显示* pp) {
    if (!p0 || p0->mode != 0 || p0->lv < 1 || p0->lv >= 等级上限(*p0)) return p0;
    bool loaded;
    auto pd = 工作档案(nullptr, loaded);
    if (!pd) return p0;
    auto p = 存档领袖(*pd, p0->id);
    // Checked again on the stored leader, because the screen's copy may differ from the record.
    if (!p || p->lv < 1 || p->lv >= 等级上限(*p)) return p0;
    const int k = 将序(*p);
    if (k < 0) return p0;
    const int e = 精魂起始 + k;
    const int a = 需要exp(*p, 1);
    if (Item::GetNum(e, pd) < a) {
        通知().上升变淡Show1(Item规则::GetPic(e), Item::Name(e) + "不足");
        return p0;
    }
    更新(*p);
    if (a >= 1) {
        if (!Item::Remove(e, a, pd)) return p0;
        // The essence paid lifts exp exactly to the end of the current level, so this must run
        // before lv rises.
        p->exp = 经验表[static_cast<size_t>(std::clamp<int>(p->lv, 0, 经验表.size() - 1))];
    }
    p->lv += 1;
    // Passing -1 makes 升级属性 use p->lv, which is already the new level.
    升级各属性(*p, static_cast<float>(升级属性(*p, -1)), pp);
    if (Get技能lv(*p) < p->lv + 2) 升级_技能(*p);
    // Unsaved, nothing was paid or gained: the screen keeps showing the leader as it was.
    if (!保存档案(pd)) return p0;
    return p;
}

int 分解exp(const Person& p) {
    if (p.lv >= static_cast<int>(分解表.size())) return 100000;
    // The refund is the exp plus a growth amount minus a level amount, never below 0; levels past
    // the table get the flat sum above.
    const int64_t m = int64_t{p.exp} + 分解表2[static_cast<size_t>(Get成长(p))] -
                      分解表[static_cast<size_t>(std::max(p.lv, 0))];
    return std::max(0, Tool::SaturateToInt(m));
}

void 分解(const Person& p, const Ref<PlayerData>& pd0) {
    bool loaded;
    auto pd = 工作档案(pd0, loaded);
    if (!pd || !pd->persons) return;
    Ref<Person> stored;
    // A locked leader is not matched, so dissolving it does nothing.
    for (auto& e : *pd->persons)
        if (e && e->id == p.id && !e->锁定) {
            stored = e;
            break;
        }
    if (!stored) return;
    const int e = 精魂(*stored);
    const int m = 分解exp(*stored);
    通知().上升变淡Show(Item规则::GetPic(e), std::to_string(m), Item::Name(e), false);
    if (auto r = Item::Add(pd, {e, m}); !r) Log::Error("精魂入库失败：" + r.message());
    // Seals come off while the leader is still in the record; the erase follows.
    摘下印记(*stored, *stored, pd, true);
    std::erase(*pd->persons, stored);
    // A record that was not loaded here is left for the caller to save.
    if (loaded) 保存档案(pd);
}

}  // namespace fh
