#pragma once
// Leader rules: construction and the static tables, growth grades and rolls, migration of old records,
// levels and experience, attribute growth, decomposition into essences, seals, the summon pity counters
// and the leader-side skill operations. Operations that change the roster take an optional profile:
// without one they load the profile and save it when done; with one they leave saving to the caller.

#include <array>
#include <string_view>
#include <vector>

#include "game/skills/person_notice.h"
#include "records/person.h"
#include "records/player_data.h"

namespace fh {

// ---- tables ----

// Weights of the five growth bands, best first.
inline constexpr std::array<int, 5> 成长p{5, 12, 25, 30, 28};
// Lower bounds of the growth grades 1..4 (entry 0 is not read).
inline constexpr std::array<float, 5> 成长下限{0, 0.12f, 0.15f, 0.18f, 0.21f};
// Experience at the start of each level (index = level − 1); the last entry only closes level 20.
inline constexpr std::array<int, 21> 经验表{0,      100,    500,    1400,   3000,   5500,   9100,
                                            14000,  20400,  28500,  38500,  50600,  65000,  81900,
                                            101500, 124000, 149600, 178500, 210900, 247000, 300000};
// Essences a decomposition keeps back, by level.
inline constexpr std::array<int, 21> 分解表{0,     0,     0,     100,   300,    700,    1600,
                                            2900,  5100,  8000,  12100, 17600,  24200,  32100,
                                            42000, 53600, 68100, 84700, 103600, 125000, 149100};
// The base a decomposition pays, by growth grade.
inline constexpr std::array<int, 8> 分解表2{100, 100, 150, 200, 300, 500, 800, 1500};
// Growth weights of the roster leaders, by roster index: 勇武 军略 统御 智力 内政 魅力.
inline constexpr std::array<std::array<int, 6>, 12> 成长表{{
    {15, 15, 15, 15, 15, 25},
    {3, 16, 18, 25, 20, 18},
    {24, 21, 18, 12, 8, 17},
    {31, 23, 17, 8, 6, 15},
    {21, 15, 15, 13, 13, 23},
    {24, 20, 17, 12, 12, 15},
    {28, 24, 15, 11, 10, 12},
    {12, 18, 22, 15, 14, 19},
    {25, 24, 23, 13, 7, 8},
    {21, 22, 20, 12, 12, 13},
    {9, 24, 22, 18, 12, 15},
    {38, 28, 17, 5, 4, 8},
}};
// Growth templates of leaders outside the roster, by a faction row's growth template.
inline constexpr std::array<std::array<int, 6>, 3> 预设成长{{
    {15, 20, 20, 15, 15, 25},
    {5, 15, 15, 20, 25, 20},
    {30, 25, 25, 10, 5, 5},
}};
// New arrays of a roster leader's growth weights and of a growth template; null for an index outside
// the table (roster indexes and templates come from map files).
Arr<int> 成长表行(int 将序);
Arr<int> 预设成长行(int 模板);

// Levels a leader can reach without 祖龙 seals.
inline constexpr int 基础等级上限 = 10;
// What 需要exp gives beyond the level cap.
inline constexpr int 超出上限exp = 99999999;
// Item ids the rules spend or pay.
inline constexpr int 精魂起始 = 100;
inline constexpr int 太初精粹 = 3;

// ---- construction ----

// A fresh leader id: the clock's time, moved on by one tick when it would not be later than the last id
// given, so two leaders never share one.
DateTime 新领袖id();
// Person(nameX, pic, mode, lj): pic is the roster name when "" is given.
Ref<Person> NewPerson(std::string_view nameX, std::string_view pic, int mode, std::vector<Ref<技能>> lj = {});
// Person(nameX, mode, lj): a roster name also gives its growth weights.
Ref<Person> NewPerson(std::string_view nameX, int mode, std::vector<Ref<技能>> lj = {});
// Person(p): name, mode, portrait and the same skill objects; a new id, everything else at its default.
Ref<Person> CopyPerson(const Person& p);

// Growth grade of a growth rate: 5 王, 4 帅, 3 将, 2 尉, 1 卒, 0 none.
int 成长等级(float 总成长);
int Get成长(const Person& p);
// The grade's name ("" for 0).
std::string_view 成长名(int grade);
// A value of growth band 0..4 (band 0 is 王).
float 成长档(int band);
// Growth rate of a newly summoned leader; x is the scroll's item id (4 for the settlement's leader).
float 最终成长(int x);
// A preset leader of a gift reward; null for a level outside 1..21. Not added to the roster.
Ref<Person> GetPerson(int x, float 总成长x, float 属性sum, int lvx, std::string_view nameX);
// A summoned leader of roster kind x (taken modulo the roster) with the growth and attribute points of
// scroll 卷轴 (4: the settlement's leader, whose points start above its growth grade); level 1, its
// first skills. Not added to the roster.
Ref<Person> GetPerson(int x, int 卷轴);
// Migration of an old record: legacy level to experience, missing growth and lists.
void 更新(Person& p);
// Hands 更新 to the profile migration; the app calls it once before the profile start-up.
void 注册领袖迁移();

// ---- levels, growth and decomposition ----

// The level an experience gives: 1 below 100, …, 20 from 247000 on (also beyond the table).
int 经验等级(int exp);
// Getlv: the level from `exp`, also stored in `lv`.
int Getlv(Person& p);
// Essences still needed to gain `add` levels; 超出上限exp past the level cap.
int 需要exp(const Person& p, int add);
// Attribute points of a level-up at level newLv (the current level when below 1): at least 1.
int 升级属性(const Person& p, int newLv);
// Distributes Tool::RandomRound(n) points over the attributes by the growth weights.
void 升级各属性(Person& p, float n, PersonP显示* pp);
// One paid level-up of the stored leader, saved at once: the stored leader, or p0 when nothing happened.
Ref<Person> 升级(const Ref<Person>& p0, PersonP显示* pp);
// Essences a decomposition pays (never negative).
int 分解exp(const Person& p);
// Decomposes the first unlocked roster entry with p's id into essences and returns its seals.
void 分解(const Person& p, const Ref<PlayerData>& pd0 = nullptr);

// ---- seals ----

bool 是印记(int id);
inline int 印记种类(int id) {
    return id % 100;
}
inline int 印记阶(int id) {
    return id / 100 - 99;
}
// 祖龙 seals inlaid; with a bound, those of that tier or lower.
int 祖龙数(const Person& p);
int 祖龙数(const Person& p, int lv);
// Highest tier of the inlaid seals of kind x, 0 when none.
int 宝石maxlv(const Person& p, int x);
// Inlays one seal idx from the inventory into p and puts p in place of its stored entry. Nothing happens
// (false) without a free slot, past the 祖龙 limit, without the seal, or when p is not in the roster.
bool Add宝石(const Ref<Person>& p, int idx, PersonP显示* pp, const Ref<PlayerData>& pd0 = nullptr);
// Takes off the stored leader's seals that may come off (祖龙 seals only when dead or at level 10 or
// lower) and returns them to the inventory. The stored leader, or p when none is stored.
Ref<Person> Remove宝石s(const Ref<Person>& p, const Ref<PlayerData>& pd0, bool dead);
// The walk of Remove宝石s on a stored leader already found: by's seal list and level decide, stored's
// attributes and seals change, the seals that come off go into pd's items (not saved).
void 摘下印记(Person& stored, const Person& by, const Ref<PlayerData>& pd, bool dead);

// ---- summon pity ----

// Adds a new leader to the roster; with 保底 the pity counters may first force its growth to 帅 or 王.
void 加将保底(const Ref<Person>& p, bool 保底, const Ref<PlayerData>& pd0 = nullptr);

// ---- profile helpers shared by these rules ----

// The caller's profile, or the loaded one (then `loaded` is set); null when there is none (logged).
Ref<PlayerData> 工作档案(const Ref<PlayerData>& pd0, bool& loaded);
// Index of the first roster entry with that id, −1 when none.
int 找领袖(const PlayerData& pd, const DateTime& id);
// The first roster entry with that id, null when none.
Ref<Person> 存档领袖(const PlayerData& pd, const DateTime& id);
// Saves and logs a failure.
bool 保存档案(const Ref<PlayerData>& pd);

// ---- skills ----

// Roster index: the position of NameX in the roster names, −1 when it is not a roster name.
int 将序(const Person& p);
// A new list of p's skills with min ≤ id < max, in list order.
List<Ref<技能>> Get技能数(const Person& p, int min, int max);
// How many of p's skills have min ≤ id < max.
int Get技能数n(const Person& p, int min, int max);
// The sum of the skills' levels, each exclusive skill counting as 1.
int Get技能lv(const Person& p);

// A new roster leader's first skills: an exclusive one, then two random draws.
void 技能初始化(Person& p);
// The draw of a level-up: null when it made a new exclusive skill, else a random draw as well.
Ref<技能> 升级_技能(Person& p);
// One random skill (generic, active, capital or building); with 加 it goes into p's list.
Ref<技能> 升级_技能0(Person& p, bool 加);
// Puts a skill in: an active one replaces the held active skill, another the held skill with its id;
// else it is appended.
void Add技能(Person& p, const Ref<技能>& jn);
// The value list of p's first effect with that code (and, for codes up to 400, that percent flag);
// null when none. Conditions are not evaluated.
List<float> get技能X(const Person& p, int id, bool 百分比);
// Recomputes the flags `sxb` (effects 91, 92) and `xzb` (effects 89, 90, 93).
void 判断属性加成(Person& p);

}  // namespace fh
