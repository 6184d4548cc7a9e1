#pragma once
// The decisions of computer-led cities. There is no central planner: each city decides from its own
// per-frame update when to send soldiers and where. The ordinary rules serve free conquest and the
// campaigns; the twins ending in "3" serve "天道试炼", where every computer faction is one bloc against
// the player's faction 41. The operations belong to a city and take it first (`城.期望守军()` is
// 期望守军(c)); the installed hook (默认城AI) runs them for every computer-led city.

#include "game/battle/battle_hooks.h"

namespace fh {

class 城;
struct 国x;

namespace 城ai {

// The faction that stands against every computer faction in the trial.
inline constexpr int k试炼玩家 = 41;

// Sum of the city's building levels.
int 建筑总数(const 城& c);

// The garrison the city wants to keep; runs the front check.
int 期望守军(城& c);
int 期望守军3(城& c, const 国x* gg, bool 禁空);

// Recompute and return 前线: 0 at the front, k roads behind it, 10 when no front is found.
int 前线检测(城& c);
int 前线检测3(城& c, bool 禁空);

// Recompute 威胁: the shortest road to a hostile neighbour, 100 when none.
void 判断威胁(城& c);
void 判断威胁3(城& c);

// Value of city t as a target for a troop of 出兵 soldiers of faction 攻方. The relation term is the
// attacker's relation toward t's owner: a hated owner is worth more, a friendly one less.
int 判断价值(const 城& t, int 出兵, int 攻方);
int 判断价值3(const 城& t, int 出兵);

// Best neighbour to attack, null when none; sets both cities' 前线 to 0 on a find.
城* 寻找相邻进攻目标(城& c, int 出兵, bool 强制);
城* 寻找相邻进攻目标3(城& c, int 出兵, bool 禁空);
// Best own neighbour to reinforce, null when no neighbour beats keeping the soldiers.
城* 寻找相邻支援目标(城& c);
城* 寻找相邻支援目标3(城& c, bool 禁空);
// Best hostile city within straight distance dis, null when none.
城* 寻找距离进攻目标(城& c, int 出兵, float dis);
// City id of the best target within dis on the whole map, -1 when none.
int 寻找进攻目标(城& c, float dis);

// The decision for a city that may send yj soldiers.
void Ai进攻处理(城& c, int yj, bool 强制);
void Ai进攻处理3(城& c, int yj, 国x& g);
// Building purchases of a rear city.
void Ai建筑处理(城& c);

// One frame of the city's decisions (dt game seconds).
void 决策(城& c, float dt);
void 决策3(城& c, float dt);

// The hook the battle calls for every computer-led city.
class 城AI : public CityAiHooks {
  public:
    void 决策(城& c, bool 试炼) override;
};

}  // namespace 城ai

// The installed default of Hooks().城AI.
CityAiHooks& 默认城AI();

}  // namespace fh
