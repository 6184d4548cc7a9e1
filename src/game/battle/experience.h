#pragma once
// Experience and lifetime totals of a battle, credited in slices from the since-save markers to now: at
// each save and when the battle ends.

#include "engine/core/result.h"
#include "records/battle_records.h"
#include "records/player_data.h"

namespace fh {

struct 全局;

// The most experience one slice pays.
inline constexpr int k每段经验上限 = 72000;

// Experience for t real seconds and n commands at difficulty d, outside the trial and in it.
int AddE(float t, int n, int d);
int AddE3(float t, int n, int d);

// Fills the snapshot from the player faction of the running battle; nothing without a player faction.
void 生涯SSet(生涯S& s, const 全局& g);
// Adds the player faction's counters since the snapshot `g.sy` (all of them without one) to the totals.
void 生涯Add(生涯Data& life, const 全局& g);

// Credits the slice since the last save to the loaded profile `pd` (no file access).
void Exp入账(全局& g, PlayerData& pd);
// Loads the profile, credits the slice and saves it.
Result<void> Exp处理(全局& g);
// Leaving through the system menu: time and totals, no experience; forgets the snapshot; saves.
Result<void> 生涯结束(全局& g);

}  // namespace fh
