#pragma once
// The scene's terrain zones, kept as data (data/terrain.txt) and shared by every map: each zone is one
// convex piece in map units with its kind, chance and damage. The battle builds them into 地形 objects,
// so roads see them and troops cross them; the map draws them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"

namespace fh {

class 地形;

struct 地形区 {
    int terrain = 0;  // 1 水, 2 山, 3 林, 4 毒, 5 雪, 6 沙
    float 概率 = 0.5f;
    float 损伤 = 0.3f;
    std::string name;
    std::vector<Vec2> points;  // convex, counter-clockwise
};

// Reads the zones of a terrain file's text; a fault is an error naming the file and line.
Result<std::vector<地形区>> 读地形数据(std::string_view text, std::string_view fileName);
// The package's terrain file ("terrain.txt" in the package data folder).
fs::path 地形文件路径();
Result<std::vector<地形区>> 读地形文件(const fs::path& path = 地形文件路径());

// Whether point p lies inside (or on the edge of) the zone.
bool 地形区含(const 地形区& z, Vec2 p);

// One zone as a scene object under parent: a polygon collider on the road-probe layer, painted in its
// kind's look (terrain_draw.h) with a small label of its kind.
地形* 建地形块(GameObject* parent, const 地形区& z);
// Every zone of the package's terrain file under parent; a file that cannot be read is logged and
// builds nothing. Returns the number of zones built.
int 建场景地形(GameObject* parent);

}  // namespace fh
