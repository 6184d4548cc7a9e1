#pragma once
// The rules of a faction's battle state 国x: kills and losses, relations with their bounds, truces, the
// nemesis, the common-enemy reward and the leader attribute as the battle sees it. 国x is a saved record,
// so its operations are free functions taking the faction first (`国x.AddKill(x, d)` is AddKill(g, x, d)).

#include <cstdint>

#include "records/faction_record.h"

namespace fh {

// Clears the running totals (soldiers, population, growth, gold, kills and losses).
void Long重置(国x& g);
// Repairs an older saved leader: six attributes (zeros) and six growth rates (ones) at least.
void Load初始化(国x& g);
// Kills by the faction; in "天道试炼" the player's kills with did set also feed the trial progress.
inline void AddKill(国x& g, int64_t x, int did) {
    g.AddKill(x, did);
}
// Losses of the faction; they raise the war intensity.
inline void AddDead(国x& g, int64_t a) {
    g.AddDead(a);
}
// Relation change toward id0 bounded by max in the direction of the change (0: no bound) and kept in
// -10000..10000; a new entry takes a unbounded (then clamped). Returns the new value.
inline int Add关系(国x& g, int id0, int a, int max) {
    return g.Add关系(id0, a, max);
}
// The relation toward id0, 0 when there is none.
int Get关系(const 国x& g, int id0);
// Allies that still have soldiers.
int 盟友数量(const 国x& g);
// Leader attribute n (0..5) as the battle uses it, with difficulty and, when 加成, skill bonuses.
inline float 属性x(const 国x& g, int n, bool 加成) {
    return g.属性x(n, 加成);
}
// A mutual truce of a months with id0; with 只加 an existing truce only ever lengthens.
void Set停战(国x& g, int id0, int a, bool 只加);
// Removes every truce naming the faction, its own list included.
void 清空停战(国x& g);
// Months left of the truce with n, 0 when none.
int Get停战(const 国x& g, int n);
// Removes every faction's relation entry toward this faction.
void 清空友好(国x& g);
// Picks the nemesis: the lowest relation below -3000, first met on ties; one without soldiers is
// forgotten with its grudge.
void 寻找宿敌(国x& g);
// Every relation but the nemesis' loses a tenth while a nemesis exists.
void 关系衰减(国x& g);
// Every other faction whose nemesis is enemy changes its relation toward g by n (bound 10000).
void 同仇回馈(国x& g, int enemy, int n);
// A troop-type choice from the faction's 迎敌 counters; -1 when troop types are off.
int 兵种营选择(int 所属);

}  // namespace fh
