#pragma once
// What a battle needs from the records it is built from, a map or a battle save: the player and every
// city's owner name a faction of the battle. One set of rules, so a map that plays also loads when saved.

#include <string>

#include "engine/core/result.h"
#include "records/map_record.h"

namespace fh {

// Why `player` or an owner in `cities` names none of `factions` factions; empty when all do. Missing
// entries are skipped (the set-up skips them too).
std::string 归属错误(int player, const List<Ref<城Data>>& cities, int factions);

// Why a battle cannot be set up on `map` when the game has `rows` faction rows (the battle's faction
// list is the longer of the map's and the rows); empty when it can.
std::string 地图错误(const 战役& map, int rows);

// Map number id, copied and loaded (Load战役文件), refused with "地图读取失败：" and the reason when no
// battle can be set up on it.
Result<Ref<战役>> 读取战役(int id, int rows);

}  // namespace fh
