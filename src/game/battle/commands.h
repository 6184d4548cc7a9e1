#pragma once
// The player's commands on the map: what the input component tells them about a press that ended, the
// city under a point, and the HUD calls the commands make.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace fh {

class 城;
class GameObject;

// The input component's side of a press (InputX implements it and registers itself with 设置划线输入).
class 划线输入 {
  public:
    virtual ~划线输入() = default;
    // The start city and every own city the drag passed over, in order; empty for a tap.
    virtual const std::vector<城*>& 经过城() const = 0;
    // The last city the press or drag reached; null when the press was not on an own city.
    virtual 城* 目标城() const = 0;
    // The pointer is over the user interface.
    virtual bool 在UI上() const = 0;
    // The city under a screen point (城在 on the camera's world point), or null.
    virtual 城* 城在屏幕点(Vec3 screen) const = 0;
    virtual void clear经过城() = 0;
};

// The input that 全局.划线操作(press, release) reads; null (no command) until one registers.
void 设置划线输入(划线输入* in);
划线输入* 当前划线输入();

// The city whose body contains the world point: only the cities' own shapes on the layer "city" are
// looked at, so a route line, a terrain zone or a troop over a city never hides it.
城* 城在(Vec3 world);

// A city counts as shown when its route-line holder is active (the fog hides it).
bool 城显示(const 城* c);

// A line sprite from the template at path under parent (a plain bar when no art is registered), placed
// from pos0 to pos with its long side along the segment; colour left to the template when color is null.
GameObject* 线段(const char* path, GameObject* parent, Vec3 pos0, Vec3 pos, Vec2 size, const Color* color);

}  // namespace fh
