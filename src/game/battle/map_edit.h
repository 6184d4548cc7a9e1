#pragma once
// The map editor's save: the battlefield on screen written back into its map.

#include "engine/core/result.h"
#include "records/map_record.h"

namespace fh {

class 全局;

// Replaces the map's cities with the own records of the enabled cities of o.listC, in list order, each
// holding the city's position now, takes o.listGx itself as the map's factions, and writes the map into
// the private "zhanyi/else/" + id.
Result<void> Save地编(const Ref<战役>& map, const 全局& o);

}  // namespace fh
