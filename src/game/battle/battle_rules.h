#pragma once
// Battle rules that the HUD's buttons start but that run the same with no HUD at all: the active skill's
// cast and the player's cooldown, the celebration's price and start, and the decision of the battle.

#include <cstdint>

namespace fh {

class 城;
struct 国x;
struct 技能;
class 全局;

// Casts active skill j of faction g on city c: its first effect is the header (visual, lifetime,
// interval, wind-up), the others the payload, as a timed buff or applied once.
void 技能br(技能& j, 城& c, 国x& g);

// The player's cast on the selected city, with the player's cooldown (st.cd[0]): a hint and nothing
// else while it cools down or no city is selected (false then; true once both hints are passed, cast or
// not).
bool 玩家施放();

// The one-key build: building id in every player city, in list order, that has at most max buildings,
// bought silently; a city whose price the gold misses is skipped and later, cheaper ones still tried.
void 一键建造(int id, int max);

// Switches the camp of the player's city c to troop type n (0 to 5), paid again even when it already
// recruits n; the hint "黄金不足" when the gold misses. False (nothing done) for a city that is not the
// player's.
bool 换兵种营(城& c, int n);

// The price of the next celebration for the player.
int64_t 庆典花费();
// Starts celebration kind x (1 to 3) for the player, paying its price unless free, for dt seconds as the
// player's skills adjust them; false when it does not start.
bool 开始庆典(int x, bool free, float dt);

// The decision: normal speed, the end timer starts, and a battle already decided is not decided again.
void 决出(bool won);

// The trial's bars as numbers: progress and time, 1000 each for a full bar.
struct 试炼进度 {
    int64_t progress = 0;
    int64_t time = 0;
};
试炼进度 计算试炼进度(const 全局& o);

}  // namespace fh
