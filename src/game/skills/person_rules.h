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

}  // namespace fh
