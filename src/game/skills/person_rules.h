#pragma once
// The few leader rules the skill catalogue needs. The rest of the leader rules live with the leaders.

#include "records/person.h"

namespace fh {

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
