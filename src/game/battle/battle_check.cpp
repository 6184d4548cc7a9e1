/*
 * Refuses a map whose player or city owners lie outside the battle's factions; each check returns
 * its reason as text, and the loader turns that into an error.
 */
#include "game/battle/battle_check.h"

#include <algorithm>

#include "records/map_load.h"

namespace fh {

std::string 归属错误(int player, const List<Ref<城Data>>& cities, int factions) {
    if (player < 0 || player >= factions) return "玩家势力不存在";
    if (cities)
        for (const auto& c : *cities)
            if (c && (c->所属 < 0 || c->所属 >= factions)) return "城市属于不存在的势力";
    return {};
}

std::string 地图错误(const 战役& map, int rows) {
    if (!map.listCd || map.listCd.Count() == 0) return "地图没有城市";
    // The longer list sets the limit: with 8 factions in the map and 12 rows, owners 0 to 11 pass.
    const int factions = std::max(map.listGx ? map.listGx.Count() : 0, rows);
    if (std::string why = 归属错误(map.player, map.listCd, factions); !why.empty()) return "地图的" + why;
    return {};
}

Result<Ref<战役>> 读取战役(int id, int rows) {
    auto loaded = Load战役文件(id);
    if (!loaded) return loaded;
    if (std::string why = 地图错误(**loaded, rows); !why.empty())
        return Err("地图读取失败：" + why, ErrorCode::invalid);
    return loaded;
}

}  // namespace fh
