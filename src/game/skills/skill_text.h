#pragma once
// The texts of effects, conditions and skills as the reward offers and the leader screens show them.
// Every value a text uses as an index is checked: an effect or condition that names no entry of its list,
// or lacks a value its text needs, gets a fallback text instead.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/skill_records.h"

namespace fh {

// Entries of the word lists, none when k indexes no entry.
std::optional<std::string> 建筑名(int k);
std::optional<std::string> 能力名(int k);
std::optional<std::string> 地形名(int k);
std::optional<std::string> 兵种名(int k);
std::optional<std::string> 庆典名(int k);
// Entries of the building-name list, kind 0 ("无") included.
int 建筑种类数();

// Names of the battle's factions for condition 32 (`全局.listG`); the battle binds it. Unbound, no faction
// is known and the condition reads as invalid.
using 势力名查询 = std::function<std::optional<std::string>(int)>;
void Set势力名查询(势力名查询 f);

std::string 描述(const 效果& e);
std::string 描述(const 条件& c);
// The skill's line; 奖励 adds the catalogue label. p is not read (callers pass −1).
std::string 描述(const 技能& j, bool 奖励, int p = -1);
// The text of an active skill (ids 3000 to 3999).
std::string 主动desc(const 技能& j);

// Every text the catalogue can show (row descriptions, labels, names, fallbacks), for the font's
// glyph registry. Fills the building pool first.
std::vector<std::string> 技能文字();

}  // namespace fh
