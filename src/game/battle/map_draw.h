#pragma once
// How the map's own pieces look: roads ("零件/道路", a light surface inside a darker
// edge), route lines ("零件/路标"), terrain zones, and the floating texts' templates.

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"

namespace fh {

class 地形;
class 全局;

// Registers the road and route-line templates, the floating texts' templates and the decorative town
// ("零件/随机城镇"), each only when missing. Roads and route lines are bars of a tenth of their sprite's
// units, as 线段 sizes them.
void 注册地图模板();

// Draws every road of the map once per pair of cities (城.邻城画路(true) on each city); the battle's
// rules never draw them, the window's view does after the set-up.
void 画全图道路(全局& o);

// The wash a terrain kind is painted in (0 无 to 6 沙); an unknown kind is grey.
Color 地形色(int kind);

// A terrain zone: a box centred on `center` with the given full size, its collider on the road-probe
// layer (so roads see it and troops cross it), painted in its kind's look (terrain_draw.h) with a small
// label of its kind.
地形* 建地形区(GameObject* parent, int kind, Vec2 center, Vec2 size, float 概率 = 0.5f, float 损伤 = 0.3f);

}  // namespace fh
