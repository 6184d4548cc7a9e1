#pragma once
// The map the window falls back on when the package's maps or terrain are missing: eight cities of three
// factions and neutral ones, with a few terrain zones between them.

#include <vector>

#include "engine/core/vec.h"
#include "records/map_record.h"

namespace fh {

struct 演示地形 {
    int kind;
    Vec2 center, size;
};

// A fresh copy of the map: 洛阳 and 许昌 of faction 1 (the player), 长安 and 汉中 of 2, 建业 of 3, 宛城,
// 襄阳 and 寿春 unowned.
Ref<战役> 演示地图();

// The terrain zones laid over it.
const std::vector<演示地形>& 演示地形表();

}  // namespace fh
