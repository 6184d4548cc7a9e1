#pragma once
// The rules of the system menu that the battle opens over itself: saving, restarting, leaving and the
// clock's display mode. The headless battle saves through the same rules, so a battle the menu would
// not save is not saved there either.

#include <string>

#include "engine/core/result.h"

namespace fh {

class 全局;

namespace 系统菜单 {

// The menu's refusal texts, also the labels of its refused buttons.
inline constexpr const char* k禁止存档 = "禁止存档";
inline constexpr const char* k禁止重开 = "禁止重开";

// Saving is refused while the player chooses a faction and in the trial; restarting in the trial.
bool 禁止存档(const 全局& o);
bool 禁止重开(const 全局& o);

// Saves the battle to the one slot. A reward offer that is due or waiting is postponed by 10 s and the
// pending offers are dropped first, so a load never brings back an offer the player already saw.
// Refused with k禁止存档.
Result<void> 存档(全局& o);

// The map name of the save in the slot when it can be loaded; an error (logged as "存档错误" when the
// file cannot be read) when it cannot.
Result<std::string> 可加载存档();

// Restarts the map: the player's leader again, the shipped map read afresh, the old battle credited to
// the profile, then the new set-up. Refused with k禁止重开; a map that cannot be read leaves the battle
// as it was.
Result<void> 重开(全局& o);

// Back to the battle: it runs on and its music goes on where it stopped (both not while a faction is
// being chosen); the HUD is shown again with the map name, the selected city and the tutorial.
void 继续(全局& o);

// Leaving the battle for the start screen: the battle credited, fresh tables, no faction choice, the
// sword mark put away, the fog off.
void 退出战斗(全局& o);

// Every city drawn again in the city look the settings now choose, with the alliance marks.
void 重画城市(全局& o);

// The clock's display mode after m: 0 -> 1 -> 2 -> 0, and 0 after any value outside 0..2.
int 下个时间显示模式(int m);
// Steps the battle's display mode and writes it into the profile's default rules, saved at once (a
// profile that does not load is neither written nor replaced).
Result<void> 换时间显示模式(全局& o);

// Writes the battle's settings into the profile and saves it; a profile that does not load is left
// alone (an error then).
Result<void> 存设置(const 全局& o);

}  // namespace 系统菜单
}  // namespace fh
