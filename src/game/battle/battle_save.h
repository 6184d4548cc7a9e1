#pragma once
// The one battle save slot: writing the running battle and rebuilding a battle from it.
//
// A load reads and checks the whole file before it touches the running battle, so a missing or damaged
// save leaves the battle as it was and says why. Route targets and the troops' cities are found by city
// id, and an id that names no city is dropped instead of pointing anywhere.

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "records/battle_records.h"

namespace fh {

class 全局;

namespace 存档 {

// Writes the running battle as `str` (always SaveGame::kSlot in the game). Refused while the player
// chooses a faction and once the battle is decided.
Result<void> Save(全局& o, std::string_view str = SaveGame::kSlot);

// Why the save `sg` cannot be loaded; empty when it can.
std::string 结构错误(const SaveGame& sg);

// Rebuilds the battle from `str`. A missing file (ErrorCode::missing) or a damaged one changes nothing.
Result<void> Load(全局& o, std::string_view str = SaveGame::kSlot);

// Whether a loaded save may be offered.
bool 检查存档(const SaveGame& sg);

}  // namespace 存档
}  // namespace fh
