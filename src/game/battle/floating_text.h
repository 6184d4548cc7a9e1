#pragma once
// Floating texts over the map (全局.漂浮文字, 漂浮系数, 漂浮地形伤): templates under 全局.漂浮容器 that rise
// a little, fade and go after their life in game time.

#include <string>

#include "engine/core/color.h"
#include "engine/core/scene.h"

namespace fh {

// The templates "UI/漂浮文字", "UI/漂浮战斗系数", "UI/漂浮暴击系数" and the word pictures "字/夺", "字/斩",
// "字/空", "字/杀"; each registered only when missing, so art registered earlier stays.
void 注册漂浮模板();

// Rises and fades over its life; the object itself is destroyed by the delay its creator set.
class 漂浮 : public Component {
  public:
    float life = 1;
    float t = 0;
    float 速度 = 0.6f;  // world units a second
    void Update(float dt) override;
};

}  // namespace fh
