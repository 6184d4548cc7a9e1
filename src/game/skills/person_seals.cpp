/*
 * Inlays seals into leaders and takes them off again, keeping inventory, attributes and seal list
 * in step. A seal id carries both kind and tier, and kinds below 祖龙 double as the index of the
 * attribute they raise by their tier. Add宝石 does its checks before it touches the inventory, while
 * Remove宝石s finds the stored leader and leaves the walk to 摘下印记. Both work on the caller's profile
 * or load and save their own.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/tool.h"

namespace fh {

namespace {

constexpr int 祖龙 = 6;

}  // namespace

bool 是印记(int id) {
    // Id 10306 splits into kind 6 and tier 103 − 99 = 4.
    const int k = 印记种类(id), t = 印记阶(id);
    return id >= 10000 && k >= 0 && k <= 祖龙 && t >= 1 && t <= Item::maxBL;
}

int 祖龙数(const Person& p) {
    return 祖龙数(p, Item::maxBL);
}

int 祖龙数(const Person& p, int lv) {
    int n = 0;
    if (p.宝石)
        for (int s : *p.宝石)
            if (是印记(s) && 印记种类(s) == 祖龙 && 印记阶(s) <= lv) n++;
    return n;
}

int 宝石maxlv(const Person& p, int x) {
    int best = 0;
    if (p.宝石)
        for (int s : *p.宝石)
            if (是印记(s) && 印记种类(s) == x) best = std::max(best, 印记阶(s));
    return best;
}

bool Add宝石(const Ref<Person>& p, int idx, PersonP显示* pp, const Ref<PlayerData>& pd0) {
    if (!p || !是印记(idx)) return false;
    // Each level gives one slot, whatever the kind of seal.
    if (p->宝石.Count() >= p->lv) return false;
    const int kind = 印记种类(idx), t = 印记阶(idx);
    // At most 2·L 祖龙 seals may have tier L or lower. A new seal of tier t changes the counts from
    // t upward only, so lower tiers need no check. With one seal of tier 1 and three of tier 2,
    // another of tier 2 is refused, as 4 >= 2·2. A tier above all the inlaid ones skips the loop:
    // at most 2·M seals up to tier M plus one still fit under 2·t.
    if (kind == 祖龙)
        for (int L = t; L <= 宝石maxlv(*p, 祖龙); L++)
            if (祖龙数(*p, L) >= 2 * L) return false;
    bool loaded;
    auto pd = 工作档案(pd0, loaded);
    if (!pd) return false;
    // The stored leader first: a seal taken out of the inventory always lands on a leader.
    const int at = 找领袖(*pd, p->id);
    if (at < 0) return false;
    if (!Item::Remove(idx, 1, pd)) return false;
    if (kind < 祖龙) {
        if (!p->属性) p->属性 = Arr<int>::Zeros(6);
        if (p->属性->size() < 6) p->属性->resize(6, 0);
        int& a = (*p->属性)[static_cast<size_t>(kind)];
        a = Tool::SaturateToInt(int64_t{a} + t);
        if (pp) {
            pp->开始();
            pp->add[static_cast<size_t>(kind)] += t;
        }
    }
    if (!p->宝石) p->宝石 = List<int>::New();
    p->宝石->push_back(idx);
    (*pd->persons)[static_cast<size_t>(at)] = p;
    if (loaded && !保存档案(pd)) {
        // Nothing reached the file: the leader on screen goes back to what the file holds.
        p->宝石->pop_back();
        if (kind < 祖龙) (*p->属性)[static_cast<size_t>(kind)] -= t;
        return false;
    }
    return true;
}

void 摘下印记(Person& stored, const Person& by, const Ref<PlayerData>& pd, bool dead) {
    if (!by.宝石 || !stored.宝石) return;
    const std::vector<int> walk = *by.宝石;  // by may be stored itself
    if (!stored.属性) stored.属性 = Arr<int>::Zeros(6);
    if (stored.属性->size() < 6) stored.属性->resize(6, 0);
    std::vector<int> back;
    // Newest first. With seals of tier 3, then 4, on an attribute now at 5, the 4 comes off and
    // leaves 1, so the 3 stays: no attribute is pushed below zero.
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        const int s = *it;
        if (!是印记(s)) continue;
        const int k = 印记种类(s), t = 印记阶(s);
        if (k < 祖龙) {
            if ((*stored.属性)[static_cast<size_t>(k)] < t) continue;
        } else if (!dead && by.lv > 基础等级上限) {
            continue;
        }
        // Only a seal the stored leader really holds goes back, so none is made from nothing.
        auto& list = *stored.宝石;
        auto found = std::find(list.rbegin(), list.rend(), s);
        if (found == list.rend()) continue;
        // A reverse iterator's base lies one element further on, hence the step before converting
        // it for erase.
        list.erase(std::next(found).base());
        if (k < 祖龙) (*stored.属性)[static_cast<size_t>(k)] -= t;
        // Item::Add receives a flat list of id and amount pairs.
        back.push_back(s);
        back.push_back(1);
    }
    if (back.empty()) return;
    if (auto r = Item::Add(pd, back); !r) Log::Error("印记入库失败：" + r.message());
}

Ref<Person> Remove宝石s(const Ref<Person>& p, const Ref<PlayerData>& pd0, bool dead) {
    if (!p) return p;
    bool loaded;
    auto pd = 工作档案(pd0, loaded);
    if (!pd) return p;
    auto stored = 存档领袖(*pd, p->id);
    if (!stored) return p;
    摘下印记(*stored, *p, pd, dead);
    if (loaded) 保存档案(pd);
    return stored;
}

}  // namespace fh
