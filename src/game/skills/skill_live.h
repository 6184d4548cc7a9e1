#pragma once
// Live skills: condition values, the weighted sums of passive effects, triggers and immediate effects.
// They read and change the running battle (全局::O); without a battle every faction is missing and the
// results are the documented "missing" values.
//
// Free functions under the names the rules use (`条件.满足` is 满足(条件, ...), `技能.技能结算` is
// 技能结算(...)). Inside a class that has a member of the same name (城::技能结算), call them as
// fh::技能结算 so the member does not hide them.

#include "records/city_records.h"
#include "records/faction_record.h"
#include "records/skill_records.h"

namespace fh {

class 城;
class 兵;

// ---- Condition evaluation (conditions.cpp) ----

// The value of one condition. 所属 0 is read as the player's faction; 所属2 below 1 means none; a
// context argument a code needs and does not get gives 0. Degenerate cases give 0: a ratio of code 71 or
// the kill ratio of code 72 over a divisor of 0 counts as 0 (so 72 reads x1 / 100 before any loss), and
// code 81 gives 0 for the exponent 1 / 0 and for any result that is not a finite number.
float 满足(const 条件& t, int 所属, int 所属2, 城* c, 城* c2, 兵* b, 兵* b2, const Building* bd, int 兵种);
// The skill's multiplier: the product of its condition values in list order (1 for none). Every condition
// is evaluated, also after a 0, so chance conditions roll each time. A missing list becomes empty.
float 满足(技能& j, int 所属, int 所属2, 城* c, 城* c2, 兵* b, 兵* b2, const Building* bd, int 兵种营);
// Whether a condition of the skill has code id.
bool 检测条件(const 技能& jn, int id);
// Whether a condition of some skill of the faction's leader has code id (false without a leader).
bool 检测条件(const 国x& g, int id);

// The current value of the counter a baseline of condition 23 or 25 names by x1 (0 for any other code
// or x1, and for 23 without the faction).
int 计数基线(int code, int x1, int 所属);
// A reward skill kept by the player: x2 of each of its conditions 23 and 25 becomes the current counter.
void 设置计数基线(技能& j, int 所属);

// ---- Passive effect sums (sums.cpp) ----

// The context of a weighted sum; the context-free sums use the faction alone.
struct 技能环境 {
    int 所属2 = 0;
    城* c = nullptr;
    城* c2 = nullptr;
    兵* b = nullptr;
    兵* b2 = nullptr;
    const Building* bd = nullptr;
    int 兵种 = -1;
};

// The two parts of a weighted sum: P over percent effects, F over flat ones.
struct 技能和 {
    float P = 0;
    float F = 0;
    // F + max(0, 1 + P) × x.
    float 结算(float x) const;
    // max(0, 1 + P).
    float xs() const;
};

// The weighted terms of the effects with code id of g's leader, conditions evaluated with g.id and env;
// each matching effect evaluates its skill's multiplier anew and a multiplier of exactly 0 skips it.
// Nothing when g, its leader or the skill list is missing.
技能和 技能求和(const 国x* g, int id, const 技能环境& env);

// F + max(0, 1 + P) × x over code id; 0 when g, its leader or the skill list is missing.
float 技能结算(const 国x* g, int id, float x);
// max(0, 1 + P) over the percent effects of code id; 1 when missing.
float 技能结算xs(const 国x* g, int id);
// F over the flat effects of code id; 0 when missing.
float 技能结算add(const 国x* g, int id);
// As 技能结算 over the effects 92 whose l[1] equals 类; 0 when missing.
float 技能结算92(const 国x* g, int 类, float x);
// The first effect 91 with l[1] = 类1 and a multiplier m ≠ 0: m × 属性[l[2]] × l[0]; 0 when there is
// none, or when l has fewer than 3 values or l[2] names no attribute.
float 技能结算91(const 国x* g, int 类1);
// The raw percent sum of a faction: P itself, not 1 + P and not clamped. A negative
// 所属 is the player's faction; an id outside the factions gives 0.
float 技能结算P(int id, int 所属);
// The raw read Person.get技能X for a faction: −1 is the player's faction, any other negative id or a
// missing faction gives none (null).
List<float> get技能X(int id, int 所属, bool 百分比);

// A value of an effect used as an index into a list of n entries, truncated; false when it names no
// entry (NaN, infinite, negative, n or above).
bool 取索引(float v, int n, int& out);

// Binds what the skill catalogue reads of the running battle: the reward offer's environment (the
// player's leader, the battle time, the player's city count) and the faction names of condition 32. Both
// read 全局::O at each call, so binding once at start-up is enough; without a battle they give the
// catalogue's own defaults.
void 绑定战场查询();

// ---- Triggers and immediate effects (triggers.cpp) ----

// Fires trigger id for faction g: every skill of its leader carrying the code applies its effects once.
// Nothing, and no condition evaluated, when no skill carries the code or g is missing.
void 触发处理(int id, 国x* g, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡);
// The same with a second faction (only effect 263 reads it).
void 触发处理g(int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡);
// Fires trigger id on one skill; whether the skill carries the code.
bool 触发处理1(技能& j0, int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤, int 伤亡);
// Applies one effect for faction g; j0 is the firing skill or null (a cast, a buff tick), id the trigger
// code or 0. Passive codes, and codes without a rule, do nothing.
void 触发处理2(const 效果& xg0, 技能* j0, int id, 国x* g, 国x* g2, 城* c, 城* c2, 兵* b, 兵* b2, int 杀伤,
               int 伤亡);

}  // namespace fh
