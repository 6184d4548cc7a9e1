/*
 * Collects the enabled cities' own records, with their present positions, into a fresh list before
 * the whole map is saved; a null map fails before anything changes.
 */
#include "game/battle/map_edit.h"

#include "game/battle/city.h"
#include "game/battle/global.h"
#include "records/map_load.h"

namespace fh {

Result<void> Save地编(const Ref<战役>& map, const 全局& o) {
    if (!map) return Err("没有可保存的地图");
    map->listCd = List<Ref<城Data>>::New();
    for (城* c : o.listC) {
        if (!c || !c->S || c->S->禁用) continue;
        const Vec3 p = c->position();
        c->S->位置x = p.x;
        c->S->位置y = p.y;
        map->listCd->push_back(c->S);
    }
    map->listGx = o.listGx;
    return Save数据(map);
}

}  // namespace fh
