#pragma once
// A terrain zone of the map: its collider outlines the zone; troops entering it may lose men.

#include "engine/core/scene.h"

namespace fh {

class 地形 : public Component {
  public:
    int terrain = 0;  // 0 无, 1 水, 2 山, 3 林, 4 毒, 5 雪, 6 沙
    float 概率 = 0.5f;
    float 损伤 = 0.3f;
};

}  // namespace fh
