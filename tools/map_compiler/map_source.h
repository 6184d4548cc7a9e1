#pragma once
// Map sources: a table of the period's places and one readable text file per map, compiled into the
// game's map record. Every fault in a source is an error naming the file and line.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "records/map_record.h"

namespace fh::maps {

// The one projection of every map: longitude and latitude in degrees to map units.
struct 投影 {
    static constexpr float 中经 = 110.8f;
    static constexpr float 中纬 = 30.5f;
    static constexpr float 比例 = 3.0f;
    static float X(float lon) { return (lon - 中经) * 比例; }
    static float Y(float lat) { return (lat - 中纬) * 比例; }
};

// The map's bounds and the least distance between two cities.
inline constexpr float kMinX = -38, kMaxX = 38, kMinY = -34.5f, kMaxY = 34;
inline constexpr float k最小城距 = 2.5f;

struct 地点 {
    std::string name;
    int 类型 = 0;  // 0 city, 1 pass, 2 port
    float x = 0, y = 0;
};

// Reads the place table (name, kind 城/关/港, longitude, latitude; tab or space separated, # comments).
Result<std::vector<地点>> 读地点表(std::string_view text, std::string_view fileName);
Result<std::vector<地点>> 读地点表文件(const std::string& path);

// Compiles one map source against the place table. fileName is used in messages only.
Result<Ref<战役>> 编译地图(std::string_view text, std::string_view fileName, const std::vector<地点>& places);
Result<Ref<战役>> 编译地图文件(const std::string& path, const std::vector<地点>& places);

}  // namespace fh::maps

namespace fh::maps {
// The map's name must be the one the text tables give its number.
Result<void> 核对名称(const 战役& m, std::string_view fileName);
}  // namespace fh::maps
